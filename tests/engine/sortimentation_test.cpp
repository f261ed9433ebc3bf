#include "engine/sortimentation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace orvela {
namespace {

using Assortments = std::array<double, assortmentCount>;

/// Species " 5", "10" and "13" are spruce, "21" pine, "41" oak, "50" beech and "70" poplar; "77" and "96" are
/// not in the list.
Regulation smallRegulation()
{
    Regulation regulation;
    const struct {
        std::string code;
        int group;
    } species[] = {{" 5", 1}, {"10", 1}, {"13", 2}, {"21", 3}, {"41", 6}, {"50", 7}, {"70", 13}};
    for (const auto& [code, group] : species)
        regulation.species[code] = {code, "X" + code, "", group};
    const char* names[] = {"", "SM", "JD", "BO", "DG", "MD", "DB", "BK", "JS", "BR", "AK", "OL", "OS", "TP"};
    for (int group = group::SM; group <= group::TP; ++group)
        regulation.groups[group].skup = names[group];
    // d1,3 = 4 + iv cm; 100 + 20 iv m3/ha with bark
    regulation.polyrt[{1, 3}] = {{4, 1, 0, 0, 0}, {100, 20, 0, 0, 0}};
    regulation.polyrt[{6, 2}] = {{4, 1, 0, 0, 0}, {100, 20, 0, 0, 0}};
    regulation.polyrt[{13, 1}] = {{4, 1, 0, 0, 0}, {100, 20, 0, 0, 0}};
    return regulation;
}

/// A row whose first assortment has `marker` per cent, and the last the rest.
ShareRow marked(const char* model, const char* diameter, int marker)
{
    ShareRow row{model, diameter, {}};
    row.shares.front() = marker * 10;
    row.shares.back() = 1000 - marker * 10;
    return row;
}

const ShareRow markedRows[] = {
    marked("SM3", "58", 1),  marked("SM3", "14", 2),   marked("DB3", "70", 3), marked("BO7", "50", 4),
    marked("BK4", "50", 5),  marked("BK3", "50", 6),   marked("SM3", "30", 7), marked("DB3", "40", 8),
    marked("SM3", "30", 99), marked("SM2", " 30 ", 9),
};

PriceRow pricedAt(const char* skup, const char* drevina, double price)
{
    PriceRow row{skup, drevina, {}};
    row.prices.fill(price);
    return row;
}

const PriceRow priceRows[] = {
    pricedAt("JD", "10", 111), pricedAt("SM", "10", 222), pricedAt("SM", "05", 333),
    pricedAt("BK", "77", 444), pricedAt("DB", "96", 555), pricedAt("DB", "41", 666),
};

SortimentationModels models(std::span<const ShareRow> shares = markedRows,
                            std::span<const PriceRow> prices = priceRows)
{
    SortimentationModels result{shares, prices, {}};
    for (int n = 0; n < assortmentCount; ++n)
        result.names[n] = "sortiment " + std::to_string(n + 1);
    return result;
}

Assortments volumesOf(const BlockRecord& record)
{
    Assortments volumes;
    for (int n = 0; n < assortmentCount; ++n)
        volumes[n] = record.*assortmentVolumes[n];
    return volumes;
}

TEST(Sortimentation, SplitsAndPricesTheVolumeAsStored)
{
    const Regulation regulation = smallRegulation();
    const ShareRow rows[] = {{"SM3", "30", {100, 50, 100, 150, 200, 150, 100, 50, 50, 25, 25}}};
    const PriceRow prices[] = {{"SM", "10", {2000, 1800, 1500, 1400, 1300, 1200, 1100, 1000, 800, 600, 400}}};
    BlockRecord record{.s55 = "10", .kval = 3, .vyc = "30", .celk = 12.34, .tv = true};

    const SortimentationResult result = vypsrt(record, models(rows, prices), regulation);

    // 12.34 m3 by the shares, to two decimals: 0.3085 gives 0.31.
    const Assortments volumes{1.23, 0.62, 1.23, 1.85, 2.47, 1.85, 1.23, 0.62, 0.62, 0.31, 0.31};
    EXPECT_EQ(volumesOf(record), volumes);
    EXPECT_EQ(record.c_i, 2000);
    EXPECT_EQ(record.c_vi, 400);
    // 2460 + 1116 + 1845 + 2590 + 3211 + 2220 + 1353 + 620 + 496 + 186 + 124
    EXPECT_DOUBLE_EQ(result.celk, 16221);
    EXPECT_EQ(record.sum, 16221);
    EXPECT_EQ(record.zpen, 1314.51);
    EXPECT_DOUBLE_EQ(result.pcc[4], 3211);
    EXPECT_NEAR(result.prc[0], 1.23 / 12.34 * 100, 1e-9);
    EXPECT_NEAR(std::accumulate(result.prc.begin(), result.prc.end(), 0.0), 100, 1e-9);
    EXPECT_EQ(result.hmotbk, 12.34);
    EXPECT_TRUE(record.tv);
    EXPECT_TRUE(record.ts);
    EXPECT_EQ(record.I, "sortiment 1");
    EXPECT_EQ(record.VI, "sortiment 11");
}

TEST(Sortimentation, ReadsTheRowOfTheGroupQualityAndClass)
{
    const Regulation regulation = smallRegulation();
    const struct {
        const char* s55;
        int kval;
        const char* vyc;
        double firstShare; ///< the marker of the row read, or 0 for none
    } cases[] = {
        {"10", 3, "30", 7},  // the first of two rows
        {"10", 3, "63", 1},  // SM stops at 58
        {"10", 3, "100", 1}, //
        {"10", 3, "13", 2},  // an odd class is the next even one
        {"10", 3, "29", 7},  //
        {"10", 2, "30", 9},  // the class of a row may stand among blanks
        {" 5", 3, "30", 7},  // a one-digit code
        {"41", 3, "71", 3},  // DB stops at 70
        {"41", 3, "69", 3},  //
        {"41", 5, "40", 8},  // DB has three qualities
        {"96", 3, "40", 8},  // bare land is DB by its code
        {"21", 9, "51", 4},  // BO has seven, and stops at 50
        {"50", 9, "49", 5},  // BK has four
        {"50", 3, "50", 6},  //
        {"10", 4, "30", 0},  // no row of that quality
        {"10", 3, "32", 0},  // nor of that class
        {"10", 3, "", 0},    // a blank class is 0
        {"00", 3, "30", 0},  // no share group
        {"99", 3, "30", 0},  //
        {"X1", 3, "30", 0},  //
        {"  ", 3, "30", 0},  //
    };
    for (const bool indexed : {false, true}) {
        SortimentationModels searched = models();
        const ModelIndex index(searched);
        searched.index = indexed ? &index : nullptr;
        for (const auto& c : cases) {
            BlockRecord record{.s55 = c.s55, .kval = c.kval, .vyc = c.vyc, .celk = 100};
            vypsrt(record, searched, regulation);
            SCOPED_TRACE(std::string(indexed ? "by the index: " : "") + c.s55 + " " + std::to_string(c.kval) +
                         " " + c.vyc);
            EXPECT_EQ(record.m_i, c.firstShare);
            EXPECT_EQ(record.m_vi, c.firstShare ? 100 - c.firstShare : 0);
        }
    }
}

TEST(Sortimentation, SendsQualityNineToFuelWherever)
{
    const Regulation regulation = smallRegulation();
    for (const char* s55 : {"10", "00", "99"}) {
        for (const char* vyc : {"30", "0", "", "7"}) {
            BlockRecord record{.s55 = s55, .kval = 9, .vyc = vyc, .celk = 8.5};
            vypsrt(record, models(), regulation);
            Assortments volumes{};
            volumes.back() = 8.5;
            EXPECT_EQ(volumesOf(record), volumes) << s55 << " " << vyc;
        }
    }
}

TEST(Sortimentation, FindsThePriceOfTheSpeciesWithinItsGroup)
{
    const Regulation regulation = smallRegulation();
    const struct {
        const char* s55;
        double price;
    } cases[] = {
        {"10", 222}, // not JD's row of the same code
        {" 5", 333}, // a one-digit code is sought with a 0
        {"5", 333},  //
        {"77", 444}, // a species without a group finds any row
        {"96", 555}, //
        {"13", 0},   // JD has no row for it
        {"41", 666},
    };
    for (const bool indexed : {false, true}) {
        SortimentationModels searched = models();
        const ModelIndex index(searched);
        searched.index = indexed ? &index : nullptr;
        for (const auto& c : cases) {
            BlockRecord record{.s55 = c.s55, .kval = 9, .vyc = "30", .celk = 2};
            vypsrt(record, searched, regulation);
            EXPECT_EQ(std::tuple(record.c_i, record.c_vi), std::tuple(c.price, c.price))
                << c.s55 << (indexed ? " by the index" : "");
        }
    }
}

TEST(Sortimentation, SetsTheFlagsByVolumeProceedsAndClass)
{
    const Regulation regulation = smallRegulation();
    const struct {
        const char* s55;
        const char* vyc;
        double celk;
        bool tv, ts;
        bool named;
    } cases[] = {
        {"10", "30", 12, true, true, true},  // the computation never sets `tv` itself
        {"10", "30", 0, false, true, true},  // no volume
        {"13", "30", 12, false, true, true}, // no price
        {"10", "32", 12, false, true, true}, // no shares
        {"10", "", 12, false, true, true},   // a blank class keeps `ts`
        {"10", "0", 12, false, false, false},
    };
    for (const auto& c : cases) {
        BlockRecord record{.s55 = c.s55, .kval = 3, .vyc = c.vyc, .celk = c.celk, .ts = true, .tv = true};
        const auto result = vypsrt(record, models(), regulation);
        SCOPED_TRACE(std::string(c.s55) + " " + c.vyc + " " + std::to_string(c.celk));
        EXPECT_EQ(record.tv, c.tv);
        EXPECT_EQ(record.ts, c.ts);
        EXPECT_EQ(record.I.empty(), !c.named);
        if (c.celk == 0) {
            EXPECT_EQ(result.prc, Assortments{});
            EXPECT_EQ(std::tuple(record.sum, record.zpen, result.zpen), std::tuple(0.0, 0.0, 0.0));
        }
    }
}

TEST(Sortimentation, ScalesARowThatMissesItsThousand)
{
    const ShareRow rows[] = {{"SM3", "30", {500, 490}}};
    BlockRecord record{.s55 = "10", .kval = 3, .vyc = "30", .celk = 10};
    const auto result = vypsrt(record, models(rows), smallRegulation());
    EXPECT_DOUBLE_EQ(std::accumulate(result.prc.begin(), result.prc.end(), 0.0), 99);
    EXPECT_EQ(std::tuple(record.m_i, record.m_ii), std::tuple(5.0, 4.9));
}

TEST(GrowthTableStep, TakesVolumeAndClassFromThePolynomials)
{
    const Regulation regulation = smallRegulation();
    const struct {
        const char* s55;
        int bos, veku;
        double stock, celk; ///< with bark and under it
        const char* vyc;
    } cases[] = {
        // iv = 70 / 5 - 3 = 11: 4 + 11 = 15 cm, (100 + 220) / 10000 * 5000 * 0.8 = 128 m3
        {"10", 3, 70, 128, 116.36, "15"},
        {"10", 3, 135, 232, 210.91, "28"}, // iv 24, the last before the cap
        {"10", 3, 136, 216, 196.36, "26"}, // iv 24.2 is read at 22
        {"41", 2, 70, 128, 111.30, "15"},  // broadleaved bark
        {"70", 1, 70, 104, 90.43, "12"},   // poplar stops at iv 10, so 70 years are read at 8
        {"10", 3, 43, 84.8, 77.09, "10"},  // 9.6 cm is class 10
        {"10", 3, 42, 83.2, 75.64, "0"},   // 9.4 cm is none
    };
    for (const auto& c : cases) {
        BlockRecord record{
            .s55 = c.s55, .p22 = 8, .p25 = 5000, .bos = c.bos, .veku = c.veku, .celk = 1, .tv = true};
        SCOPED_TRACE(std::string(c.s55) + " " + std::to_string(c.veku));
        const auto result = vypsrt(record, models(), regulation, true);
        EXPECT_EQ(record.dr_zas_cel, std::round(c.stock));
        EXPECT_EQ(record.celk, c.celk);
        EXPECT_EQ(record.vyc, c.vyc);
        EXPECT_EQ(record.m_z, "9");
        EXPECT_FALSE(record.tv);
        ASSERT_TRUE(result.zasob);
        EXPECT_NEAR(*result.zasob, c.stock, 1e-9);
        EXPECT_EQ(result.hmotbk, c.celk);
    }
}

TEST(GrowthTableStep, LeavesARecordWithoutARowAsItWas)
{
    BlockRecord record{
        .s55 = "10", .bos = 5, .veku = 70, .vyc = "30", .celk = 12, .m_z = "1", .tv = true, .dr_zas_cel = 20};
    const auto result = vypsrt(record, models(), smallRegulation(), true);
    EXPECT_EQ(std::tuple(record.vyc, record.celk, record.m_z, record.dr_zas_cel),
              std::tuple(std::string("30"), 12.0, std::string("1"), 20.0));
    EXPECT_FALSE(result.zasob);
    EXPECT_FALSE(record.tv);
}

} // namespace
} // namespace orvela
