/*
 * Tests the menus that show decrees, open files in other programs and keep a list of links. The
 * tests work through the menus as a user would, then compare the tables on disk or the launches
 * noted in `launched`, where a program and its argument are joined by a bar. `launchSucceeds`
 * decides whether a launch works, which lets the tests reach the messages about failure.
 */
#include "platform/files/safe_save.h"
#include "platform/tables/table.h"
#include "support/program.h"

#include <QLineEdit>

namespace orvela {
namespace {

using testing::ElementsAre;

class Info : public Program {
protected:
    // Sets the whole path at once instead of typing it, so signs such as those in "$(a).doc" are
    // not taken for keys. The cast to a reference throws if the widget is no line edit.
    static void pick(User& user, const QString& path)
    {
        user.sees("Vyberte");
        auto& name = dynamic_cast<QLineEdit&>(user.widget("fileNameEdit"));
        user.act([&] { name.setText(path); });
        user.press("Enter");
    }

    // Reads the table from disk each time, so it shows what was really saved. A blank record gives
    // "||".
    QStringList storedLinks() const
    {
        const Table links = Table::read(folder.path("CISEL/URL.dbf"));
        QStringList rows;
        for (int row = 0; row < links.count(); ++row)
            rows << links[row].text("tag") + '|' + links[row].text("url") + '|' + links[row].text("plk");
        return rows;
    }
};

TEST_F(Info, OnlyTheDecreesOfTheValuationAreListed)
{
    Table decrees = Table::open(folder.path("INFORM/ucin.dbf"));
    decrees.set(0, "modul", QString("LES"));
    decrees.set(1, "modul", QString("Oce"));
    // Closed before the menu opens, so that the program finds the changed records in the file.
    decrees.close();
    menu("0.1", [](User& user) {
        user.sees("Účinnost oceňovacích vyhlášek");
        EXPECT_EQ(user.listed().size(), 3);
        EXPECT_TRUE(user.listed().first().startsWith("01.01.2003|31.01.2008|540/2002|"));
        user.press("Esc");
    });
}

TEST_F(Info, AFileReachesItsProgramAsOneArgument)
{
    // The blank in this folder, and the blank and dot in the other, would break a command line
    // split at blanks or an extension sought from the first dot.
    const QString programs = folder.path("Program Files/");
    makeFolder(programs);
    makeFolder(folder.path("rok 2.0/"));
    for (const char* name : {"Excel.exe", "WinWord.exe", "FrontPg.exe", "pdf.exe", "view.exe"})
        saveFile(programs + name, "");
    // `xpe` is a folder to which a program name is added, while `xpa` and `xpv` name the programs
    // themselves.
    workspace->saveFolders([&](Settings& settings) {
        settings.xpe = programs;
        settings.xpa = programs + "pdf.exe";
        settings.xpv = programs + "view.exe";
    });

    // The extension counts in any case, as "a.Html" and "a.PDF" show. An empty program means that
    // nothing may be started.
    const struct {
        QString bar, file, program;
    } cases[] = {
        {"0.3", "a b.doc", "WinWord.exe"},
        {"0.3", "a.Html", "FrontPg.exe"},
        {"0.3", "a.PDF", "pdf.exe"},
        {"0.3", "a.txt", ""},
        {"5.O.1", "a; b.xls", "Excel.exe"},
        {"5.O.2", "$(a).doc", "WinWord.exe"},
        {"5.G", "mapa lesa.jpg", "view.exe"},
        {"5.8.3", "a b.chr", "WinWord.exe"},
        {"5.8.3", "P_#Les.PRN1", "WinWord.exe"},
    };
    for (const auto& [bar, file, program] : cases) {
        const QString path = folder.path("rok 2.0/" + file);
        saveFile(path, "");
        // Launches add up over the menus, so each case starts from an empty list.
        launched.clear();
        menu(bar, [&](User& user) { pick(user, path); });
        EXPECT_EQ(launched, program.isEmpty()
                                ? QStringList()
                                : QStringList(programs + program + '|' + QDir::toNativeSeparators(path)));
    }
    launched.clear();
    menu("5.8.4");
    EXPECT_THAT(launched, ElementsAre(programs + "Excel.exe|" +
                                      QDir::toNativeSeparators(workspace->pthc + "graf.xls")));
}

TEST_F(Info, WithoutOfficeTheDesktopIsTriedBeforeTheMessage)
{
    const auto toldOfOffice = [](User& user) { user.answers("správná cesta k adresáři MS Office"); };
    // The name is cut at its first dot: "m.1.dbf" leads to "m.XLS", not to "m.1.XLS".
    workspace->saveConfig([](Settings& settings) { settings.czmodel = "m.1.dbf"; });
#ifdef Q_OS_WIN
    // There Windows finds the program by its name, so it is started at once, and the message comes if it
    // fails.
    menu("1.9.3");
    EXPECT_THAT(launched, ElementsAre("Excel.exe|" + QDir::toNativeSeparators(workspace->pthv + "m.XLS")));
#else
    menu("1.9.3", toldOfOffice);

    // The first try found no such file and ended in the message; now that it exists, the desktop
    // gets it as a file URL.
    saveFile(workspace->pthv + "m.xls", "");
    menu("1.9.3");
    EXPECT_THAT(launched, ElementsAre("file://" + workspace->pthv + "m.xls"));
#endif

    // Now the launch itself fails, so the message has to come on every system.
    launchSucceeds = false;
    menu("1.9.3", toldOfOffice);
}

TEST_F(Info, LinksAreAddedOpenedAndDeletedUnlessProtected)
{
    const QStringList delivered = storedLinks();
    menu("1.W", [](User& user) {
        user.sees("Přidání, editace a rušení URL");
        user.press("Alt+Z Alt+P");
        user.fill({"Lesy", " www.lesy.example"});
        user.type("mapy");
        EXPECT_EQ(user.shown("rec"), "3");
        user.press("Esc");
    });
    EXPECT_EQ(storedLinks(), delivered + QStringList("Lesy| www.lesy.example|mapy"));

    menu("0.O", [&](User& user) {
        user.sees("Výběr odkazu");
        user.press("End Enter");
        user.answers("Návrat z URL: Lesy do ORVELA");
        // Changed while the window is open: the first launch has succeeded, and the one that OK
        // starts fails.
        launchSucceeds = false;
        user.click("OK");
        user.answers("Nepodařilo se spustit Internet Explorer");
        user.press("Alt+K");
    });
    EXPECT_EQ(launched.value(0), "http://www.lesy.example");

    // The new link was added at the end, so the last record is the one to delete, and the
    // delivered links must remain.
    menu("1.W", [](User& user) {
        user.sees("Přidání, editace a rušení URL");
        user.click("Poslední");
        user.press("Alt+Z Alt+U");
    });
    EXPECT_EQ(storedLinks(), delivered);
}

TEST_F(Info, DeletingTheOnlyLinkLeavesABlankOne)
{
    // Without the file the link typed below is the only one in the table.
    removeFile(folder.path("CISEL/URL.dbf"));
    menu("1.W", [](User& user) {
        user.sees("Přidání, editace a rušení URL");
        user.press("Alt+P");
        user.type("Lesy");
        user.press("Alt+Z Alt+U");
    });
    EXPECT_THAT(storedLinks(), ElementsAre("||"));
}

} // namespace
} // namespace orvela
