#pragma once

#include "datasets/kinds.h"
#include "datasets/owners.h"
#include "engine/sortimentation.h"
#include "platform/tables/records.h"
#include "records/plan_header.h"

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

/// The name of an active table as the editor and the printouts show it: without its prefix and extension.
QString shownName(const QString& fileName);

/// An open sortimentation block: its records, its plan and its owners. A block is not moved once open.
class OpenBlock {
public:
    OpenBlock(const Workspace& workspace, DataSetFile file, Table table);

    DataSetFile file;
    Table table;
    PlanHeader header;
    Owners owners;
    Owner owner; ///< of the first record, when the block was opened

    BlockRecord read(int row) const { return records_.read(table[row]); }
    void write(int row, const BlockRecord& record) { records_.write(table, row, record); }
    int append(const BlockRecord& record) { return records_.append(table, record); }

    /// Ends a command that changed the block: writes the index and reports a failure.
    void close() { table.close(); }

private:
    Records<BlockRecord> records_;
};

/// Opens a block for writing. A missing header leaves the plan blank.
OpenBlock opensrt(const Workspace& workspace, const DataSetFile& file);

/// The same as a copy in memory, for commands that only read.
OpenBlock opensrtForReading(const Workspace& workspace, const DataSetFile& file);

/// Sortiments every record of the block, in entry order, and saves once. Records marked deleted are left.
void sortimentAll(OpenBlock& block, const BlockModels& models, const Regulation& regulation,
                  bool growthTables = false);

} // namespace orvela
