/*
 * Runs the settings dialogs and writes confirmed answers to the workspace. The table
 * `pathSettings` drives the path dialog and the saving, and the paths travel between defaults,
 * dialog and settings as a JSON object keyed by nameOf(member). Settings keep the paths as
 * entered, while `pth`, `path` and `ompath` hold the folders in use, which setFolders() makes
 * absolute. Font changes pass through yesno() first, and page lengths go straight into the
 * workspace's counts.
 */
#include "shell/settings.h"

#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/system_dialogs.h"
#include "workspace/workspace.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include <array>

namespace orvela {
namespace {

// The pointer to member lets one loop read or write any of the paths. An empty optional there
// means that nothing has been set, and setFolders() then offers the default. `isFolder` picks both
// the chooser and the way the typed text is tidied.
struct PathSetting {
    std::optional<QString> Settings::*member;
    bool isFolder;
    const char* label;
    const char* chooserTitle;
    const char* explanation;
};

// The order here is the order of the rows in the dialog. A new entry also needs a larger array
// size and a default in defaultPaths(), or its box starts empty.
constexpr std::array<PathSetting, 6> pathSettings{{
    {&Settings::xps, true, "1. Zdrojový adresář:", "Vyberte zdrojový adresář",
     "1. Zdrojový implicitně určuje, odkud budou získávány soubory pro import "},
    {&Settings::xpd, true, "2. Cílový adresář:", "Vyberte cílový adresář",
     "2. Cílový implicitně určuje, kam budou uloženy tabulky databáze výpočtu"},
    {&Settings::xpo, true, "3. Adresář externích map a obrázků:",
     "Vyberte adresář, obsahující Mapy a Obrázky", "3. Adresář externích map a obrázků"},
    {&Settings::xpe, true, "4. Adresář externího MS Office:", "Vyberte adresář, obsahující spuštění Excelu",
     "4. Adresář externího MS Office určuje, kde je uložena spustitelná složka "},
    {&Settings::xpv, false, "5. Cesta k softwaru pro zobrazování map a obrázků:",
     "Vyberte zobrazovací program pro grafiku", "5. Kompletní cesta a název zobrazovacího softwaru grafiky"},
    {&Settings::xpa, false, "6. Cesta k softwaru  \"AcrobatReader\" pro dokumenty typu PDF:",
     "Vyberte zobrazovací program PDF dokumenty",
     "6. Kompletní cesta a název zobrazovacího softwaru pro PDF dokumenty"},
}};

// Expects the program folder with forward slashes and one at the end, because names are appended
// directly. From "D:/prog/" the source becomes "D:/", the part up to the first slash, and the
// target "D:/prog/DATA/".
QJsonObject defaultPaths(const Workspace& workspace)
{
    const QString& start = workspace.programFolder;
    return {{nameOf(&Settings::xps), start.left(start.indexOf('/') + 1)},
            {nameOf(&Settings::xpd), start + "DATA/"},
            {nameOf(&Settings::xpo), start + "OBR_MAP/"},
            {nameOf(&Settings::xpe), "c:/Program Files/Microsoft Office/Office10/"},
            {nameOf(&Settings::xpv), "C:/Program Files/Internet Explorer/Iexplore.exe"},
            {nameOf(&Settings::xpa), "C:/Program Files/Acrobat Reader/AcroRd32.exe"}};
}

// A relative path counts from the program folder, not from the current directory: with "D:/prog/",
// "DATA" leads to "D:/prog/DATA". An absolute path stays as it is, and an empty one means the
// program folder itself.
QString folderInUse(const Workspace& workspace, const QJsonValue& setting)
{
    return asFolder(QDir(workspace.programFolder).absoluteFilePath(setting.toString()));
}

std::optional<QString> choosePath(const PathSetting& setting, const QString& saved)
{
    // For a program, the chooser is given the folder of the saved file as its starting point.
    return setting.isFolder ? chooseFolder(setting.chooserTitle, saved)
                            : chooseFile(setting.chooserTitle, folderOf(saved), {"EXE"});
}

/// The dialog of the folders and programs.
std::optional<QJsonObject> sdpath(const QJsonObject& saved)
{
    Form form(" Zadejte adresáře pro zdroj, cíl, umístění map a obrázků a software:");
    // The boxes and buttons keep references to these strings while the form runs, so the array has
    // a fixed size and is declared outside the loop.
    std::array<QString, pathSettings.size()> typed;
    std::vector<Items> rows{{stretch, stretch, heading("Výběr")}};
    Items explanations;
    for (size_t index = 0; const PathSetting& setting : pathSettings) {
        const QString before = saved[nameOf(setting.member)].toString();
        QString& text = typed[index++] = QDir::toNativeSeparators(before);
        // `before` is captured by value because it ends with each pass of the loop, while `text`
        // and `setting` refer to array elements that outlive the form.
        const auto choose = [&text, &setting, before] {
            text = QDir::toNativeSeparators(choosePath(setting, before).value_or(before));
        };
        rows.push_back({setting.label, form.box(bound(text, 100)).named(nameOf(setting.member)).wide(52),
                        form.button(" ... ", choose)});
        explanations.push_back(hint(setting.explanation));
    }
    form.add(aligned(rows));
    form.add(framed({}, down(explanations)));
    form.addOkBack();
    // Without confirmation the typed texts are dropped and the caller gets nothing to save.
    if (!form.run())
        return std::nullopt;

    QJsonObject paths;
    // Walks the table in the same order as the loop above, so each index meets its own text again.
    for (size_t index = 0; const PathSetting& setting : pathSettings) {
        const QString& text = typed[index++];
        paths[nameOf(setting.member)] = setting.isFolder ? asFolder(text) : text.trimmed();
    }
    return paths;
}

/// The font question.
bool yesno(const Settings& settings)
{
    // Shows the current font for reading only; the result is true when the user agrees to change
    // it. Both setFont() and resetFont() ask this before they touch anything.
    Form form("Nastaveno písmo, typ a velikost pro \"Číselníky\"");
    const QString size = QString::number(settings.fonthighx);
    form.add(framed("Aktuální nastavení je:",
                    aligned({{"Typ písma", "Velikost", "Styl"},
                             {form.box(shownText(settings.fontx, 28)), form.box(shownText(size, 6)),
                              form.box(shownText(settings.fontstylex, 4))}})));
    form.add(heading("Opravdu chcete změnit písmo ?"));
    form.addButtons({form.okButton("&ANO"), form.backButton("&NE")});
    return form.run();
}

// The size is stored twice, as a number and as text padded to two places, so 8 gives " 8" and 10
// gives "10". Changing one without the other would make them disagree.
void saveFont(Workspace& workspace, const QString& face, int size, const QString& style)
{
    workspace.saveFont([&](Settings& settings) {
        settings.fontx = face;
        settings.fonthighx = size;
        settings.fontstylex = style;
        settings.fonthighy = QString::number(size).rightJustified(2);
    });
}

void savePaths(Workspace& workspace, const QJsonObject& paths)
{
    workspace.saveFolders([&](Settings& settings) {
        // Every member gets a value here, even an empty string for a missing key, so afterwards
        // none of them counts as unset.
        for (const PathSetting& setting : pathSettings)
            settings.*setting.member = paths[nameOf(setting.member)].toString();
    });
}

// `lines` is a working copy that the form edits, and `confirmed` refers to the workspace's own
// count. `confirmed` must stay declared before `lines`, which is initialised from it.
struct Orientation {
    const char* caption;
    int& confirmed;
    int standard;
    int lines = confirmed;
    bool ticked = false;
};

} // namespace

void setFolders(Workspace& workspace)
{
    // Starts from the defaults and lays over them each path that has been set, so the dialog has a
    // value for every row.
    QJsonObject saved = defaultPaths(workspace);
    for (const PathSetting& setting : pathSettings) {
        if (const auto& path = workspace.settings.*setting.member)
            saved[nameOf(setting.member)] = *path;
    }
    // Done before the dialog, so the saved folder of maps and pictures comes into use even if the
    // user then goes back.
    workspace.ompath = folderInUse(workspace, saved[nameOf(&Settings::xpo)]);

    auto paths = sdpath(saved);
    if (!paths)
        return;
    // An empty source folder takes over the target folder. This has to come before saving, so that
    // the settings and `pth` both get the replacement.
    if (paths->value(nameOf(&Settings::xps)).toString().isEmpty())
        paths->insert(nameOf(&Settings::xps), paths->value(nameOf(&Settings::xpd)));
    savePaths(workspace, *paths);
    workspace.pth = folderInUse(workspace, paths->value(nameOf(&Settings::xps)));
    workspace.path = folderInUse(workspace, paths->value(nameOf(&Settings::xpd)));
    workspace.ompath = folderInUse(workspace, paths->value(nameOf(&Settings::xpo)));
}

void setFont(Workspace& workspace)
{
    if (!yesno(workspace.settings))
        return;
    if (const auto font = chooseFont(workspace.viewFont())) {
        // Gives "B", "I" or "BI"; a font that is neither bold nor italic is stored as "N", never
        // as an empty string.
        const QString style = QString(font->bold() ? "B" : "") + (font->italic() ? "I" : "");
        saveFont(workspace, font->family(), font->pointSize(), style.isEmpty() ? "N" : style);
    }
}

void resetFont(Workspace& workspace)
{
    if (yesno(workspace.settings))
        saveFont(workspace, "TmsRoman", 10, "N");
}

void resetFolders(Workspace& workspace)
{
    if (!ask("Opravdu chcete vrátit implicitní nastavení adresářů?", "Potvrzení operace"))
        return;
    // These are the same values that setFolders() offers for unset paths, but saving them makes
    // them explicit settings.
    const QJsonObject paths = defaultPaths(workspace);
    savePaths(workspace, paths);
    workspace.pth = paths[nameOf(&Settings::xpd)].toString();
}

void pocr(Workspace& workspace)
{
    // Declared before the form, which holds references to its elements through the boxes, the
    // ticks and the enabling condition.
    std::array<Orientation, 2> orientations{
        {{"Na &výšku", workspace.rows, 63}, {"Na šíř&ku", workspace.row, 35}}};
    Form form("Nastavení počtu řádek na stránku v tiskovém souboru ASCII");
    std::vector<Items> rows{
        {heading("Orientace stránky"), heading("Počet řádek"), heading("Nové nastavení")}};
    for (Orientation& page : orientations) {
        QCheckBox& tick = form.checkBox(page.caption, page.ticked);
        Box& lines = form.box(bound(page.lines, 2));
        // The new count can be typed only while its orientation is ticked.
        form.enabledWhen(lines, [&page] { return page.ticked; });
        rows.push_back({tick, form.box(bound(page.confirmed, 2)).readOnly(), lines});
    }
    form.add(framed({}, aligned(rows)));
    form.add(down({hint("Pozor, jedná se o řádkování v tiskovém souboru, např pro MS Word,"),
                   hint("NIKOLIV PRO PŘÍMÝ VÝSTUP NA TISKÁRNU")}));
    const auto setStandard = [&] {
        // Only ticked orientations take their standard count. With just the first ticked, it
        // becomes 63 and the second keeps the number it had.
        for (Orientation& page : orientations)
            page.lines = page.ticked ? page.standard : page.lines;
        form.finish();
    };
    form.addButtons({form.button("&Standardní", setStandard), form.okButton(), form.backButton()});
    // The workspace's counts change only here, so leaving the form unconfirmed keeps both.
    if (form.run()) {
        for (const Orientation& page : orientations)
            page.confirmed = page.lines;
    }
}

} // namespace orvela
