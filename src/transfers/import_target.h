#pragma once

#include "datasets/kinds.h"
#include "platform/tables/table.h"
#include "records/plan_header.h"

#include <optional>

namespace orvela {

/// Where an import appends its records. The import works on `records` in memory and saves once, so a
/// failure leaves the data set as it was.
struct TargetDataSet {
    DataSetFile file;
    Table records;     ///< what the data set holds before the import
    PlanHeader header; ///< written with the records
    QString owner;     ///< of the appended records
    int firstNew = 0;  ///< the row of the first appended record

    /// Writes the three files.
    void save() const;
};

/// Whether a new data set gets the plan-header dialog.
enum class NewPlan { Asked, Blank };

/// The target dialog of the imports: a new imported data set, which asks for its owner and perhaps its plan,
/// or an existing data set of any kind, whose records keep the owner of its first one. A new name that
/// exists is replaced only when the import saves; one that doesn't is written at once, empty. None after
/// "Zpět", or "Ne" to replacing.
std::optional<TargetDataSet> fil_imp(Workspace& workspace, NewPlan plan);

} // namespace orvela
