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

struct PathSetting {
    const char* variable;
    bool isFolder;
    const char* label;
    const char* chooserTitle;
    const char* explanation;
};

constexpr std::array<PathSetting, 6> pathSettings{{
    {"_xps", true, "1. Zdrojový adresář:", "Vyberte zdrojový adresář",
     "1. Zdrojový implicitně určuje, odkud budou získávány soubory pro import "},
    {"_xpd", true, "2. Cílový adresář:", "Vyberte cílový adresář",
     "2. Cílový implicitně určuje, kam budou uloženy tabulky databáze výpočtu"},
    {"_xpo", true, "3. Adresář externích map a obrázků:", "Vyberte adresář, obsahující Mapy a Obrázky",
     "3. Adresář externích map a obrázků"},
    {"_xpe", true, "4. Adresář externího MS Office:", "Vyberte adresář, obsahující spuštění Excelu",
     "4. Adresář externího MS Office určuje, kde je uložena spustitelná složka "},
    {"_xpv", false, "5. Cesta k softwaru pro zobrazování map a obrázků:",
     "Vyberte zobrazovací program pro grafiku", "5. Kompletní cesta a název zobrazovacího softwaru grafiky"},
    {"_xpa", false, "6. Cesta k softwaru  \"AcrobatReader\" pro dokumenty typu PDF:",
     "Vyberte zobrazovací program PDF dokumenty",
     "6. Kompletní cesta a název zobrazovacího softwaru pro PDF dokumenty"},
}};

QJsonObject defaultPaths(const Workspace& workspace)
{
    const QString& start = workspace.programFolder;
    return {{"_xps", start.left(start.indexOf('/') + 1)},
            {"_xpd", start + "DATA/"},
            {"_xpo", start + "OBR_MAP/"},
            {"_xpe", "c:/Program Files/Microsoft Office/Office10/"},
            {"_xpv", "C:/Program Files/Internet Explorer/Iexplore.exe"},
            {"_xpa", "C:/Program Files/Acrobat Reader/AcroRd32.exe"}};
}

QString folderInUse(const Workspace& workspace, const QJsonValue& setting)
{
    return asFolder(QDir(workspace.programFolder).absoluteFilePath(setting.toString()));
}

std::optional<QString> choosePath(const PathSetting& setting, const QString& saved)
{
    return setting.isFolder ? chooseFolder(setting.chooserTitle, saved)
                            : chooseFile(setting.chooserTitle, folderOf(saved), {"EXE"});
}

/// The dialog of the folders and programs.
std::optional<QJsonObject> sdpath(const QJsonObject& saved)
{
    Form form(" Zadejte adresáře pro zdroj, cíl, umístění map a obrázků a software:");
    std::array<QString, pathSettings.size()> typed;
    std::vector<Items> rows{{stretch, stretch, heading("Výběr")}};
    Items explanations;
    for (size_t index = 0; const PathSetting& setting : pathSettings) {
        const QString before = saved[setting.variable].toString();
        QString& text = typed[index++] = QDir::toNativeSeparators(before);
        const auto choose = [&text, &setting, before] {
            text = QDir::toNativeSeparators(choosePath(setting, before).value_or(before));
        };
        rows.push_back({setting.label, form.box(bound(text, 100)).named(setting.variable).wide(52),
                        form.button(" ... ", choose)});
        explanations.push_back(hint(setting.explanation));
    }
    form.add(aligned(rows));
    form.add(framed({}, down(explanations)));
    form.addOkBack();
    if (!form.run())
        return std::nullopt;

    QJsonObject paths;
    for (size_t index = 0; const PathSetting& setting : pathSettings) {
        const QString& text = typed[index++];
        paths[setting.variable] = setting.isFolder ? asFolder(text) : text.trimmed();
    }
    return paths;
}

/// The font question.
bool yesno(const SavedVariables& variables)
{
    Form form("Nastaveno písmo, typ a velikost pro \"Číselníky\"");
    const QString size = QString::number(variables.number("_fonthighx"));
    form.add(framed("Aktuální nastavení je:",
                    aligned({{"Typ písma", "Velikost", "Styl"},
                             {form.box(shownText(variables.text("_fontx"), 28)), form.box(shownText(size, 6)),
                              form.box(shownText(variables.text("_fontstylex"), 4))}})));
    form.add(heading("Opravdu chcete změnit písmo ?"));
    form.addButtons({form.okButton("&ANO"), form.backButton("&NE")});
    return form.run();
}

void saveFont(Workspace& workspace, const QString& face, int size, const QString& style)
{
    workspace.saveFont({{"_fontx", face},
                        {"_fonthighx", size},
                        {"_fontstylex", style},
                        {"_fonthighy", QString::number(size).rightJustified(2)}});
}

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
    QJsonObject saved = defaultPaths(workspace);
    for (const QString& name : saved.keys())
        saved[name] = workspace.variables.text(name, saved[name].toString());
    workspace.ompath = folderInUse(workspace, saved["_xpo"]);

    auto paths = sdpath(saved);
    if (!paths)
        return;
    if (paths->value("_xps").toString().isEmpty())
        paths->insert("_xps", paths->value("_xpd"));
    workspace.saveFolders(*paths);
    workspace.pth = folderInUse(workspace, paths->value("_xps"));
    workspace.path = folderInUse(workspace, paths->value("_xpd"));
    workspace.ompath = folderInUse(workspace, paths->value("_xpo"));
}

void setFont(Workspace& workspace)
{
    if (!yesno(workspace.variables))
        return;
    if (const auto font = chooseFont(workspace.viewFont())) {
        const QString style = QString(font->bold() ? "B" : "") + (font->italic() ? "I" : "");
        saveFont(workspace, font->family(), font->pointSize(), style.isEmpty() ? "N" : style);
    }
}

void resetFont(Workspace& workspace)
{
    if (yesno(workspace.variables))
        saveFont(workspace, "TmsRoman", 10, "N");
}

void resetFolders(Workspace& workspace)
{
    if (!ask("Opravdu chcete vrátit implicitní nastavení adresářů?", "Potvrzení operace"))
        return;
    const QJsonObject paths = defaultPaths(workspace);
    workspace.saveFolders(paths);
    workspace.pth = paths["_xpd"].toString();
}

void pocr(Workspace& workspace)
{
    std::array<Orientation, 2> orientations{
        {{"Na &výšku", workspace.rows, 63}, {"Na šíř&ku", workspace.row, 35}}};
    Form form("Nastavení počtu řádek na stránku v tiskovém souboru ASCII");
    std::vector<Items> rows{
        {heading("Orientace stránky"), heading("Počet řádek"), heading("Nové nastavení")}};
    for (Orientation& page : orientations) {
        QCheckBox& tick = form.checkBox(page.caption, page.ticked);
        Box& lines = form.box(bound(page.lines, 2));
        form.enabledWhen(lines, [&page] { return page.ticked; });
        rows.push_back({tick, form.box(bound(page.confirmed, 2)).readOnly(), lines});
    }
    form.add(framed({}, aligned(rows)));
    form.add(down({hint("Pozor, jedná se o řádkování v tiskovém souboru, např pro MS Word,"),
                   hint("NIKOLIV PRO PŘÍMÝ VÝSTUP NA TISKÁRNU")}));
    const auto setStandard = [&] {
        for (Orientation& page : orientations)
            page.lines = page.ticked ? page.standard : page.lines;
        form.finish();
    };
    form.addButtons({form.button("&Standardní", setStandard), form.okButton(), form.backButton()});
    if (form.run()) {
        for (const Orientation& page : orientations)
            page.confirmed = page.lines;
    }
}

} // namespace orvela
