/*
 * Values single records under a made-up regulation of round figures, so that the expected prices
 * can be worked out by hand. The functions change the record in place, and several tests value one
 * record twice to show that nothing of the first result survives. zuvrank and zuvranku share most
 * cases because they must price a stand alike; they differ in the floor and saleability of land
 * and in what they take for bare land. zuvrankv takes the stand's price from a yield model
 * instead.
 */
#include "engine/forest.h"
#include "samples.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

using Valuation = void (*)(Record&, const Regulation&);

TEST(Forest, FactorsFollowAgeAndRotation)
{
    // Costs are 100,000 per hectare. For 50 years of 90 the price is 100,000 + 0.45 x 1.176 x
    // (550,000 - 100,000) = 338,140. The factor moves at the decade's edge, from 0.15 at 20 years
    // to 0.25 at 21, and past the rotation it is 1.
    const struct {
        const char* what;
        const char* s55;
        int bos, age, rotation;
        double fa, fo, au, atRotation, price;
    } cases[] = {
        {"no stand yet", " 1", 1, 0, 100, 0, 1, 0, 600000, 0},
        {"costs so far", " 1", 1, 3, 100, 0, 1, 0, 600000, 80000},
        {"young and without a class", " 1", 0, 5, 100, 0, 1, 0, 0, 100000},
        {"first band", " 1", 1, 10, 100, 0.07, 1, 135000, 600000, 135000},
        {"end of a decade", " 1", 1, 20, 100, 0.15, 1, 175000, 600000, 175000},
        {"start of the next", " 1", 1, 21, 100, 0.25, 1, 225000, 600000, 225000},
        {"between printed rotations", " 1", 1, 50, 90, 0.45, 1.176, 325000, 550000, 338140},
        {"over its rotation", " 1", 1, 103, 100, 1, 1, 615000, 615000, 615000},
        {"over the longest rotation", " 1", 1, 150, 140, 1, 1, 700000, 700000, 700000},
        {"over a rotation below the least", " 1", 1, 90, 70, 1, 1, 550000, 500000, 500000},
        {"at a rotation below the least", " 1", 1, 60, 60, 0.688, 1, 375000, 500000, 375000},
        {"between that and the least", " 1", 1, 66, 60, 0.938, 1, 475000, 500000, 475000},
        {"pine rule", "20", 6, 55, 80, 0.956, 1, 375000, 226300, 220743},
        {"pine rule at 90", "20", 6, 55, 90, 0.926, 1.176, 375000, 227300, 238572},
        {"pine rule at 110", "20", 6, 110, 110, 0.905, 1.143, 650000, 231900, 236439},
        {"poorest pine", "20", 8, 55, 90, 1, 1, 375000, 375000, 375000},
        {"dwarf pine shows no Au", "28", 1, 55, 100, 0.55, 1, 0, 600000, 375000},
    };
    const Regulation regulation = roundRegulation();
    for (const auto& each : cases) {
        // Both functions must give the same result for each case, the stored factors included.
        for (const Valuation value : {zuvrank, zuvranku}) {
            Record record = hectareOf(each.s55, each.bos, each.age, each.rotation);
            value(record, regulation);
            EXPECT_EQ(std::tuple(record.vek_f, record.vek_fo, record.au, record.kcs_ha_v, record.kcs_ha),
                      std::tuple(each.fa, each.fo, each.au, each.atRotation, each.price))
                << each.what;
            // The 40,000 is the land: 10,000 m2 at 4 Kč.
            EXPECT_EQ(record.cena_p_v, each.price + 40000) << each.what;
            EXPECT_TRUE(record.tf) << each.what;
        }
    }
}

TEST(Forest, StandTakesAreaStockingAgeCoefficientAndPercentages)
{
    Regulation regulation = roundRegulation();
    regulation.czkp = 0.005;
    Record record = hectareOf(" 1", 1, 60, 100);
    record.p25 = 1234;
    record.p22 = 7;
    // The two percentages are added before they are applied: -20 + 5 = -15, hence the 0.85 below.
    record.psp = -20;
    record.psp2 = 5;
    zuvrank(record, regulation);
    EXPECT_EQ(record.kopr, 0.8);
    EXPECT_EQ(record.kcs_ha, 22027); // 37.5 Kč/m2 × 1234 × 0.7 × 0.8 × 0.85 = 22026.9

    // The coefficient has a ceiling of 1: 1 + (145 - 140) x 0.005 would be 1.025, the rotation
    // counting as 140.
    record = hectareOf("50", 1, 145, 150); // the formula gives 1.025
    zuvrank(record, regulation);
    EXPECT_EQ(record.kopr, 1);
}

TEST(Forest, StandThatCannotGainHasFactorsOfOne)
{
    Regulation regulation = roundRegulation();
    // With nothing but the 10 Kč/m2 of costs left, there is no gain for the factors to share out.
    // They must come out as 1, and the price as the costs, 100,000.
    regulation.th[0] = {10, 0, 0, 0};
    Record record = hectareOf(" 1", 1, 50, 90);
    zuvrank(record, regulation);
    EXPECT_EQ(std::tuple(record.vek_f, record.vek_fo, record.kcs_ha), std::tuple(1, 1, 100000));
}

TEST(Forest, LandTakesAllDeductionsAndTheFloorOfItsVariant)
{
    // Gives zuvrankv the signature of the other two. The empty model is enough, because this test
    // looks at the land alone.
    const Valuation byYield = [](Record& record, const Regulation& rules) { zuvrankv(record, rules, {}); };
    // The three deductions are summed and the sign of the sum is dropped: 10 + 20 + 5 takes 35 %
    // off 4, leaving 2.6, and -25 also takes off 25 %. The floors differ: zuvrank keeps at least 1
    // per m2, zuvrankv 0.7, and zuvranku lets the unit price fall to 0 but asks 1 Kč for the whole
    // area if there is a stand.
    const struct {
        const char* what;
        Valuation value;
        const char* s55;
        const char* siteType;
        int psd, psd1, psd2;
        double area, unitPrice, price;
    } cases[] = {
        {"three deductions", zuvrank, " 1", "3K", 10, 20, 5, 1000, 2.6, 2600},
        {"also in a batch", zuvranku, " 1", "3K", 10, 20, 5, 1000, 2.6, 2600},
        {"signs cancel", zuvrank, " 1", "3K", 20, -20, 0, 1000, 4, 4000},
        {"a negative sum deducts", zuvrank, " 1", "3K", -25, 0, 0, 1000, 3, 3000},
        {"a blank before the code", zuvrank, " 1", " 3K1", 0, 0, 0, 1000, 4, 4000},
        {"floor per m2", zuvrank, " 1", "3K", 100, 0, 0, 1000, 1, 1000},
        {"unknown site type", zuvrank, "00", "XX", 0, 0, 0, 1000, 1, 1000},
        {"floor for the whole area", zuvranku, " 1", "3K", 100, 0, 0, 1000, 0, 1},
        {"no floor without a stand", zuvranku, "00", "3K", 100, 0, 0, 1000, 0, 0},
        {"floor of the yield method", byYield, " 1", "3K", 100, 0, 0, 1000, 0.7, 700},
        {"no area", zuvrank, " 1", "3K", 0, 0, 0, 0, 4, 0},
        {"no area in a batch", zuvranku, "00", "3K", 0, 0, 0, 0, 0, 0},
    };
    const Regulation regulation = roundRegulation();
    for (const auto& each : cases) {
        Record record = hectareOf(each.s55, 1, 50, 100);
        record.p21_p21ch = each.siteType;
        record.p25 = each.area;
        std::tie(record.psd, record.psd1, record.psd2) = std::tie(each.psd, each.psd1, each.psd2);
        each.value(record, regulation);
        EXPECT_EQ(std::pair(record.cena_pu, record.cena_p), std::pair(each.unitPrice, each.price))
            << each.what;
    }
}

TEST(Forest, OnlyTheBatchAppliesTheSaleabilityOfLand)
{
    Regulation regulation = roundRegulation();
    // The batch multiplies the land alone: 40,000 x 0.9 = 36,000, and the stand's 600,000 stays
    // whole in the total of 636,000.
    regulation.kof = 0.9;
    Record record = hectareOf(" 1", 1, 100, 100);
    zuvranku(record, regulation);
    EXPECT_EQ(std::tuple(record.kppr, record.cena_pu, record.cena_p, record.cena_p_v),
              std::tuple(0.9, 4, 36000, 636000));
    // The same record is valued again, so the 0.9 left by the batch must be set back to 1.
    zuvrank(record, regulation);
    EXPECT_EQ(std::pair(record.kppr, record.cena_p), std::pair(1.0, 40000.0));
}

TEST(Forest, NoFormerStandPriceSurvivesAChange)
{
    // `complete` tells two kinds of zero apart: there is no stand to value, or there is one that
    // can't be valued for want of a known species or class.
    const struct {
        const char* s55;
        int bos;
        bool complete;
    } cases[] = {{"96", 1, true},  {"", 1, true},    {"00", 1, true},
                 {"19", 1, false}, {"10", 0, false}, {"57", 4, false}};
    const Regulation regulation = roundRegulation();
    for (const auto& each : cases) {
        for (const Valuation value : {zuvrank, zuvranku}) {
            Record record = hectareOf(" 1", 1, 50, 100);
            // Gives the record a real stand price first; without it, the zeros expected after the
            // change would prove nothing.
            value(record, regulation);
            record.s55 = each.s55;
            record.bos = each.bos;
            value(record, regulation);
            EXPECT_EQ(std::tuple(record.kcs_ha, record.au, record.cena_p_v, record.tf),
                      std::tuple(0, 0, 40000, each.complete))
                << each.s55;
        }
    }
}

TEST(Forest, BareLandCoversTheWholeGroup)
{
    // The two functions disagree on what is bare land. zuvrank extends "96" to the group's 10,000
    // m2 and leaves an empty code at 300, while zuvranku extends the empty code and leaves "00".
    const std::tuple<Valuation, const char*, double> cases[] = {
        {zuvrank, "96", 10000}, {zuvrank, "", 300}, {zuvranku, "", 10000}, {zuvranku, "00", 300}};
    for (const auto& [value, s55, area] : cases) {
        Record record = hectareOf(s55, 0, 0, 0);
        record.p25 = 300;
        value(record, roundRegulation());
        EXPECT_EQ(std::pair(record.p25, record.cena_p), std::pair(area, area * 4)) << s55;
    }
}

TEST(Forest, ClearingThatSharesItsGroupKeepsItsPart)
{
    // A share of 30 % that its area gives: the other 70 % belong to the group's other records. A share of the
    // whole, or one that the area doesn't agree with, covers the whole group.
    const std::tuple<double, double, double> cases[] = {
        {3000, 30, 3000}, {3000, 100, 10000}, {10000, 30, 10000}};
    for (const Valuation value : {zuvrank, zuvranku}) {
        for (const auto& [p25, zast, area] : cases) {
            Record record = hectareOf("96", 1, 0, 0);
            record.p25 = p25;
            // 3000 m2 is 30 % of the group's 10,000, so a share of 30 agrees and the land costs
            // 12,000. With a share of 100 the area grows to 10,000 and the price to 40,000.
            record.zast = zast;
            value(record, roundRegulation());
            EXPECT_EQ(std::pair(record.p25, record.cena_p), std::pair(area, area * 4)) << p25 << ' ' << zast;
        }
    }
}

TEST(Forest, YieldComesFromTheModelsDecadeAndClass)
{
    // A row is found by species group and decade, and its values are listed by class, starting
    // with class 1.
    const YieldModel model{{{group::SM, 0}, {7}},         {{group::SM, 1}, {10}}, {{group::SM, 2}, {20, 22}},
                           {{group::SM, 12}, {120}},      {{group::TP, 5}, {50}}, {{group::DB, 16}, {160}},
                           {{group::bareLand, 17}, {170}}};
    // Ages 1 to 10 read decade 1 and age 11 reads decade 2. Older stands stop at their group's
    // last decade, so SM at 150 reads row 12, but a gap below that gives 0, as at 30. Class 0
    // reads the first value.
    const std::array<int, 4> cases[] = {
        {1, group::SM, 0, 7},   {1, group::SM, 10, 10},   {2, group::SM, 11, 22},
        {0, group::SM, 11, 20}, {1, group::SM, 150, 120}, {1, group::DB, 170, 160},
        {1, group::TP, 60, 50}, {1, group::SM, 30, 0},    {1, group::bareLand, 170, 170}};
    for (const auto& [bos, number, age, expected] : cases)
        EXPECT_EQ(comput(model, bos, number, age), expected) << number << ' ' << age;
}

TEST(Forest, YieldMethodScalesAStandButNotBareLand)
{
    // The stand is scaled by area and stocking and then rounded: 123,456 x 0.5 x 0.7 = 43,209.6,
    // so 43,210. Bare land takes the area alone and keeps its fraction: 12,345 x 0.5 = 6172.5. The
    // land adds 5000 x 4 = 20,000 to both.
    const YieldModel model{{{group::SM, 5}, {123456}}, {{group::bareLand, 5}, {12345}}};
    Record record = hectareOf(" 1", 1, 50, 100);
    record.p17 = record.p25 = 5000;
    record.p22 = 7;
    zuvrankv(record, roundRegulation(), model);
    EXPECT_EQ(std::tuple(record.kcs_ha, record.kcs_ha_v, record.cena_p_v), std::tuple(43210, 123456, 63210));

    record.s55 = "96";
    zuvrankv(record, roundRegulation(), model);
    EXPECT_EQ(std::pair(record.kcs_ha, record.cena_p_v), std::pair(6172.5, 26172.5));
}

TEST(Forest, YieldMethodLeavesARecordWithoutAModelValueUnfinished)
{
    // The 0 for class 1 stands for an empty cell, which must count as no value and not as a price
    // of nothing.
    const YieldModel model{{{group::SM, 6}, {0, 5000}}, {{group::bareLand, 6}, {3000}}};
    const struct {
        const char* what;
        const char* s55;
        int bos, age;
        bool valued;
    } cases[] = {
        {"a value", " 1", 2, 60, true},
        {"an empty cell", " 1", 1, 60, false},
        {"no row", " 1", 2, 70, false},
        {"an unknown species", "XX", 2, 60, false},
        {"still to be filled in", "00", 2, 60, false},
        {"bare land", "96", 1, 60, true},
    };
    for (const auto& each : cases) {
        Record record = hectareOf(each.s55, each.bos, each.age, 100);
        // Old prices must be cleared when no value is found; otherwise 99 would remain in an
        // unfinished record.
        record.kcs_ha = record.kcs_ha_v = 99; // of an earlier valuation
        zuvrankv(record, roundRegulation(), model);
        EXPECT_EQ(record.tf, each.valued) << each.what;
        EXPECT_EQ(record.kcs_ha == 0, !each.valued) << each.what;
        // The land is priced even when the stand isn't, and the total is then the land alone.
        EXPECT_EQ(std::pair(record.cena_p, record.cena_p_v), std::pair(40000.0, 40000 + record.kcs_ha))
            << each.what;
    }
}

TEST(Forest, GrowthTablesGiveVolumeAndDiameter)
{
    Regulation regulation = roundRegulation();
    // Coefficients start with the constant. The expected figures count x in steps of five years
    // from 15: at 25, x is 2, so the diameter is 5 + 2 = 7 and the volume (-110 + 220) / 1.1 =
    // 100. At 15 the volume would be negative and is written as 0, and the diameter of 6.4 at 22
    // is written as 0 too.
    const GrowthPolynomials growth{.diameter = {5, 1}, .volume = {-110, 110}};
    regulation.polyrt = {{{group::SM, 1}, growth}, {{group::TP, 1}, growth}};
    const struct {
        const char* s55;
        int age;
        double volume, diameter;
    } cases[] = {
        {" 1", 15, 0, 0},      {" 1", 22, 40, 0},   {" 1", 25, 100, 7}, {" 1", 135, 2300, 29},
        {" 1", 140, 2100, 27}, {"87", 70, 670, 13}, {"10", 70, -1, -1}, // no row, so nothing is written
    };
    for (const auto& each : cases) {
        Record record = hectareOf(each.s55, 1, each.age, 100);
        // No valuation gives -1, so a field that still holds it was not written.
        record.objem = record.d1_3 = -1;
        zuvrank(record, regulation);
        EXPECT_EQ(std::pair(record.objem, record.d1_3), std::pair(each.volume, each.diameter)) << each.age;
    }
}

} // namespace
} // namespace orvela
