/*
 * Defines the four kinds of yield data set and the pickers that offer them. Each kind carries two
 * naming functions: one builds the record file name from the typed name and the active model, the
 * other derives the header name from the record file name alone. The mappings to and from
 * valuation kinds keep only the difference between own and imported data.
 */
#include "datasets/yield_kinds.h"

#include "datasets/pickers.h"
#include "datasets/yield_names.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

/// The prefix, the name, "^" and the active model's file name.
QString withActiveModel(const DataSetKind& kind, const Workspace& workspace, const QString& typed)
{
    // The model is read at each call, so the same typed name gives another file once another model
    // is active.
    return yieldRecordFileName(kind.prefix, typed, activeModelName(workspace));
}

QString yieldHeader(const DataSetKind&, const QString& recordFile)
{
    return yieldHeaderName(recordFile);
}

DataSetKind yieldKind(const QString& prefix, const QString& headerPrefix, const QString& caption)
{
    return {prefix, headerPrefix, caption, &Workspace::pthvd, orvela_def, {withActiveModel, yieldHeader}};
}

std::vector<Picker::Option> yieldKinds()
{
    std::vector<Picker::Option> options;
    for (const DataSetKind* kind : {&yieldOwn, &yieldImported, &yieldTimeWindow, &yieldTimeWindowImport})
        options.push_back({kind->caption, kind});
    return options;
}

} // namespace

// The access keys V, I, l and m differ because one picker offers all four.
const DataSetKind yieldOwn = yieldKind("u#", "u1", "&Vlastní data (u)");
const DataSetKind yieldImported = yieldKind("u&", "u2", "&Importovaná data (u)");
const DataSetKind yieldTimeWindow = yieldKind("w#", "w1", "V&lastní data (w) ");
const DataSetKind yieldTimeWindowImport = yieldKind("w&", "w2", "I&mportovaná data (w)");

QString activeModelName(const Workspace& workspace)
{
    return workspace.settings.czmodel.trimmed();
}

const DataSetKind& yieldKindOf(const DataSetKind& valuationKind)
{
    // Compared by address, so a copy of importedData would count as own data. Every other kind
    // gives yieldOwn.
    return &valuationKind == &importedData ? yieldImported : yieldOwn;
}

const DataSetKind& valuationKindOf(const DataSetFile& yieldFile)
{
    // The end of the prefix alone decides: u& and w& give imported data, u# and w# own data.
    return yieldFile.kind().prefix.endsWith('&') ? importedData : ownData;
}

std::optional<DataSetFile> filv(const Workspace& workspace)
{
    return pick(workspace,
                {.title = "Otevírání souboru ocenění porostu výnosovou metodou",
                 .hint = "Vyberte jeden soubor v adresáři. Chcete-li soubor otevřít, zvolte OK, jinak Zpět.",
                 .options = yieldKinds(),
                 .start = &yieldOwn,
                 .restartsWhenActive = true});
}

std::optional<DataSetFile> fil_delv(const Workspace& workspace)
{
    return pick(
        workspace,
        {.title = "Odstranění souboru ocenění porostu metodou  ČSH",
         .hint = "Vyberte jeden soubor v adresáři. Chcete-li soubor odstranit, zvolte OK, jinak Zpět.",
         .options = yieldKinds(),
         .start = &yieldOwn,
         .restartsWhenActive = true});
}

} // namespace orvela
