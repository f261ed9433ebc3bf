#pragma once

#include "datasets/data_set.h"
#include "engine/block_record.h"
#include "engine/sortimentation.h"

#include <vector>

namespace orvela {

/// The active share table and price list, and the user's names of the assortments.
struct BlockModels {
    std::vector<ShareRow> shares;
    std::vector<PriceRow> prices;
    std::array<std::string, assortmentCount> names;

    SortimentationModels view() const { return {shares, prices, names}; }
};

/// Reads the active tables of the workspace. A missing or damaged share table, price list or table of names
/// throws a FileFailure that names it.
BlockModels activeModels(const Workspace& workspace);

/// The same for a command that sortiments: when the share table holds rows whose shares don't split the
/// whole volume, it first names them in one message, and the sortimentation then takes them as they stand.
BlockModels sortimentingModels(const Workspace& workspace);

/// An open sortimentation block: its records, its plan and its owners.
using OpenBlock = DataSetOf<BlockRecord>;

/// Opens a block for writing. A missing header leaves the plan blank.
OpenBlock opensrt(const Workspace& workspace, const DataSetFile& file);

/// The same as a copy in memory, for commands that only read.
OpenBlock opensrtForReading(const Workspace& workspace, const DataSetFile& file);

/// Sortiments every record of the block, in entry order, and saves once. Records marked deleted are left.
void sortimentAll(OpenBlock& block, const BlockModels& models, const Regulation& regulation,
                  bool growthTables = false);

} // namespace orvela
