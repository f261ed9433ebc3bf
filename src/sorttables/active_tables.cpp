/*
 * Lets the user pick the active price list, share table or rate file from the sortimentation
 * folder. The three commands run the same dialog, each with its own `TableChooser`, and then store
 * the name in both the configuration and the workspace. For a price list or share table, the
 * window of active models follows with the new choice highlighted; for a rate file, its rates are
 * saved to the workspace's rate table instead. Going back changes no active file, but files erased
 * in the dialog stay erased.
 */
#include "sorttables/active_tables.h"

#include "platform/files/safe_save.h"
#include "platform/forms/file_list.h"
#include "platform/forms/form.h"
#include "platform/forms/look.h"
#include "platform/tables/table.h"
#include "sorttables/rate_files.h"
#include "workspace/workspace.h"

#include <QLabel>
#include <QLineEdit>

namespace orvela {

const TableChooser priceLists{
    "Otevírání souboru cen pro sortimentaci",
    "X_*.dbf",
    "Vyberte jeden ceníkový soubor v adresáři. Chcete-li soubor otevřít, zvolte OK, jinak Zpět.",
    "Zrušení ceníku",
    "Opravdu chcete zrušit ceník: ",
    "X_ORVELA_102009.dbf"};

const TableChooser shareTables{
    "Otevírání souboru sortimentačních tabulek",
    "P_*.dbf",
    "Vyberte jeden soubor sazeb v adresáři. Chcete-li soubor otevřít, zvolte OK, jinak Zpět.",
    "Zrušit tabulky",
    "Opravdu chcete zrušit sazby: ",
    "P_ORVELA_SEBUN.dbf"};

const TableChooser rateFiles{
    "Otevírání souboru pro zjednodušenou sortimentaci",
    "ZS_*.dat",
    "Vyberte jeden soubor  sazeb v adresáři. Chcete-li soubor otevřít, zvolte OK, jinak Zpět.",
    "Zrušit sazby",
    "Opravdu chcete zrušit sazby: ",
    {}};

namespace {

/// A share table or price list takes its memo file with it.
void erase(const QString& path)
{
    removeFile(path);
    // "P_A.dbf" loses its last four characters and gains ".fpt", so "P_A.fpt" goes too. The rate
    // files end in ".dat" and skip this.
    if (path.endsWith(".dbf", Qt::CaseInsensitive))
        removeFile(path.chopped(4) + ".fpt");
}

void saveActive(Workspace& workspace, QString Settings::*setting, QString Workspace::*active,
                const QString& name)
{
    // The configuration is saved first: if that throws, the workspace keeps the old name and still
    // agrees with it.
    workspace.saveConfig([&](Settings& settings) { settings.*setting = name; });
    workspace.*active = name;
}

} // namespace

TableChoice chooseTable(Workspace& workspace, const TableChooser& chooser)
{
    Form form(chooser.caption);
    auto& list = form.make<FileList>(workspace.pthsr, chooser.mask);
    list.onActivated([&] { form.finish(); });
    const auto eraseChosen = [&] {
        // `value(0)` gives an empty string when nothing is selected, so the delete button then
        // does nothing.
        const QString name = list.selectedFiles().value(0);
        if (!name.isEmpty() && ask(chooser.question + name + " ?", "Potvrzení operace")) {
            erase(workspace.pthsr + name);
            list.reload();
        }
        form.focus(list);
    };
    form.add(list);
    // The comparison is by address, so the extra box appears only when `rateFiles` itself is
    // passed; a copy with the same texts wouldn't show it.
    if (&chooser == &rateFiles) {
        form.add(across({"Nastavené sazby:",
                         form.box(shownText(workspace.filsortz, 40)).readOnly().named("filsortz"), stretch}));
    }
    form.add(hint(chooser.instruction));
    form.addButtons({form.okButton(), form.backButton(), form.button(chooser.deleteCaption, eraseChosen)});

    // The default name is returned with `chosen` false. The commands below test `chosen` first, so
    // they don't make it active.
    if (!form.run())
        return {false, chooser.defaultName};
    // OK with nothing selected also counts as not chosen, but its name is empty instead of the
    // default.
    if (list.selectedFiles().isEmpty())
        return {};
    return {true, list.selectedFiles().first()};
}

void nastav(Workspace& workspace, ActiveFile highlighted)
{
    Form form("Nastavené modely sortimentace a výnosového ocenění");
    const auto field = [&](const QString& value, const char* name, bool light) -> Item {
        // The form is the parent and so owns the box, which is why nothing here deletes it.
        auto& box = *new QLineEdit(value, &form);
        box.setObjectName(name);
        box.setReadOnly(true);
        box.setFocusPolicy(Qt::NoFocus);
        box.setMinimumWidth(box.fontMetrics().horizontalAdvance(QString(36, 'X')));
        QPalette palette = box.palette();
        palette.setColor(QPalette::Base, light ? colours::entered : colours::readOnly);
        box.setPalette(palette);
        // The button has an empty handler and is disabled: the window only shows the models, and
        // choosing is left to the commands below.
        QPushButton& more = form.button(" ... ", [] {});
        more.setEnabled(false);
        return across({box, more});
    };
    // The last two lines pass false because `ActiveFile` has no value for a rate file or a yield
    // model.
    form.add(aligned({
        {"Podíly sortimentů:", field(workspace.filpod, "filpod", highlighted == ActiveFile::ShareTable)},
        {"Ceník sortimentů:", field(workspace.filsort, "filsort", highlighted == ActiveFile::PriceList)},
        {"Zjednodušená sortimentace:", field(workspace.filsortz, "filsortz", false)},
        {"Výnosový model:", field(workspace.settings.czmodel, "czmodel", false)},
    }));
    form.addButtons({form.okButton("Zavřít")});
    // Nothing can be edited here, so Escape and a click on the background may close the window
    // just as the button does.
    form.onEscape([&] { form.finish(); });
    form.onBackgroundClick([&] { form.finish(); });
    form.run();
}

void filsrt(Workspace& workspace)
{
    const TableChoice choice = chooseTable(workspace, priceLists);
    if (!choice.chosen)
        return;
    saveActive(workspace, &Settings::cz_filsort, &Workspace::filsort, choice.name);
    nastav(workspace, ActiveFile::PriceList);
}

void filpod(Workspace& workspace)
{
    const TableChoice choice = chooseTable(workspace, shareTables);
    if (!choice.chosen)
        return;
    saveActive(workspace, &Settings::cz_filpod, &Workspace::filpod, choice.name);
    nastav(workspace, ActiveFile::ShareTable);
}

void filsrtz(Workspace& workspace)
{
    const TableChoice choice = chooseTable(workspace, rateFiles);
    if (!choice.chosen)
        return;
    const Table rates = rateTable(workspace, choice.name); // a file that can't be read changes nothing
    saveActive(workspace, &Settings::cz_filsortz, &Workspace::filsortz, choice.name);
    // Comes from the table read before the choice was saved, so an unreadable file has already
    // ended the command by now.
    rates.saveAs(rateTablePath(workspace));
}

} // namespace orvela
