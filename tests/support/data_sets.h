#pragma once

#include "datasets/kinds.h"
#include "datasets/owners.h"
#include "engine/block_record.h"
#include "engine/record.h"
#include "records/plan_header.h"

#include <vector>

namespace orvela {

/// A hectare of fully stocked spruce, 80 years old, with every input given and nothing valued yet.
Record forestRecord();

/// Writes the three files of a data set. `name` is that of the record file, such as "#Les.dbf".
DataSetFile writeDataSet(const Workspace& workspace, const QString& name, const std::vector<Record>& records,
                         const PlanHeader& header = {});

/// Every record as the file holds it now, those marked deleted included.
std::vector<Record> readRecords(const DataSetFile& file);

/// The records of a sortimentation block in the data folder, those marked deleted among them.
std::vector<BlockRecord> readBlock(const Workspace& workspace, const QString& name);

/// Appends to the owner register.
void addOwner(const Workspace& workspace, const Owner& owner);

} // namespace orvela
