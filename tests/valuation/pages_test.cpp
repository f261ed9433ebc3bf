#include "editing.h"

#include <QDate>

// The expected prices are worked out by hand from the tables of the regulation.

namespace orvela {
namespace {

using Pages = Editing;

TEST_F(Pages, ForestStandIsTypedInReadingOrderAndCarriedOverToItsNextSpecies)
{
    given("#Les.dbf", {});
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        EXPECT_EQ(user.focused(), "Přidat");
        user.press("Enter");
        const std::pair<QString, QString> boxes[] = {
            {"katastr", "Křtiny"}, {"lv", "12"},    {"parcela", "101"}, {"podlomeni", "2"},
            {"dil", "a"},          {"cast", ""},    {"kn", "KN"},       {"parc_m2", "25000"},
            {"x40", "7"},          {"x41", "B"},    {"y39", "1"},       {"x411", "1"},
            {"vb", "500"},         {"pravni", "V"}, {"p17", "10000"},   {"p25", ""},
            {"zast", "60"},        {"p18", "4"},    {"p22", "9"},       {"p21_p21ch", "4s1"},
            {"hs", "451"},         {"obm", "100"},  {"s55", "sm"},      {"p28", ""},
            {"bos", "3"},          {"kd", "1.3"},   {"psd", "20"},      {"kd1", ""},
            {"psd1", ""},          {"kd2", "2.1"},  {"psd2", "10"},     {"kp", "1.1"},
            {"psp", "-20"},        {"kp1", ""},     {"psp1", "5"},      {"kp2", ""},
            {"psp2", ""},
        };
        for (const auto& [box, text] : boxes) {
            EXPECT_EQ(user.focused(), box);
            user.type(text);
            user.press("Enter");
        }
        // Land: 5.55 Kč × 0.7 × 6000 m2. Stand: 117,600 Kč/ha × 0.6 ha × 0.9 × Kv 0.52 × 0.85.
        const Record spruce = stored();
        EXPECT_EQ(std::tuple(spruce.cena_p, spruce.kcs_ha, spruce.cena_p_v), std::tuple(23310, 28069, 51379));
        EXPECT_EQ(std::tuple(spruce.katastr, spruce.pravni, spruce.s55, spruce.p21_p21ch),
                  std::tuple("Křtiny", "V", " 1", "4S1"));
        EXPECT_TRUE(spruce.t1 && spruce.t2 && spruce.t3 && spruce.t4 && spruce.t5 && spruce.t6 && spruce.t7 &&
                    spruce.t8);
        EXPECT_EQ(user.shown("total"), "51 379,00");
        EXPECT_EQ(user.shown("prcd") + '/' + user.shown("prcp"), "30/-15");
        EXPECT_TRUE(user.reads("Úplná věta"));

        user.press("Alt+N");
        EXPECT_EQ(user.focused(), "katastr");
        tabTo(user, "p25");
        user.fill({"4000"});
        tabTo(user, "s55");
        user.fill({"bk", "", "2"});
    });
    // The land keeps its deductions, the stand doesn't: 223,200 Kč/ha × 0.4 ha × 0.9 × 0.52.
    const Record beech = stored(1);
    EXPECT_EQ(std::tuple(beech.parcela, beech.zast, beech.vb), std::tuple("101", 40, 0));
    EXPECT_EQ(std::tuple(beech.cena_p, beech.kcs_ha), std::tuple(15540, 41783));
    EXPECT_EQ(stored(0).cena_p_v, 51379);
}

TEST_F(Pages, TheSignOfCompletenessAppearsWithTheFirstDetailPageAndStaysOnTheList)
{
    given("#Les.dbf", {forestRecord()});
    edit([&](User& user) {
        EXPECT_FALSE(user.reads("Úplná věta") || user.reads("Neúplná věta"))
            << "hidden when the editor opens";
        user.click("Detail - LESNÍ");
        const bool complete = user.reads("Úplná věta");
        EXPECT_NE(complete, user.reads("Neúplná věta"));
        user.click("SEZNAM - Identifikace");
        EXPECT_TRUE(user.reads(complete ? "Úplná věta" : "Neúplná věta")) << "the list leaves it as it was";
    });
}

TEST_F(Pages, LandItemsArePricedFromTheirCodes)
{
    given("#Les.dbf", {forestRecord()});
    edit([&](User& user) {
        user.click("Detail - NELESNÍ");
        user.press("Alt+T");
        tabTo(user, "dr_p");
        user.fill({"2", "2000", "00501"});
        EXPECT_EQ(user.shown("total"), "16 000,00"); // 8 Kč, with no coefficient touched
        user.fill({"", "", "3,33", "", "", "", "", "-10"});
        EXPECT_EQ(user.shown("total"), "6 000,00"); // from 2.997 rounded to 3.00

        user.press("Alt+T");
        tabTo(user, "dr_p");
        user.fill({"13", "1000", "d2", "", "", "", "", "1,1", "0,8", "1,5", "1", "-10", "2.1", "20"});
        EXPECT_EQ(user.shown("cena_pu1") + '/' + user.shown("prcd"), "405,00/20");
    });
    // 300 Kč × 1.5 × 0.9 × 1.2 = 486 Kč, and then Ki 1.1 and Kp 0.8.
    const Record plot = stored(2);
    EXPECT_EQ(std::tuple(plot.cena_pu, plot.cena_p_v, plot.cena_p, plot.p25),
              std::tuple(486, 486000, 427680, 1000));
    EXPECT_EQ(plot.ico, "12345678");
}

TEST_F(Pages, NonForestStandIsPricedWithItsLand)
{
    given("$Park.dbf", {});
    edit([&](User& user) {
        user.click("Detail - NELESNÍ POROST");
        user.press("Alt+T");
        tabTo(user, "dr_p");
        user.fill({"5", "1000"});
        tabTo(user, "p25");
        user.fill({"200", "", "45", "jd", "", "2", "0,9", "1,5", "2", "", "00501", "", "", "", "0,8"});
        EXPECT_EQ(user.shown("total"), "21 704,00");
    });
    // Land: 8 Kč × 1000 m2 × Kp 0.8. Fir: 27.25 Kč × 200 m2 × 0.9 × 1.5 × 2 × K5 1 × 1.3 × Kp 0.8 =
    // 15,303.60.
    const Record park = stored();
    EXPECT_EQ(std::tuple(park.cena_p, park.z_au, park.kcs_ha_v, park.k5), std::tuple(6400, 27.25, 15304, 1));
    EXPECT_TRUE(park.tf);
}

TEST_F(Pages, SimplifiedStandTakesThePlanAgeOnRequestAndKeepsItsPriceWhenBrowsed)
{
    given("§Maly.dbf", {}, {.rokp = QDate::currentDate().year() - 3});
    edit([&](User& user) {
        user.click("Detail - ZJEDNODUŠENĚ");
        user.press("Alt+T");
        tabTo(user, "p17");
        user.fill({"5000", "5000", "", "39"});
        user.answers("úpravu věku", "Ne");
        EXPECT_EQ(user.shown("veku"), "39");
        user.press("Shift+Tab Tab");
        user.answers("úpravu věku", "Ano");
        user.fill({"8", "5K", "1", "", "2", "", "25"});
        user.press("Alt+P Alt+I Ctrl+Tab Alt+S");
    });
    // Land: 4.24 Kč × 0.75 × 5000 m2. Spruce of 41 to 60 years: 18.40 Kč × 5000 m2 × 0.8.
    const Record stand = stored();
    EXPECT_EQ(std::tuple(stand.veku, stand.cena_pu, stand.cena_p, stand.kcs_ha, stand.cena_p_v),
              std::tuple(42, 3.18, 15900, 73600, 89500));
}

TEST_F(Pages, SpeciesDecidesClassPriceAndCompleteness)
{
    Record young = forestRecord();
    young.s55 = "50";
    young.p18 = young.veku = 5;
    given("#Les.dbf", {young});
    edit([&](User& user) {
        user.press("Enter");
        enter(user, "s55", "SM");
        EXPECT_EQ(stored().kcs_ha, 65415); // 124,600 Kč × Kv 0.525
        user.press("Tab");
        EXPECT_EQ(user.focused(), "kd") << "the site index locks the class";

        for (const QString unknown : {"38", "QQ"}) {
            enter(user, "s55", unknown);
            user.answers("Neexistujicí kód");
            user.press("Tab");
            EXPECT_EQ(std::tuple(stored().tf, stored().cena_p_v), std::tuple(false, 23200))
                << unknown.toStdString();
            EXPECT_TRUE(user.reads("Neúplná věta"));
        }
        enter(user, "s55", "SM");
        enter(user, "s55", "00");
        EXPECT_EQ(stored().kcs_ha, 0);
    });
}

TEST_F(Pages, PassingThroughTheBoxesChangesNoInput)
{
    Record large = forestRecord();
    large.p17 = 30000000;
    large.p25 = 10000000;
    large.zast = 33.3333;
    Record byHand = landRecord(14);
    byHand.p21_p21ch = "MAN";
    given("#Les.dbf", {large, byHand, landRecord()});
    edit([&](User& user) {
        for (const char* keys : {"Ctrl+Tab", "Ctrl+Tab", "Alt+D Enter"}) {
            user.press(keys);
            tabTo(user, "První");
        }
    });
    EXPECT_EQ(stored(0).p25, 10000000);
    EXPECT_EQ(stored(1).cena_p, 10000) << "a rate typed by hand";
    EXPECT_EQ(stored(2).cena_p, 10000) << "an empty price code";
}

} // namespace
} // namespace orvela
