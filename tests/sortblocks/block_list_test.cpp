/*
 * Works the list and detail pages of the block editor and checks the records that end up in the
 * file. A test writes its records with given(), works them in a script passed to edit() and reads
 * them back with stored(). Inside a script, stored() shows what the editor has written so far,
 * with the records marked deleted; after edit() it shows what is left once the editor is closed.
 * The last test needs no editor and checks the bar lengths of the chart directly.
 */
#include "block_editing.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "sortblocks/block_rules.h"

#include <QDir>
#include <QLineEdit>

namespace orvela {
namespace {

using testing::ElementsAre;

/// Three stands: in entry order compartments 2, 1, 3; by species spruce, pine, beech.
std::vector<BlockRecord> threeStands()
{
    // The three differ from the spruce record only in compartment, species and age, so entry order
    // and compartment order can be told apart.
    std::vector<BlockRecord> records;
    for (const auto& [x40, s55, veku] :
         {std::tuple("2", " 1", 50), std::tuple("1", "21", 90), std::tuple("3", "50", 70)}) {
        BlockRecord record = spruceBlockRecord();
        record.x40 = x40;
        record.s55 = s55;
        record.veku = veku;
        records.push_back(record);
    }
    records[2].tv = false; // counted when the editor opens, not on the list
    return records;
}

// Takes the second '|' field of each row in the order shown: a row "a|2|b" gives "2".
QStringList compartments(const User& user)
{
    QStringList shown;
    for (const QString& row : user.listed("seznam"))
        shown << row.section('|', 1, 1);
    return shown;
}

TEST_F(BlockEditing, TheListOrdersCountsTakesTypingAndMarksRecordsForDeletion)
{
    given(threeStands());
    edit([&](User& user) {
        // Both counters include the third record although its tv is false.
        EXPECT_EQ(std::pair(user.shown("reccp"), user.shown("reccs")), std::pair(QString("3"), QString("3")));
        user.click("Kód dřeviny");
        EXPECT_EQ(compartments(user), QStringList({"2", "1", "3"}));
        user.click("Prostorové rozdělení lesa");
        EXPECT_EQ(compartments(user), QStringList({"1", "2", "3"}));
        user.press("Alt+D"); // from the first record entered, which stands second
        // The test data sets no sum, so a positive one can only come from the editor.
        EXPECT_GT(stored().at(2).sum, 0)
            << "the next record in this order is the third, which a move sortiments";
        user.press("Alt+P");

        // A species typed into the list is not checked, but the record is sortimented by it at once: the
        // sample row BO3 of 30 cm gives 9 per mille of assortment 1, priced 3060 Kč for pine.
        user.click("Pořadí zápisu vět");
        // The species is the last column but one: End goes to the last and Left one back.
        user.press("End Left");
        user.type("21");
        user.press("Enter");
        // 9 per mille of the 200 m3 are 1.8 m3.
        EXPECT_EQ(std::tuple(stored().at(0).s55, stored().at(0).m_i, stored().at(0).c_i),
                  std::tuple(std::string("21"), 1.8, 3060.0));

        // Its first column marks a record for deletion, as "Zrušit" does.
        user.clickRow(2, "seznam");
        user.press("Alt+P Alt+R");
        // Going back to the list page refreshes it: the marked records drop out of the rows and of
        // both counters.
        user.click("SEZNAM - Identifikace");
        EXPECT_EQ(std::pair(user.shown("reccp"), user.shown("reccs")), std::pair(QString("1"), QString("1")));
        EXPECT_EQ(compartments(user), QStringList({"1"}));
    });
    ASSERT_EQ(stored().size(), 1U) << "the records marked deleted are gone after Konec";
    EXPECT_EQ(stored().front().x40, "1");
}

TEST_F(BlockEditing, NewRecordsStartEmptyOrWithTheStandOfTheCurrentOne)
{
    // The two fields set here tell the kinds of new record apart: an empty one takes over ico, and
    // a copied stand takes over m_z too.
    BlockRecord first = spruceBlockRecord();
    first.ico = "00123";
    first.m_z = "6";
    given({first});
    edit([&](User& user) {
        user.press("Ctrl+Tab Alt+T");
        EXPECT_TRUE(user.reads("NESORTIMENTOVATELNÉ"));
        EXPECT_EQ(user.shown("hmotbk"), "0,00");
        EXPECT_EQ(user.shown("sum"), "");
        // Alt+P returns to the filled record first, since Alt+N copies the stand of the current
        // one and would otherwise copy the empty record just made.
        user.press("Alt+P Alt+N");
        EXPECT_FALSE(static_cast<QLineEdit&>(user.widget("celk")).isReadOnly()) << "its volume is typed";
    });
    const auto records = stored();
    ASSERT_EQ(records.size(), 3U);
    // The empty record keeps dr_p and ico but has the species code "00", no volume and ts false,
    // which is why the page calls it unfit for sortimenting.
    EXPECT_EQ(std::tuple(records[1].dr_p, records[1].ico, records[1].s55, records[1].celk, records[1].ts),
              std::tuple(10, std::string("00123"), std::string("00"), 0.0, false));
    // The copy keeps what describes the stand, such as compartment, area, quality and diameter
    // class. Species, volume and species area start empty, because they belong to the single
    // record.
    EXPECT_EQ(
        std::tuple(records[2].x40, records[2].p17, records[2].kval, records[2].vyc, records[2].m_z,
                   records[2].s55, records[2].celk, records[2].p25),
        std::tuple(first.x40, first.p17, 3, std::string("29"), std::string("6"), std::string(), 0.0, 0.0));
    EXPECT_EQ(records[2].I, records[0].I) << "with the names of the assortments";
}

TEST_F(BlockEditing, ListsOpenByTheMenuKeyOnlyAndAPickedSpeciesIsSortimentedAtOnce)
{
    // Two equal records, of which the script changes and checks the first.
    given({spruceBlockRecord(), spruceBlockRecord()});
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        user.click("s55");
        user.press("F2");
        EXPECT_EQ(user.focused(), "s55") << "F2 opens nothing";
        user.press("Menu");
        user.sees("Dřeviny");
        user.type("21");
        user.press("Enter");
        // 3060 is the price of assortment 1 for pine, so the record was priced again as soon as
        // the species was picked.
        EXPECT_EQ(std::pair(stored().at(0).s55, stored().at(0).c_i), std::pair(std::string("21"), 3060.0));

        user.click("kval");
        user.press("Menu");
        user.sees("Kvalita porostu");
        EXPECT_TRUE(user.reads("KATEGORIZACE KVALITY DLE SEBUNA"));
        user.click("Ukončení");

        // The method is taken from the row on which its view is left, and sortiments nothing.
        user.click("Vstup dat  ");
        user.click("m_z");
        user.press("Menu");
        user.sees("Metoda zjištění zásoby");
        // Esc does not cancel here: End goes to the last method, and leaving the view on it stores
        // its number 9.
        user.press("End Esc");
        EXPECT_EQ(stored().at(0).m_z, "9");
        EXPECT_EQ(user.shown("metoda"), "Růstové tabulky");

        // The quick grid hides at the right mouse button, until the page is entered again.
        const auto quickShown = [&user] { return user.window().findChild<QWidget*>("quick")->isVisible(); };
        user.clickRow(1, "quick", Qt::RightButton);
        EXPECT_FALSE(quickShown());
        user.click("SEZNAM - Identifikace");
        user.click("Detail - Sortimentace");
        EXPECT_TRUE(quickShown());
    });
}

TEST_F(BlockEditing, TheStatusTextsFollowWhatTheUserDidLast)
{
    BlockRecord growthTables = spruceBlockRecord();
    // With tv false and method 9, the message depends on the last action: entering the page shows
    // it, and a record command takes it away though the record is the same.
    growthTables.tv = false;
    growthTables.m_z = "9";
    given({growthTables});
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        EXPECT_TRUE(user.reads("NESORTIMENTOVÁNO")) << "the tab asks for the growth tables' flag";
        EXPECT_EQ(user.shown("zdroj"), "(Datový zdroj z RT)");
        user.press("Alt+P");
        EXPECT_FALSE(user.reads("NESORTIMENTOVÁNO")) << "a record command takes the method 9";
        // The source text follows the box left last. Quality switches it to the line for volume
        // and diameter, and age switches it back.
        enter(user, "kval", "2");
        EXPECT_EQ(user.shown("zdroj"), "Hmota sk. a d1,3 z RT :");
        enter(user, "veku", "85");
        EXPECT_EQ(user.shown("zdroj"), "(Datový zdroj z RT)");
    });
}

TEST_F(BlockEditing, TheCopyKeepsTheOrderTheIndexAndThePlanButNotTheDeletedRecords)
{
    // The plan header is given as well, so that the copy can be checked for it.
    given(threeStands(), {.lhc = "LHC Křtiny", .rokp = 2020});
    const QString copy = workspace->path + "S_KOPIE";
    // Types the path with the separators of the platform, as a user would, and confirms it. What
    // follows, a copy or a refusal, is left to the caller.
    const auto copyAs = [](User& user, const QString& path) {
        user.click("Kopie dat");
        user.sees("Jméno kopie");
        user.type(QDir::toNativeSeparators(path));
        user.press("Enter");
    };
    edit([&](User& user) {
        user.click("Kód dřeviny");
        // In species order the codes run " 1", "21", "50", so the last record, reached by Alt+S,
        // is the beech that Alt+R marks deleted.
        user.press("Alt+S Alt+R"); // beech
        user.press("Ctrl+Tab");
        copyAs(user, copy);
        // Read after the deletion and the first copy, so that the comparison below covers only the
        // attempt to copy the file onto itself.
        const QByteArray own = readFile(file->path());
        copyAs(user, file->path());
        user.answers("kopii do něj nelze zapsat");
        EXPECT_EQ(readFile(file->path()), own) << "the editor's own file stays as it was";
        // The dot before the extension is allowed, but the one inside the name is refused.
        copyAs(user, workspace->path + "S_A.B.DBF");
        user.answers("nesmí obsahovat tečku");
    });

    // The name was typed without an extension; the copy has .DBF and its index .CDX.
    const DataSetFile copied(*workspace, ownBlocks, "S_KOPIE.DBF");
    const OpenBlock block = opensrtForReading(*workspace, copied);
    // Three records less the one marked deleted: the copy leaves it out, while the editor's own
    // file still holds it at that moment.
    ASSERT_EQ(block.table.count(), 2);
    EXPECT_EQ(std::pair(block.read(0).s55, block.read(1).s55),
              std::pair(std::string(" 1"), std::string("21")));
    EXPECT_EQ(block.header.lhc, "LHC Křtiny");
    EXPECT_TRUE(fileExists(workspace->path + "S_KOPIE.CDX"));
    // The index file must be tied to the table too, so its tag is looked for through the table.
    EXPECT_TRUE(Table::read(copied.path()).findTag("porost").has_value());
}

TEST_F(BlockEditing, AMissingShareTableIsNamedBeforeTheEditorOpens)
{
    given({spruceBlockRecord()});
    // Set only in the live workspace, to a table that the folder does not have.
    workspace->filpod = "P_CHYBI.dbf";
    const QByteArray before = readFile(file->path());
    // Calls menu directly, because edit() waits for the editor to open and here a message comes in
    // its place.
    menu("4.S.1", [](User& user) {
        user.sees("Otevírání souboru sortimentačního bloku");
        user.press("Down Enter");
        user.answers("P_CHYBI");
    });
    // The failure comes before anything is written, so the block stays the same byte for byte.
    EXPECT_EQ(readFile(file->path()), before);
}

TEST(BlockChart, BarsShowTheSharesOfTheWholeVolumeAndFillTheScaleWhenTheRowDoesNot)
{
    BlockRecord fuel;
    fuel.celk = 200;
    fuel.m_vi = 200;
    // The last assortment holds all 200 of the 200 m3 and so gets the whole scale of 245; the
    // first holds nothing and gets 0.
    EXPECT_EQ(barLengths(fuel).back(), 245);
    EXPECT_EQ(barLengths(fuel).front(), 0);

    BlockRecord short10;
    short10.celk = 100;
    short10.m_i = 49.5; // a row of 990 per mille
    short10.m_vi = 49.5;
    // By volume alone each bar would be 0.495 of 245, about 121, and both together about 242. The
    // lengths must still add up to 245.
    EXPECT_EQ(barLengths(short10).front() + barLengths(short10).back(), 245);

    // An unfilled record has no volume to take shares of, and its first bar then has the fixed
    // length 4.
    EXPECT_EQ(barLengths(BlockRecord()).front(), 4) << "empty";
}

} // namespace
} // namespace orvela
