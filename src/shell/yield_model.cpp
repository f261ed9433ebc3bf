#include "shell/yield_model.h"

#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/file_list.h"
#include "platform/forms/form.h"
#include "workspace/office.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {
namespace {

/// The model picker. It offers no other folder, because only the bare name of the model is stored.
std::optional<QString> multvyn(Workspace& workspace)
{
    Form form("Nastavení souboru modelu ocenění porostu výnosovou metodou");
    auto& list = form.make<FileList>(workspace.pthv, "*.dbf");
    list.setSelectionMode(FileList::SingleSelection);
    list.onActivated([&] { form.finish(); });

    const auto erase = [&] {
        const QString name = list.selectedFiles().value(0);
        if (!name.isEmpty() && ask("Opravdu chcete zrušit model: " + name + " ?", "Potvrzení operace")) {
            removeFile(workspace.pthv + name);
            workspace.forgetRegulation();
            list.reload();
        }
        form.focus(list);
    };
    form.add(list);
    form.add(hint("Vyberte soubor výnosového modelu. Chcete-li model aktivovat, zvolte OK, jinak Zpět."));
    form.addButtons({form.okButton(), form.backButton(), form.button("Zrušit &model", erase)});

    if (!form.run() || list.selectedFiles().isEmpty())
        return std::nullopt;
    return list.selectedFiles().first();
}

} // namespace

void chooseYieldModel(Workspace& workspace)
{
    if (const auto name = multvyn(workspace)) {
        workspace.saveConfig([&](Settings& settings) { settings.czmodel = *name; });
        workspace.forgetRegulation();
    }
}

void openYieldModelWorkbook(Workspace& workspace)
{
    openInOffice(workspace, "Excel.exe", stemOf(workspace.pthv + workspace.settings.czmodel) + ".XLS");
}

} // namespace orvela
