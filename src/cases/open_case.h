#pragma once

#include "datasets/data_set.h"
#include "editor/open_lists.h"
#include "editor/working_record.h"
#include "engine/regulation.h"

namespace orvela {

using Rule = WorkingRecord<Record>::Rule;

/// What the pages of an editor of valuation records work with.
struct OpenCase {
    /// Throws a FileFailure when the regulation can't be read.
    /// `deleted` says whether the count of incomplete records takes those marked deleted.
    OpenCase(Workspace& workspace, DataSet& set, Valuation<Record> valuation,
             CountsDeleted deleted = CountsDeleted::No);

    const Workspace& workspace;
    const Regulation& regulation;
    const DataSet& set;
    OpenLists lists;
    WorkingRecord<Record> current; ///< it counts the incomplete records
};

// Filters of the table of a data set.
Filter forestRecords(const Table& table);
Filter nonForestRecords(const Table& table);
Filter recordsWithoutLandKind(const Table& table);
Filter incompleteRecords(const Table& table);

} // namespace orvela
