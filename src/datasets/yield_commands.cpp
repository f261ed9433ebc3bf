/*
 * Runs the commands on yield data sets: create, delete, convert to and from valuation sets, and
 * change the owner. Each command gets a file from a dialog or picker and stops when none comes
 * back. Both conversions derive the target's kind and name from the source, ask before a file is
 * replaced and hand convertDataSet a lambda that works on one record. openv and openvForReading
 * join a set with its separately read header.
 */
#include "datasets/yield_commands.h"

#include "datasets/conversion.h"
#include "datasets/creation.h"
#include "datasets/data_set.h"
#include "datasets/maintenance.h"
#include "datasets/pickers.h"
#include "datasets/registers/owner_register.h"
#include "datasets/yield_names.h"
#include "engine/forest.h"
#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/notices.h"
#include "platform/forms/options.h"
#include "workspace/active_yield_model.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {
namespace {

constexpr int longestName = 31;

/// Asks before a file of this name, shown with its folder, is replaced.
bool mayWrite(const DataSetFile& target)
{
    // mayOverwrite is reached only when the file exists, so a new name raises no question.
    return !fileExists(target.path()) || mayOverwrite(target.path());
}

} // namespace

DataSet openv(const Workspace& workspace, const DataSetFile& file)
{
    // Read before the set is opened, then put in place of whatever header open gave it.
    const PlanHeader header = reportedHeader(file);
    DataSet set = open(workspace, file);
    set.header = header;
    return set;
}

DataSet openvForReading(const Workspace& workspace, const DataSetFile& file)
{
    const PlanHeader header = reportedHeader(file);
    DataSet set = openForReading(workspace, file);
    set.header = header;
    return set;
}

std::optional<DataSetFile> fil_newu(const Workspace& workspace)
{
    // The order must match the two captions below: method 0 is the rotation and gives u#, method 1
    // is the time window and gives w#.
    const DataSetKind* const kinds[] = {&yieldOwn, &yieldTimeWindow};
    QString name;
    int method = 0;
    Form form("Založení souboru");
    QLabel& prefix = heading(yieldOwn.prefix);
    Box& box = form.box(bound(name, longestName)).named("inpfil");
    auto& methods = form.make<Options>(
        QStringList{"Ocenění porostu metodou ČSH (obmýtí)", "Ocenění porostu metodou ČSH (časové okno)"},
        method);
    methods.onChosen([&] { prefix.setText(kinds[method]->prefix); });
    form.add(heading("Zadejte jméno souboru, který bude vytvořen :"));
    form.add("Zadejte jméno cílového souboru (max. 31 znaků)");
    form.add(across({prefix, box, stretch}));
    form.add(hint("(nesmí obsahovat mezery)"));
    form.add(methods);
    // The name is tested before the form is accepted, so a name that reaches DataSetFile::named
    // has passed yieldNameRefusal.
    form.addOkBack([&] {
        const auto refusal = yieldNameRefusal(name);
        return refusal ? refuse(*refusal) : accept();
    });
    if (!form.run())
        return std::nullopt;
    return DataSetFile::named(workspace, *kinds[method], name);
}

void new_filv(Workspace& workspace)
{
    activeYieldModel(workspace); // refuses before the user types
    if (const auto file = fil_newu(workspace))
        createDataSet(workspace, *file, file->path());
}

void deleteYieldDataSets(Workspace& workspace)
{
    // The picker comes back after each removal, until it returns no file.
    while (const auto file = fil_delv(workspace))
        removeDataSet(*file);
}

void new_filk(Workspace& workspace)
{
    const YieldModel model = activeYieldModel(workspace);
    const Regulation& regulation = workspace.regulation();
    const auto source = pick(workspace, {.title = "Otevírání souboru",
                                         .hint = "Vyberte jeden soubor v adresáři. Chcete-li soubor otevřít, "
                                                 "zvolte OK, jinak Zpět.",
                                         .options = {{ownData.caption, &ownData},
                                                     {importedData.caption, &importedData},
                                                     {nonForestStands.caption, nullptr},
                                                     {simplifiedData.caption, nullptr}},
                                         .start = &ownData});
    if (!source)
        return;
    // Own data #LESY.dbf becomes u#LESY^model; this conversion never makes a w set.
    const DataSetFile target(workspace, yieldKindOf(source->kind()),
                             yieldNameOf(source->name(), activeModelName(workspace)));
    if (mayWrite(target))
        convertDataSet(workspace, *source, target,
                       [&](Record& record) { zuvrankv(record, regulation, model); });
}

void new_filkr(Workspace& workspace)
{
    const Regulation& regulation = workspace.regulation();
    const auto source = filv(workspace);
    if (!source)
        return;
    // The target name keeps neither the method nor the model, so u#LESY^a and w#LESY^b share one
    // target, and mayWrite may ask about a file that came from another set.
    const DataSetFile target(workspace, valuationKindOf(*source), valuationNameOf(source->name()));
    if (mayWrite(target))
        convertDataSet(workspace, *source, target, [&](Record& record) { zuvrank(record, regulation); });
}

void changeYieldOwner(Workspace& workspace)
{
    const auto file = filv(workspace);
    if (!file || !confirm("změnu majitele v souboru", *file))
        return;
    if (const QString ico = majchng(workspace); !ico.isEmpty()) {
        // Named so that it lives until setOwner returns; an unnamed result would be destroyed at
        // the semicolon.
        const auto busy = wtx();
        setOwner(workspace, *file, ico);
    }
}

} // namespace orvela
