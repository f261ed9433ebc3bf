#include "sortblocks/block_files.h"

#include "datasets/creation.h"
#include "datasets/data_set.h"
#include "datasets/header_dialogs.h"
#include "datasets/pickers.h"
#include "datasets/registers/owner_register.h"
#include "engine/block_record.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/form.h"
#include "platform/forms/messages.h"
#include "platform/tables/records.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {
namespace {

bool mayCreate(const DataSetFile& file)
{
    return !fileExists(file.path()) || mayOverwrite(file.name());
}

BlockRecord firstRecord(const QString& ico)
{
    BlockRecord record;
    record.dr_p = 10;
    record.ico = ico.toStdString();
    record.s55 = "00";
    return record;
}

} // namespace

std::optional<DataSetFile> fil_delsrt(const Workspace& workspace)
{
    // Every table whose name begins with "S" is offered, as own and imported blocks are.
    static const DataSetKind anyBlock{"S", "2S", "", &Workspace::path, orvela_srt};
    return pick(workspace,
                {.title = "Odstranění souborů",
                 .hint = "Vyberte jeden soubor v adresáři. Chcete-li soubor zrušit, zvolte OK, jinak Zpět.",
                 .options = {{ownBlocks.caption, &ownBlocks},
                             {importedBlocks.caption, &importedBlocks},
                             {"&Nelesní porosty ", nullptr},
                             {"&Zjednodušeně", nullptr}},
                 .start = &ownBlocks,
                 .listed = &anyBlock,
                 .needsChoice = true});
}

void new_fils(Workspace& workspace)
{
    const auto file = fil_new(workspace, ownBlocks, "Založení souboru sortimentace dřeva");
    if (!file || !mayCreate(*file))
        return;
    Table records = emptyRecords(ownBlocks);
    Records<BlockRecord>(records).append(records, firstRecord(majitele(workspace)));
    saveDataSet(*file, records, lhci());
}

std::optional<ImportTarget> fil_imps(const Workspace& workspace)
{
    QString name;
    bool existing = false;
    Form form("Založení nového souboru pro IMPORT dat sortimentace");
    form.add(heading("Zadejte jméno souboru, který bude vytvořen :"));
    form.add("Zadejte jméno cílového souboru (max. 31 znaků)");
    form.add(across({heading(importedBlocks.prefix), form.box(bound(name, 31)).named("inpfil"), stretch}));
    form.add(hint("(nesmí obsahovat mezery)"));
    auto& pickExisting = form.button("&Import do existujícího souboru", [&] {
        existing = true;
        form.finish();
    });
    form.addButtons({pickExisting, form.okButton("OK", [&] { return checkName(name); }), form.backButton()});
    if (!form.run())
        return std::nullopt;
    if (!existing)
        return ImportTarget{DataSetFile::named(workspace, importedBlocks, name), false};
    if (const auto picked = fils(workspace, true))
        return ImportTarget{*picked, true};
    return std::nullopt;
}

std::optional<QString> new_filis(Workspace& workspace, const DataSetFile& file)
{
    const bool replaces = fileExists(file.path());
    if (replaces && !mayOverwrite(file.name()))
        return std::nullopt;
    const QString ico = majitele(workspace);
    if (!replaces)
        saveDataSet(file, emptyRecords(file.kind()), {}); // a later "Zpět" leaves it, empty
    return ico;
}

void deleteBlocks(Workspace& workspace)
{
    while (const auto file = fil_delsrt(workspace)) {
        removeFile(file->path());
        removeFile(file->indexPath());
    }
}

} // namespace orvela
