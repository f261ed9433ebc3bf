/*
 * Drives the yield editor by keys, boxes and lists as a user would, and compares what it stores
 * with prices worked out by hand. The fixture prepares a file with one stand; a test may replace
 * it through given, acts inside edit, and then looks at single records through stored or at the
 * whole file through readRecords. Ctrl+Tab leads from the list page to the stand and on to the
 * land items, so the steps of a test depend on the page reached before them.
 */
#include "datasets/yield_kinds.h"
#include "platform/files/safe_save.h"
#include "support/access_keys.h"
#include "valuation/editing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>

namespace orvela {
namespace {

class YieldEditing : public Editing {
protected:
    // A test that needs other records calls given again with the same file name before it calls
    // edit.
    YieldEditing() { given("u#Les^u_o_200_000.dbf", {forestRecord()}); }
};

TEST_F(YieldEditing, ATypedStandAndLandItemCarryTheHandWorkedPrices)
{
    edit([](User& user) {
        user.press("Ctrl+Tab");
        EXPECT_TRUE(user.reads("Sazba ČSH:"));
        // The 0 in p28 means no AVB, so the class 3 typed into bos last is the one that counts.
        // The box kcvyn checked below shows the price for a square metre: 133,800 / 10,000 =
        // 13.38.
        for (const auto& [box, text] : std::vector<std::pair<QString, QString>>{
                 {"p17", "10000"}, {"p25", "6000"}, {"p18", "60"}, {"p22", "9"}, {"p28", "0"}, {"bos", "3"}})
            enter(user, box, text);
        // The sample model gives spruce of class 3 at 60 years 133,800 Kč/ha.
        EXPECT_EQ(user.shown("kcvyn"), "13,3800");

        user.press("Ctrl+Tab");
        // Adds the second record while the land page is open, so the boxes that follow fill a land
        // item and leave the stand as it was.
        user.press("Alt+T");
        for (const auto& [box, text] : std::vector<std::pair<QString, QString>>{{"dr_p", "2"},
                                                                                {"parc_m2", "500"},
                                                                                {"p21_p21ch", "52901"},
                                                                                {"psd", "-20"},
                                                                                {"psd1", "5"},
                                                                                {"kopr", "0,5"}})
            enter(user, box, text);
    });

    // Read from the file after edit returns, so the figures compared are the stored ones and not
    // what the boxes show.
    const auto records = readRecords(*file);
    // The total of the stand, cena_p_v, is the sum of its two prices: 72,252 + 13,920 = 86,172.
    ASSERT_EQ(records.size(), 2U);
    // 133,800 x 0.6 ha x 0.9 = 72,252 Kč; 2.32 Kč/m2 x 6000 m2 = 13,920 Kč.
    EXPECT_EQ(std::tuple(records[0].kcs_ha_v, records[0].kcs_ha, records[0].cena_p, records[0].cena_p_v),
              std::tuple(133'800.0, 72'252.0, 13'920.0, 86'172.0));
    // The list's filter of incomplete records goes by this flag, so a record with all its boxes
    // filled must end with it set.
    EXPECT_TRUE(records[0].tf);
    // 7.85 Kč/m2 x (1 - 0.20 + 0.05) = 6.67; x 500 m2 = 3,335 Kč; x Kp 0.5 = 1,667.50 Kč.
    EXPECT_EQ(std::tuple(records[1].kcs_ha, records[1].cena_pu, records[1].cena_p_v, records[1].cena_p),
              std::tuple(7.85, 6.67, 3'335.0, 1'667.5));
    EXPECT_EQ(std::tuple(records[1].ki, records[1].xx, records[1].s55), std::tuple(1.0, 1.0, std::string()));
}

TEST_F(YieldEditing, LeavingTheManagementSetStoresItAndValuesNothing)
{
    // Showing a record from the quick grid values nothing, so its stale price stays until a box values it.
    Record stale = forestRecord();
    stale.parcela = "2";
    stale.kcs_ha_v = 1; // not what the model gives
    stale.kcs_ha = 1;
    stale.tf = false;
    // Two stale copies are needed: the first is valued by the change of the rotation, and the
    // second must still be stale when the register is opened on it.
    given("u#Les^u_o_200_000.dbf", {forestRecord(), stale, stale});
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        user.clickRow(1, "quick");
        // The whole stored record is copied and just hs is changed in the copy, so the comparison
        // also catches any other field that leaving the box might touch, the stale price among
        // them.
        Record expected = stored(1);
        ASSERT_EQ(expected.kcs_ha_v, 1);
        enter(user, "hs", "123");
        expected.hs = 123;
        EXPECT_EQ(stored(1), expected);

        enter(user, "obm", "110");
        EXPECT_NE(stored(1).kcs_ha_v, 1) << "the rotation values the record";

        user.clickRow(2, "quick");
        user.click("hs", Qt::RightButton);
        user.sees("Nabídka existujících HS");
        // Esc does not cancel here: it closes the register with the row under the cursor taken,
        // which is why the rotation and the price are expected to change.
        user.press("Down Esc");
        EXPECT_NE(stored(2).obm, stale.obm);
        EXPECT_NE(stored(2).kcs_ha_v, 1)
            << "a set from the register brings its rotation, and values the record";
    });
}

TEST_F(YieldEditing, TheListComesBackUnfilteredAndAfterLandItemsByLandKind)
{
    Record incomplete = forestRecord();
    incomplete.parcela = "7";
    incomplete.tf = false;
    // Marked complete, so that the filter has a single record of the three to show.
    Record field = landRecord(2);
    field.tf = true;
    Record complete = forestRecord();
    complete.tf = true;
    given("u#Les^u_o_200_000.dbf", {complete, field, incomplete});
    // Takes the first cell of each listed row, which makes the order of the list comparable as one
    // string of parcels.
    const auto parcels = [](const User& user) {
        QStringList all;
        for (const QString& row : user.listed("seznam"))
            all << row.section('|', 0, 0);
        return all.join(' ');
    };
    edit([&](User& user) {
        user.click("Chybné / neúplné záznamy");
        EXPECT_EQ(user.listed("seznam").size(), 1);
        user.press("Ctrl+Tab");
        user.click("SEZNAM - Identifikace");
        EXPECT_EQ(user.listed("seznam").size(), 3) << "the filter of incomplete records does not come back";

        // Sorting by parcel first shows that the order found on return comes from having been on
        // the land page, not from the option chosen before.
        user.click("Parcela");
        user.press("Ctrl+Tab Ctrl+Tab");
        user.click("SEZNAM - Identifikace");
        EXPECT_EQ(parcels(user).split(' ').front(), "2") << "land kinds in their order, the field first";
    });
}

TEST_F(YieldEditing, TheListCountsDeletedRecordsInBothCountsAndShowsNoSign)
{
    Record incomplete = forestRecord();
    incomplete.tf = false;
    Record complete = forestRecord();
    complete.tf = true;
    // Three records with two incomplete ones give 3/2. With the first of them deleted the counts
    // must stay so; dropping it from both would give 2/1.
    given("u#Les^u_o_200_000.dbf", {incomplete, incomplete, complete});
    const auto counts = [](const User& user) { return user.shown("recc") + '/' + user.shown("reccdel"); };
    // Accepts whichever of the three signs is on view, so the check holds for a complete, an
    // incomplete and a deleted record alike.
    const auto signs = [](const User& user) {
        return user.reads("Úplná věta") || user.reads("Neúplná věta") || user.reads("Zrušená věta");
    };
    edit([&](User& user) {
        EXPECT_EQ(counts(user), "3/2");
        user.press("Alt+R");
        EXPECT_EQ(counts(user), "3/2") << "the deleted record counts in both at once";
        user.click("SEZNAM - Identifikace");
        EXPECT_EQ(counts(user), "3/2") << "the deleted record still counts in both";
        user.press("Ctrl+Tab");
        EXPECT_TRUE(signs(user));
        user.click("SEZNAM - Identifikace");
        EXPECT_FALSE(signs(user)) << "no sign on the list page";
    });
}

TEST_F(YieldEditing, ItsPagesCheckAsTheYieldMethodSays)
{
    Record ash = forestRecord();
    ash.s55 = "57"; // of a group with three site classes
    Record field = landRecord(2);
    field.s55.clear();
    field.p21_p21ch = "52901";
    given("u#Les^u_o_200_000.dbf", {ash, field});
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        // The range leaves out 0 but takes in 100, so the second entry has to pass without a
        // message.
        enter(user, "zast", "0");
        user.answers("Zastoupení dřeviny musí být > 0 a <=100");
        enter(user, "zast", "100");

        // Without an AVB no class is derived, so the 4 typed next stays as typed and meets the
        // limit of 3 for this group.
        enter(user, "p28", "0");
        enter(user, "bos", "4");
        user.answers("Bonitní stupeň musí být v intervalu 1 až 3");
        EXPECT_NE(user.focused(), "bos") << "a bad class is only warned of";
        // The class is stored although it lies outside its range; the refused land kind below, by
        // contrast, holds the cursor in its box.
        EXPECT_EQ(std::pair(stored(0).bos, stored(0).t8), std::pair(4, false));

        user.press("Ctrl+Tab");
        enter(user, "dr_p", "10");
        user.answers("nesmí být kód = 10");
        EXPECT_EQ(user.focused(), "dr_p");
        enter(user, "dr_p", "2");
        EXPECT_EQ(stored(1).p21_p21ch, "52901") << "the refused kind keeps the price code";

        enter(user, "kcs_ha", "0");
        EXPECT_EQ(std::pair(stored(1).kcs_ha, stored(1).cena_p), std::pair(0.0, 0.0))
            << "a rate of 0 is taken";
        EXPECT_FALSE(user.reads("Koeficient (u nezast.pozemků):"));

        enter(user, "p21_p21ch", "QQQ");
        user.answers("Pravé Tlačítko Myši - nápověda");
        enter(user, "p21_p21ch", "52901");
    });
}

TEST_F(YieldEditing, RecomputingDerivesTheSiteClassFromAValidAvbFirst)
{
    const int avbs[] = {24, 0, 41}; // the last one from a file: no box takes it
    std::vector<Record> records;
    for (const int avb : avbs) {
        Record spruce = forestRecord();
        // The class depends on the age as well as on the AVB, so both age fields are set to 60,
        // the last year of the band that the expected class 4 comes from.
        spruce.p18 = spruce.veku = 60;
        spruce.p28 = avb;
        // Differs from the class 4 that an AVB of 24 gives, so a derived class cannot be mistaken
        // for the one already there.
        spruce.bos = 1;
        records.push_back(spruce);
    }
    given("u#Les^u_o_200_000.dbf", records);
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        for (int row = 0; row < 3; ++row) {
            // Row and record numbers agree in the quick grid, which the calls of stored below rely
            // on.
            user.clickRow(row, "quick");
            user.press("Alt+I");
        }
    });
    // Spruce up to 60 years with an AVB of 24 is of class 4, which the sample model values at 114,800 Kč/ha.
    EXPECT_EQ(std::tuple(stored(0).bos, stored(0).kcs_ha_v, stored(0).kcs_ha),
              std::tuple(4, 114'800.0, 114'800.0));
    // The price of class 1 proves that the record was valued all the same, with its class left
    // alone.
    EXPECT_EQ(std::pair(stored(1).bos, stored(1).kcs_ha_v), std::pair(1, 167'500.0))
        << "no AVB keeps the class";
    EXPECT_EQ(stored(2).bos, 1) << "nor does one out of range";
}

TEST_F(YieldEditing, OnlyDeletionWorksOnTheListPage)
{
    given("u#Les^u_o_200_000.dbf", {forestRecord(), forestRecord()});
    // Joins the enabled commands in a fixed order, so one comparison shows both what works and
    // what does not.
    const auto usable = [](const User& user) {
        QStringList enabled;
        for (const QString command : {"První", "Předchozí", "Další", "Poslední", "Přidat", "Přenést",
                                      "Zrušit", "Přepočti", "Konec"}) {
            if (user.widget(command).isEnabled())
                enabled << command;
        }
        return enabled.join(' ');
    };
    edit([&](User& user) {
        EXPECT_EQ(usable(user), "Zrušit Konec");
        // Pressed on the list page, where the commands other than deletion and closing are
        // disabled, these keys must change nothing. The count at the end depends on it: two
        // records less the one deleted by Alt+R leave one.
        user.press("Alt+T Alt+N Alt+D");
        user.press("Ctrl+Tab");
        EXPECT_EQ(usable(user), "První Předchozí Další Poslední Přidat Přenést Zrušit Přepočti Konec");
        user.click("SEZNAM - Identifikace");
        EXPECT_EQ(usable(user), "Zrušit Konec");
        user.press("Alt+R");
    });
    EXPECT_EQ(readRecords(*file).size(), 1U) << "nothing added, the first record deleted";
}

TEST_F(YieldEditing, PicksOfSpeciesAndPriceCodeMoveOnAndDeductionsOpenWhereTheyWereLeft)
{
    Record spruce = forestRecord();
    spruce.p28 = 0; // the class stays 3 whatever the species
    Record field = landRecord(2);
    // Differs from the code picked for kd below, so the test can tell whether the list opens on
    // the box's own code or on the last pick.
    field.kd1 = "1.1.2";
    given("u#Les^u_o_200_000.dbf", {spruce, field});
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        user.click("s55", Qt::RightButton);
        user.sees("Dřeviny");
        user.type("20");
        user.press("Enter");
        EXPECT_EQ(user.focused(), "p28") << "the cursor goes on";
        // The sample model gives pine of class 3 at 80 years 92,100 Kč/ha, here on 1 ha fully stocked.
        EXPECT_EQ(std::tuple(stored(0).s55, stored(0).kcs_ha_v, stored(0).kcs_ha),
                  std::tuple("20", 92'100.0, 92'100.0));

        user.press("Ctrl+Tab");
        user.click("p21_p21ch", Qt::RightButton);
        user.sees("Cenové kódy");
        user.type("52901");
        user.press("Enter");
        EXPECT_NE(user.focused(), "p21_p21ch");
        // The code 52901 carries 7.85 Kč/m2, so 7,850 is the price of 1,000 m2.
        EXPECT_EQ(std::tuple(stored(1).p21_p21ch, stored(1).cena_p), std::tuple("52901", 7'850.0));

        user.click("kd", Qt::RightButton);
        user.sees("Srážky a přirážky");
        // This pick leaves the list standing on 1.2, and the bare Enter for kd1 then takes the
        // same row in place of 1.1.2.
        user.type("1.2");
        user.press("Enter");
        user.click("kd1", Qt::RightButton);
        user.sees("Srážky a přirážky");
        user.press("Enter");
        EXPECT_EQ(stored(1).kd1, "1.2") << "the list opens where it was left, not on the box's code";

        user.click("kd2", Qt::RightButton);
        user.sees("Srážky a přirážky");
        user.press("Menu");
        user.sees("Srážky a přirážky z cen pozemků (ESC)");
        QStringList headings;
        // If the focus is not in a table, the headings stay empty and the comparison fails,
        // instead of a null view being used.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(QApplication::focusWidget())) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                headings << view->model()->headerData(column, Qt::Horizontal).toString().trimmed();
        }
        EXPECT_EQ(headings, (QStringList{"Kód", "Důvod úpravy ceny zemědělského pozemku", "srážka v %",
                                         "přirážka v %"}))
            << "captions, not the names of the fields";
        EXPECT_EQ(stored(1).kd2, "") << "nothing is written before the view closes";
        // One step down from 1.2, where the list was left, is 1.2.1, and closing the view with Esc
        // writes it into the box.
        user.press("Down Esc");
    });
    EXPECT_EQ(stored(1).kd2, "1.2.1");
}

TEST_F(YieldEditing, TheEditorNeedsAModel)
{
    workspace->saveConfig([](Settings& settings) { settings.czmodel.clear(); });
    restart();
    // Bytes and not records are compared, so a change anywhere in the file would show.
    const QByteArray before = readFile(file->path());
    menu("4.2.1", [](User& user) { user.answers("menu 1.9.1"); });
    EXPECT_EQ(readFile(file->path()), before);
}

TEST_F(YieldEditing, EnterAfterTheLastPercentageTypesOnInsteadOfAdding)
{
    given("u#Les^u_o_200_000.dbf", {forestRecord(), landRecord(2)});
    edit([&](User& user) {
        user.press("Ctrl+Tab Ctrl+Tab");
        enter(user, "psd2", "5");
        // Entering a value leaves the box, so it is clicked again to have Enter pressed from
        // inside it.
        user.click("psd2");
        user.press("Enter");
        EXPECT_NE(user.focused(), "Přidat");
        // Had the focus reached the button that adds records, these presses would have added one,
        // and the count below would be more than 2.
        user.press("Enter Enter");
    });
    EXPECT_EQ(readRecords(*file).size(), 2U) << "no blank record was added";
}

TEST_F(YieldEditing, EachSortOptionIsChosenByItsAccessKey)
{
    // Alt+P is also "První", which wins while it works on the list page: in the case editor, with records.
    const std::vector<std::pair<const char*, std::vector<Record>>> editors{
        {"u#Les^u_o_200_000.dbf", {forestRecord(), landRecord(2)}}, {"#Les.dbf", {}}};
    for (const auto& [name, records] : editors) {
        // The second editor starts with no records at all, so its sort options must answer to
        // their keys on an empty list too.
        given(name, records);
        edit([&](User& user) { expectEachOptionChosenByItsKey(user); });
    }
}

} // namespace
} // namespace orvela
