/*
 * Asks where an import's records shall go and prepares that data set in memory as a TargetDataSet.
 * By the button pressed, fil_imp either builds a new set from empty records or reads an existing
 * one, with firstNew marking where the appended rows begin. The importer then appends to the
 * records and calls save, which writes records and header together. "Zpět", no file picked or a
 * refused replacement comes back as nullopt, so a caller tests the result before using it.
 */
#include "transfers/import_target.h"

#include "datasets/creation.h"
#include "datasets/data_set.h"
#include "datasets/header_dialogs.h"
#include "datasets/pickers.h"
#include "datasets/registers/owner_register.h"
#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "transfers/imported_records.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {
namespace {

constexpr int longestName = 31;

enum class TargetChoice { New, Existing, Back };

std::pair<TargetChoice, QString> askForTarget()
{
    QString name;
    TargetChoice choice = TargetChoice::Back;
    Form form("Založení nového souboru pro IMPORT dat ");
    form.add(heading("Zadejte jméno souboru, který bude vytvořen :"));
    form.add("Zadejte jméno cílového souboru (max. 31 znaků)");
    form.add(
        across({heading(importedData.prefix), form.box(bound(name, longestName)).named("inpfil"), stretch}));
    form.add(hint("(nesmí obsahovat mezery)"));
    QPushButton& existing = form.button("&Import do existujícího souboru", [&] {
        choice = TargetChoice::Existing;
        form.finish();
    });
    QPushButton& ok = form.okButton("OK", [&] {
        choice = TargetChoice::New;
        return checkName(name);
    });
    form.addButtons({ok, existing, form.backButton()});
    // A form left without being finished gives Back and an empty name, whatever was typed before.
    if (!form.run())
        return {TargetChoice::Back, {}};
    return {choice, name};
}

std::optional<TargetDataSet> newTarget(Workspace& workspace, const QString& name, NewPlan plan)
{
    const DataSetFile file = DataSetFile::named(workspace, importedData, name);
    // Looked up before anything is written, as the save below would itself create the file.
    const bool replaces = fileExists(file.path());
    if (replaces && !mayOverwrite(file.name()))
        return std::nullopt;
    // A replaced set starts from empty records too: its old rows aren't read, and firstNew stays
    // 0.
    TargetDataSet target{file, emptyRecords(importedData), {}, majitele(workspace)};
    if (plan == NewPlan::Asked)
        target.header = lhci();
    if (!replaces)
        target.save(); // a later "Zpět" leaves it, empty
    return target;
}

std::optional<TargetDataSet> existingTarget(Workspace& workspace)
{
    const auto file = fil(workspace, "Otevírání souboru", importedData);
    if (!file)
        return std::nullopt;
    Table records = recordsOf(*file);
    QString owner = firstOwner(records);
    if (records.count() == 0)
        owner = majitele(workspace);
    // Read before the records are moved into the result, since the braces are evaluated from left
    // to right and a count taken there would come from the moved-from table.
    const int count = records.count();
    return TargetDataSet{*file, std::move(records), readHeader(file->headerPath()), owner, count};
}

} // namespace

void TargetDataSet::save() const
{
    saveDataSet(file, records, header);
}

std::optional<TargetDataSet> fil_imp(Workspace& workspace, NewPlan plan)
{
    const auto [choice, name] = askForTarget();
    switch (choice) {
    case TargetChoice::New:
        return newTarget(workspace, name, plan);
    case TargetChoice::Existing:
        return existingTarget(workspace);
    case TargetChoice::Back:
        break;
    }
    return std::nullopt;
}

} // namespace orvela
