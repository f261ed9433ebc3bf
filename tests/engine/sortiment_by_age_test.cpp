/*
 * Checks how a stand's volume is split into assortments by the rates of its age band, and how
 * those rates are read from rows of text. A stand yields one row per matching rate, with the
 * volume, costs and proceeds of that share. The split tests build rates directly, while the last
 * two pass text cells to rateRows and expect either parsed rates or a BadRateCell naming the
 * place.
 */
#include "engine/sortiment_by_age.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

SortimentRate rate(double vek, double prc, const char* sort, double costs = 100, double trz = 500)
{
    // The three cost parts add up to `costs` again, so a test can reckon with the total.
    return {vek, prc, sort, costs / 2, costs / 4, costs / 4, trz};
}

TEST(SortimentByAge, SplitsTheVolumeAndTheMoneyOfEachAssortment)
{
    const StandVolumes stand{.veku = 100, .dr_zas_cel = 10, .p25 = 5000};
    const SortimentRate rates[] = {rate(100, 20, "III/3 Kul."), rate(100, 80, "V Vláknina", 40, 750)};
    const auto rows = sortimentByAge(std::span(&stand, 1), SplitVolume::Stock, rates);

    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].i1, "III/3 Kul.");
    // The factor 0.66 enters twice. The volume is 10 * 0.66 = 6.6, of which 20 per cent is 1.32;
    // the costs are 100 * 1.32 * 0.66 = 87.12 and the proceeds 500 * 1.32 * 0.66 = 435.6.
    EXPECT_DOUBLE_EQ(rows[0].m1, 1.32);
    EXPECT_DOUBLE_EQ(rows[0].dr_zas_cel, 6.6);
    EXPECT_DOUBLE_EQ(rows[0].n1, 87.12);
    EXPECT_DOUBLE_EQ(rows[0].c1, 435.6);
    EXPECT_EQ(rows[0].veku, 80);
    EXPECT_EQ(rows[0].p25, 5000);
    EXPECT_DOUBLE_EQ(rows[1].m1, 5.28);
    EXPECT_DOUBLE_EQ(rows[1].n1, 40 * 5.28 * 0.66);
    EXPECT_DOUBLE_EQ(rows[1].c1, 750 * 5.28 * 0.66);
    // A sum over the rows thus counts the area once.
    EXPECT_EQ(rows[1].p25, 0) << "the area only in the first row of a stand";
}

TEST(SortimentByAge, ReckonsTheMoneyFromTheVolumeAsStored)
{
    // 13 m3 at 57: the volumes 5.148 and 3.432 are stored as 5.15 and 3.43, and each line multiplies out.
    const StandVolumes stand{.veku = 57, .dr_zas_cel = 13};
    const SortimentRate rates[] = {{60, 60, "III/5", 10, 5, 5, 1500}, {60, 40, "VI", 5, 0, 0, 400}};
    const auto rows = sortimentByAge(std::span(&stand, 1), SplitVolume::Stock, rates);

    ASSERT_EQ(rows.size(), 2u);
    // The costs per m3 are 10 + 5 + 5 = 20, so 20 * 5.15 * 0.66 = 67.98; the unrounded 5.148 would
    // give 67.95.
    const struct {
        double m1, n1, c1;
    } expected[] = {{5.15, 67.98, 5098.50}, {3.43, 11.32, 905.52}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_DOUBLE_EQ(rows[i].m1, expected[i].m1) << i;
        // The tolerance is needed because 5 * 3.43 * 0.66 is 11.319, written here as 11.32.
        EXPECT_NEAR(rows[i].n1, expected[i].n1, 0.005) << i;
        EXPECT_NEAR(rows[i].c1, expected[i].c1, 0.005) << i;
    }
}

TEST(SortimentByAge, TakesTheRatesOfTheAgeBand)
{
    std::vector<SortimentRate> rates;
    // The values sit on both sides of the band limits, and each rate is named after its age so
    // that the rows tell which were taken.
    for (const int vek : {1, 20, 21, 40, 140, 141, 200, 201, 250})
        rates.push_back(rate(vek, 100, std::to_string(vek).c_str()));
    // Bands span 20 years up to 140, then one runs from 141 to 200. Ages below 1 use the first
    // band and ages above 200 the last, so the rates at 201 and 250 are never taken. The shown age
    // is four fifths, rounded up: 199 gives 159.2 and so 160, while -3 stays as it is.
    const struct {
        int veku;
        std::vector<std::string> taken;
        int shownAge;
    } cases[] = {
        {-3, {"1", "20"}, -3},
        {0, {"1", "20"}, 0},
        {20, {"1", "20"}, 16},
        {21, {"21", "40"}, 17},
        {57, {}, 46},
        {140, {"140"}, 112},
        {141, {"141", "200"}, 113},
        {199, {"141", "200"}, 160},
        {200, {"141", "200"}, 160},
        {260, {"141", "200"}, 208},
    };
    for (const auto& each : cases) {
        const StandVolumes stand{.veku = each.veku, .dr_zas_cel = 1};
        std::vector<std::string> taken;
        for (const SortimentRow& row : sortimentByAge(std::span(&stand, 1), SplitVolume::Stock, rates)) {
            taken.push_back(row.i1);
            EXPECT_EQ(row.veku, each.shownAge) << each.veku;
        }
        EXPECT_EQ(taken, each.taken) << each.veku;
    }
}

TEST(SortimentByAge, SplitsTheChosenVolumeAndSkipsStandsWithout)
{
    const StandVolumes stands[] = {
        {.veku = 50, .dr_zas_cel = 100, .dr_to = 0, .dr_tv = 0, .objem = 0},
        {.veku = 50, .dr_zas_cel = 200, .dr_to = 10, .dr_tv = 0, .objem = 30},
        {.veku = 50, .dr_zas_cel = 300, .dr_to = 0, .dr_tv = 5, .objem = 0},
    };
    // One rate of 100 per cent in the band of age 50 gives one row per stand, holding its whole
    // volume.
    const SortimentRate rates[] = {rate(60, 100, "V")};
    const struct {
        SplitVolume volume;
        std::vector<int> stands;
        std::vector<double> volumes;
    } cases[] = {
        {SplitVolume::Stock, {0, 1, 2}, {100, 200, 300}},
        {SplitVolume::Regeneration, {1}, {10}},
        {SplitVolume::Thinning, {2}, {5}},
        {SplitVolume::Fellings, {1, 2}, {10, 5}},
        {SplitVolume::GrowthTables, {1}, {30}},
    };
    for (const auto& each : cases) {
        std::vector<int> split;
        std::vector<double> volumes;
        for (const SortimentRow& row : sortimentByAge(stands, each.volume, rates)) {
            split.push_back(row.stand);
            // Dividing by the factor brings back the volume that was chosen for the split.
            volumes.push_back(row.dr_zas_cel / sortimentFactor);
        }
        EXPECT_EQ(split, each.stands) << static_cast<int>(each.volume);
        for (std::size_t i = 0; i < volumes.size(); ++i)
            EXPECT_DOUBLE_EQ(volumes[i], each.volumes[i]);
    }
}

TEST(SortimentByAge, ReadsRateRowsByPositionWithinTheAges)
{
    // The first line is a header and gives no rate. Ages 0, -5 and 251 fall outside 1 to 250 and
    // are dropped, which leaves three rows. Rows may end early, and the cells they lack are no
    // error.
    const std::vector<std::vector<std::string>> lines{
        {"vek", "prc", "sort", "n1", "n2", "n3", "trz"},
        {"0", "10", "a"},
        {"-5", "10", "b"},
        {"1", "20.5", " III/1 ", "1", "2.25", "+3", "4e1"},
        {"250", "30", "c"},
        {"251", "40", "d"},
        {"100", " ", "f", "7"},
    };
    const auto rates = rateRows(lines);
    ASSERT_EQ(rates.size(), 3u);
    EXPECT_EQ(rates[0].vek, 1);
    EXPECT_EQ(rates[0].prc, 20.5) << "a decimal point in any locale";
    EXPECT_EQ(rates[0].sort, "III/1");
    // 1 + 2.25 + 3, so a leading plus sign is accepted.
    EXPECT_EQ(rates[0].n1 + rates[0].n2 + rates[0].n3, 6.25);
    EXPECT_EQ(rates[0].trz, 40);
    EXPECT_EQ(rates[1].vek, 250);
    EXPECT_EQ(rates[2].prc, 0) << "an empty cell";
    EXPECT_EQ(rates[2].n1, 7);
    EXPECT_TRUE(rateRows({{"vek"}}).empty());
}

TEST(SortimentByAge, NamesTheFirstCellOfARateFileThatIsNoNumber)
{
    // A decimal comma, a unit after the number, a double sign and "inf" are all refused. A row
    // separated by semicolons arrives as one cell and is therefore reported under vek.
    const struct {
        std::vector<std::string> row;
        std::string_view column;
        std::string text;
    } cases[] = {
        {{"abc", "50", "e"}, "vek", "abc"},
        {{"100", "x", "f", "7"}, "prc", "x"},
        {{"100", "12,5", "f"}, "prc", "12,5"},
        {{"20;60;VI Palivo;260;200;50;450"}, "vek", "20;60;VI Palivo;260;200;50;450"},
        {{"20", "60", "VI", "1", "2", "3", "4 Kč"}, "trz", "4 Kč"},
        {{"20", "60", "VI", "+-1"}, "n1", "+-1"},
        {{"20", "inf"}, "prc", "inf"},
    };
    for (const auto& each : cases) {
        try {
            rateRows({{"vek"}, {"20", "60", "VI"}, each.row});
            // Reached only if the bad row was accepted without an exception.
            ADD_FAILURE() << each.text;
        } catch (const BadRateCell& bad) {
            // Lines count from 0 with the header included, so the third row is 2.
            EXPECT_EQ(bad.line, 2u) << each.text;
            EXPECT_EQ(bad.column, each.column) << each.text;
            EXPECT_EQ(bad.text, each.text);
        }
    }
}

} // namespace
} // namespace orvela
