/*
 * Commands on a whole data set: append another, rewrite the owner, rebuild the index, delete,
 * change the plan name. Those run from a menu take a file from a picker and hand it to the
 * functions that work without dialogs. When the picker returns nothing, the command ends and
 * leaves the files as they are.
 */
#include "datasets/maintenance.h"

#include "datasets/data_set.h"
#include "datasets/header_dialogs.h"
#include "datasets/pickers.h"
#include "datasets/registers/owner_register.h"
#include "platform/files/file_names.h"
#include "platform/forms/notices.h"

namespace orvela {

void merge(const Workspace& workspace, const DataSetFile& target, const DataSetFile& source)
{
    // Appending a table to itself would double its records, so the paths are compared before
    // anything is opened.
    if (isSameFile(target.path(), source.path()))
        return;
    const Table added = recordsOf(source);
    DataSet set = open(workspace, target);
    // Records marked as deleted in the source are left behind.
    set.table.appendFrom(added, [](Row row) { return !row.isDeleted(); });
    set.close();
}

void setOwner(const Workspace& workspace, const DataSetFile& file, const QString& ico)
{
    // Layouts are compared by address, so orvela_def() must return the same object each time.
    if (&file.kind().layout() != &orvela_def()) {
        // Blocks and the like have no layout upgrade and no valuation records.
        Table table = Table::open(file.path(), file.kind().layout().tags);
        table.rewrite([&, field = table.fieldIndex("ico")] {
            for (int row = 0; row < table.count(); ++row)
                table.set(row, field, ico);
        });
        table.close();
        return;
    }
    DataSet set = open(workspace, file);
    set.table.rewrite([&, field = set.table.fieldIndex("ico")] {
        for (int row = 0; row < set.table.count(); ++row)
            set.table.set(row, field, ico);
    });
    set.close();
}

void rekon(const Workspace& workspace, const DataSetFile& file)
{
    DataSet set = open(workspace, file);
    set.table.reindex();
    set.close();
}

void mergeDataSets(Workspace& workspace)
{
    const auto target = fil(workspace);
    if (!target)
        return;
    if (const auto source = fil(workspace, "Zadejte posudek ke sloučení se zvoleným")) {
        const auto busy = wtx();
        merge(workspace, *target, *source);
    }
}

void deleteDataSets(Workspace& workspace)
{
    // Each round starts on the kind just deleted from, and the loop ends when the picker returns
    // nothing.
    for (auto file = fil_del(workspace, ownData); file; file = fil_del(workspace, file->kind()))
        removeDataSet(*file);
}

void changeOwnerAndPlanName(Workspace& workspace)
{
    changeOwnerAndPlanNameIn(workspace, [](const Workspace& w) { return fil(w); });
}

void changeOwnerAndPlanNameIn(Workspace& workspace,
                              const std::function<std::optional<DataSetFile>(const Workspace&)>& picker)
{
    const auto file = picker(workspace);
    if (!file)
        return;
    // The questions are independent: a no here, or an empty ico from majchng, still leads to the
    // one about the plan name.
    if (confirm("změnu majitele v souboru", *file)) {
        if (const QString ico = majchng(workspace); !ico.isEmpty()) {
            const auto busy = wtx();
            setOwner(workspace, *file, ico);
        }
    }
    if (confirm("změnu názvu LHP/LHC v souboru", *file))
        flhp(file->headerPath());
}

void rebuildIndex(Workspace& workspace)
{
    const auto file = fil(workspace);
    if (!file || !confirm("rekonstrukci indexu souboru", *file))
        return;
    {
        // The inner block destroys the busy notice before wt() runs.
        const auto busy = wtx();
        rekon(workspace, *file);
    }
    wt();
}

} // namespace orvela
