/*
 * Changes the settings through the dialogs of menu 1 and checks them where they are kept: in the
 * live workspace, in the saved files and, after restart(), in a workspace set up anew. The three
 * can differ on purpose, as a cancelled dialog or a failed save must change none of them. The
 * fixture's helpers type into the dialogs, add model files and read saved values.
 */
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "support/failing_disk.h"
#include "support/program.h"

namespace orvela {
namespace {

using testing::ElementsAre;

class Settings : public Program {
protected:
    // Builds a second Workspace on the same folder for each call, so the value comes from what was
    // saved and not from the live workspace.
    QString saved(const QString& name) const { return Workspace(folder.path()).variables.text(name); }

    // Fills the rows from the top, and an empty string leaves its row empty. Each row has a box
    // and a chooser button, hence two Tabs; afterwards the cursor is in the row below the last one
    // typed.
    static void typeFolders(User& user, const QStringList& rows)
    {
        user.sees("Zadejte adresáře");
        for (const QString& text : rows) {
            user.press("Del");
            user.type(text);
            user.press("Tab Tab");
        }
    }

    // Has the form of a script, so it can be given to menu directly as well as called from a
    // longer script.
    static void chooseFirstModel(User& user)
    {
        user.sees("Nastavení souboru modelu");
        user.press("Enter");
    }

    // Copies the delivered model under a new name. Names such as a.dbf sort before
    // u_o_200_000.dbf, which puts the copy first in the list, where chooseFirstModel takes it.
    void addModel(const QString& name) const
    {
        copyFile(workspace->pthv + "u_o_200_000.dbf", workspace->pthv + name);
    }
};

TEST_F(Settings, FoldersApplyOnOkAndAreOfferedAgainAfterARestart)
{
    menu("1.1", [&](User& user) {
        // The rows cover an empty folder, a full path, a name relative to the program's folder and
        // a path with backslashes. The last is saved as D:/Office/, with slashes and one added at
        // the end.
        typeFolders(user, {"", folder.path("Mé posudky"), "mapy", "D:\\Office"});
        user.press("Enter");
    });
    EXPECT_EQ(workspace->path, folder.path("Mé posudky/"));
    EXPECT_EQ(workspace->pth, folder.path("Mé posudky/"));
    EXPECT_EQ(saved("_xps"), folder.path("Mé posudky/"));
    EXPECT_EQ(saved("_xpe"), "D:/Office/");

    restart();
    menu("1.1", [&](User& user) {
        typeFolders(user, {"/a", "/b", "/c"});
        user.press("Esc");
    });
    // The restart brings path back to DATA/, and nothing of the cancelled /a, /b and /c is left.
    EXPECT_EQ(workspace->path, folder.path("DATA/"));
    EXPECT_EQ(workspace->ompath, folder.path("mapy/"));

    menu("1.1", [](User& user) {
        // With one row typed the cursor stands in the second, so a single Shift+Tab reaches the
        // chooser button of the first.
        typeFolders(user, {"/přepsáno"});
        user.press("Shift+Tab Enter"); // a cancelled chooser gives the row its saved value back
        user.sees("Vyberte zdrojový adresář");
        user.press("Esc");
        user.click("OK");
    });
    EXPECT_EQ(workspace->pth, folder.path("Mé posudky/"));

    menu("1.4", [](User& user) { user.answers("implicitní nastavení adresářů", "Ne"); });
    EXPECT_EQ(saved("_xpe"), "D:/Office/");
    menu("1.4", [](User& user) { user.answers("implicitní nastavení adresářů", "Ano"); });
    EXPECT_EQ(saved("_xpd"), folder.path("DATA/"));
    EXPECT_EQ(workspace->pth, folder.path("DATA/"));
    // The reset moves pth but not path, which keeps the folder of the last OK.
    EXPECT_EQ(workspace->path, folder.path("Mé posudky/"));
}

TEST_F(Settings, TheFontIsSavedAndReset)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "there the font dialog is the system's own, which a script can't work";
#endif
    // The type needs its namespace here because the fixture has the same name. Family and style
    // are set apart from the dialog, to show that changing only the size keeps both.
    workspace->saveFont([](orvela::Settings& settings) {
        settings.fontx = "Liberation Serif";
        settings.fontstylex = "B";
    });
    menu("1.2", [](User& user) {
        user.sees("Nastaveno písmo");
        user.press("Alt+A");
        user.sees("Vybrat písmo");
        user.press("Alt+V Ctrl+A 1 4 Enter"); // only the size
    });
    restart();
    menu("1.3", [](User& user) {
        user.sees("Nastaveno písmo");
        EXPECT_TRUE(user.reads("Liberation Serif"));
        // Alt+N declines the reset, so the size of 14 and the style B must survive; Enter in the
        // next dialog accepts it.
        user.press("Alt+N");
    });
    EXPECT_EQ(workspace->brw().font.pointSize(), 14);
    EXPECT_EQ(saved("_fontstylex"), "B");

    menu("1.3", [](User& user) {
        user.sees("Nastaveno písmo");
        user.press("Enter");
    });
    EXPECT_EQ(workspace->brw().font.pointSize(), 10);
    EXPECT_EQ(saved("_fontx"), "TmsRoman");
}

TEST_F(Settings, LinesPerPageChangeOnlyForTickedOrientations)
{
    // The steps build on each other, as the workspace is kept. Space ticks portrait and Alt+K
    // landscape. Alt+S restores the defaults of the ticked ones only: alone it leaves 60 and 50,
    // with portrait ticked it gives 63 and 50, then with landscape 63 and 35.
    const struct {
        const char* keys;
        int portrait, landscape;
    } steps[] = {
        {"Alt+K Tab 5 0 Enter", 60, 50}, {"Space Tab 7 0 Tab Esc", 60, 50}, {"Alt+S", 60, 50},
        {"Space Alt+S", 63, 50},         {"Alt+K Alt+S", 63, 35},
    };
    for (const auto& step : steps) {
        menu("1.5", [&](User& user) {
            user.sees("Nastavení počtu řádek");
            user.press(step.keys);
        });
        // The names differ by one letter: rows is the portrait count and row the landscape one.
        EXPECT_EQ(workspace->rows, step.portrait) << step.keys;
        EXPECT_EQ(workspace->row, step.landscape) << step.keys;
    }
}

TEST_F(Settings, ADialogWithoutACloseBoxTakesAClosingAsEsc)
{
    const int before = workspace->row;
    menu("1.5", [&](User& user) {
        user.sees("Nastavení počtu řádek");
        EXPECT_FALSE(user.window().windowFlags().testFlag(Qt::WindowCloseButtonHint));
        user.press("Alt+K Tab 5 0");
        user.act([&] { user.window().close(); }); // as Alt+F4, or a close box that a window manager draws
    });
    EXPECT_EQ(workspace->row, before);
}

TEST_F(Settings, AYieldModelIsChosenOrErasedInItsFolderOnly)
{
    addModel("a.dbf");
    addModel("b.dbf");
    const QString before = saved("__czmodel");
    menu("1.9.1", [](User& user) {
        user.sees("Nastavení souboru modelu");
        user.press("Alt+M");
        user.answers("Opravdu chcete zrušit model: a.dbf ?", "Ano");
        EXPECT_THAT(user.listed(), ElementsAre("b.dbf", "u_o_200_000.dbf"));
        user.press("Esc");
    });
    // Erasing removes the file but leaves the saved choice as it was, since the dialog was left
    // with Esc.
    EXPECT_FALSE(fileExists(workspace->pthv + "a.dbf"));
    EXPECT_EQ(saved("__czmodel"), before);

    // With a.dbf gone, b.dbf is the first in the list.
    menu("1.9.1", chooseFirstModel);
    EXPECT_EQ(saved("__czmodel"), "b.dbf");
}

TEST_F(Settings, AFailedSaveIsReportedAndChangesNothing)
{
    addModel("a.dbf");
    const QByteArray config = readFile(folder.path("CISEL/config.mem"));
    // Saves fail from here to the end of the test, so the model had to be added before it.
    const FailingDisk disk;
    menu("1.9.1", [](User& user) {
        chooseFirstModel(user);
        user.answers("config.mem");
    });
    menu("1.1", [](User& user) {
        typeFolders(user, {"/a", "/b"});
        user.press("Enter");
        user.answers("pth.mem");
    });
    EXPECT_EQ(readFile(folder.path("CISEL/config.mem")), config);
    // The memory must agree with the untouched file: neither the model nor the folders may be
    // taken over when their save fails.
    EXPECT_NE(workspace->settings.czmodel, "a.dbf");
    EXPECT_FALSE(workspace->settings.xpd);
    EXPECT_EQ(workspace->path, folder.path("DATA/"));
}

TEST_F(Settings, DamagedFilesGiveOneMessageAndTheConstantsAreNotOverwritten)
{
    // The decimal comma makes this invalid JSON.
    saveFile(folder.path("CISEL/config.mem"), "{\"__czkp\": 0,005}");
    saveFile(folder.path("CISEL/font.mem"), "junk");
    restart();
    // At the start only the font file is reported; the message about config.mem comes when a
    // chosen model is to be saved in it.
    drive([](User& user) { user.answers("font.mem"); });
    menu("1.9.1", [](User& user) {
        chooseFirstModel(user);
        user.answers("config.mem je poškozen a nebude přepsán");
    });
    EXPECT_EQ(readFile(folder.path("CISEL/config.mem")), "{\"__czkp\": 0,005}");
}

} // namespace
} // namespace orvela
