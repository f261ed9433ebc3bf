/*
 * Works the registers of owners, management sets and cadastral areas through their forms, and the
 * restore from the backup folder through its menu. A scripted user edits in a form, and the tests
 * then read the register files in pthc and compare them with their backups in ptheusr. The restore
 * tests go the other way: they prepare files in ptheusr, run the command and check what reached
 * pthc.
 */
#include "cases.h"
#include "datasets/registers/owner_register.h"
#include "platform/tables/table.h"

namespace orvela {
namespace {

using testing::ElementsAre;

class Registers : public Cases {
protected:
    QStringList stored(const QString& file, const QString& field) const
    {
        // Reads from disk at each call, so it also shows what a form has saved while it is still
        // open.
        const Table table = Table::read(workspace->pthc + file);
        QStringList texts;
        for (int row = 0; row < table.count(); ++row)
            texts << table[row].text(field);
        return texts;
    }

    bool isBackedUp(const QString& file) const
    {
        return readFile(workspace->pthc + file) == readFile(workspace->ptheusr + file);
    }

    void addOwners() const
    {
        // By ico the order is Hora, Chalupa, Čermák; by name it is Čermák, Hora, Chalupa, since
        // Czech sorts Ch after H. A list in the wrong order therefore shows.
        addOwner(*workspace, {.ico = "2", .nazev = "Chalupa"});
        addOwner(*workspace, {.ico = "3", .nazev = "Čermák"});
        addOwner(*workspace, {.ico = "1", .nazev = "Hora"});
    }

    /// Restores from the backup folder, typed without its closing separator.
    void restore(const QString& message) const
    {
        menu("3.4", [&](User& user) {
            user.sees("Zadání adresáře pro majitele a katastry");
            user.type(workspace->ptheusr.chopped(1));
            user.press("Enter");
            user.answers(message);
        });
    }
};

TEST_F(Registers, OwnersAreListedEditedAndRemoved)
{
    addOwners();
    // Without the index file the form must still list the owners in order.
    removeFile(workspace->pthc + "majitele.cdx");
    menu("2.1", [&](User& user) {
        user.sees("Registr majitelů");
        EXPECT_THAT(user.listed(), ElementsAre("Čermák", "Hora", "Chalupa"));
        user.press("Tab Tab");
        // Overwrites Čermák, the first by name. The record keeps its place in the file, after
        // Chalupa.
        user.type("Zeman");
        user.click("Přepni");
        EXPECT_THAT(user.listed(), ElementsAre("1", "2", "3"));
        // By ico the first owner is Hora, which is the one removed.
        user.press("Home Alt+Z Alt+E");
        EXPECT_THAT(user.listed(), ElementsAre("Chalupa", "Zeman"));
        EXPECT_EQ(user.shown("recc"), "3");
        user.click("OK / Vyber");
    });
    EXPECT_THAT(stored("majitele.dbf", "nazev"), ElementsAre("Chalupa", "Zeman"));
    EXPECT_TRUE(isBackedUp("majitele.dbf"));
}

TEST_F(Registers, TheOwnerOnWhichTheFormClosesIsReturned)
{
    addOwners();
    // The form opens on Čermák, ico 3, and Down leads to Hora, ico 1. All cases run in order on
    // one register, so those that remove owners come last; three removals are enough to empty even
    // the full list, and the result is then an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"Alt+O", "3"}, {"Down Enter", "1"}, {"Alt+Z Alt+O", "2"}, {"Alt+Z Alt+Z Alt+Z Alt+O", ""}};
    for (const auto& [keys, ico] : cases) {
        drive([&] { EXPECT_EQ(majitele(*workspace), ico) << keys; },
              [&](User& user) {
                  user.sees("Registr majitelů");
                  user.press(keys);
              });
    }
}

TEST_F(Registers, ManagementSetsAreAddedAndRemovedAtOnce)
{
    const QStringList delivered = stored("hs.dbf", "nazev");
    menu("2.2", [&](User& user) {
        user.sees("Hospodářské soubory");
        user.press("Down Alt+Z");
        // Read before the form is closed: the removal is already in the file, and the next set has
        // become the current one.
        EXPECT_EQ(stored("hs.dbf", "nazev").size(), delivered.size() - 1);
        EXPECT_EQ(user.shown("nazev"), delivered[2]);
        user.press("Alt+P");
        user.fill({"7", "Bory", "120", "bo"});
        user.press("Tab Tab Tab");
        // The number is padded to four places in the list; the typed "bo" is stored in capitals.
        EXPECT_EQ(user.listed().last(), "   7 - Bory");
        user.click("Konec");
    });
    EXPECT_FALSE(stored("hs.dbf", "nazev").contains(delivered[1]));
    EXPECT_EQ(stored("hs.dbf", "pt").last(), "BO");
    EXPECT_TRUE(isBackedUp("hs.dbf"));
}

TEST_F(Registers, CadastralAreasComeFromTheNationalList)
{
    menu("2.3", [&](User& user) {
        user.sees("Katastry, okresy a obce");
        // Enter takes the second area, Adamov. Up and the button then take Abertamy, and the
        // double click takes it again, so an area may be kept twice.
        user.press("Tab Down Enter");
        EXPECT_FALSE(user.widget("Zrušit").isEnabled());
        user.press("Up");
        user.click("Přenést");
        user.doubleClickRow(0, "national");
        EXPECT_THAT(user.listed("kept"), ElementsAre("Abertamy", "Abertamy", "Adamov"));
        user.clickRow(0, "kept");
        EXPECT_FALSE(user.widget("Přenést").isEnabled());
        user.press("Alt+Z Alt+K");
    });
    // The file holds the areas in the order they were taken, Adamov first, while the form lists
    // them by name.
    EXPECT_THAT(stored("katastr.dbf", "katastr"), ElementsAre("Adamov", "Abertamy"));
    EXPECT_THAT(stored("katastr.dbf", "obec"), ElementsAre("60004", "60001"));
    EXPECT_THAT(stored("katastr.dbf", "okres"), ElementsAre("600041", "600016"));
    EXPECT_TRUE(isBackedUp("katastr.dbf"));
}

TEST_F(Registers, TheRestoreAddsOrReplacesAndBringsBackALostRegister)
{
    addOwner(*workspace, {.nazev = "Hora"});
    for (const char* file : {"majitele.dbf", "katastr.dbf"})
        copyFile(workspace->pthc + file, workspace->ptheusr + file);
    const Table sets = Table::read(workspace->pthc + "hs.dbf");
    // The backup's name is in capitals, and the restore must find it all the same.
    sets.copyRows({3}).saveAs(workspace->ptheusr + "HS.DBF");
    Table::read(workspace->pthc + "quick.def").copyRows({0}).saveAs(workspace->ptheusr + "quick.def");
    removeFile(workspace->pthc + "katastr.dbf");

    restore("Kopirování ukončeno");

    // Owners are added to those present, even an equal one, while the management sets and
    // quick.def are replaced by the single record of their backup.
    EXPECT_THAT(stored("majitele.dbf", "nazev"), ElementsAre("Hora", "Hora"));
    EXPECT_THAT(stored("hs.dbf", "nazev"), ElementsAre(sets[3].text("nazev")));
    EXPECT_EQ(stored("quick.def", "pole").size(), 1);
    EXPECT_TRUE(fileExists(workspace->pthc + "katastr.dbf"));
}

TEST_F(Registers, ABadBackupChangesNothing)
{
    restore("není žádný soubor zálohy");

    addOwner(*workspace, {.nazev = "Hora"});
    copyFile(workspace->pthc + "majitele.dbf", workspace->ptheusr + "majitele.dbf");
    const QByteArray sets = readFile(workspace->pthc + "hs.dbf");
    // One bad file is cut in half, the other is a whole table with another register's fields.
    for (const QByteArray& bad : {sets.left(sets.size() / 2), readFile(workspace->pthc + "katastr.dbf")}) {
        saveFile(workspace->ptheusr + "hs.dbf", bad);
        restore("hs.dbf");
        EXPECT_TRUE(readFile(workspace->pthc + "hs.dbf") == sets);
        // The owners' backup is good, yet a second Hora must not appear: one bad file stops the
        // restore of the others too.
        EXPECT_THAT(stored("majitele.dbf", "nazev"), ElementsAre("Hora"));
    }
}

} // namespace
} // namespace orvela
