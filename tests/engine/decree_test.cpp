/*
 * Runs the valuation functions under the delivered regulation and compares their results with
 * printed figures or with a formula worked out here from the delivered tables. A record from
 * hectareOf is passed in, the function writes prices and rates into that same record, and the test
 * reads them back. Site classes and simplified rates are returned directly instead, and the yield
 * method also needs a model read from the delivered folder.
 */
#include "engine/forest.h"
#include "engine/non_forest_stand.h"
#include "engine/simplified.h"
#include "engine/site_class.h"
#include "platform/tables/table.h"
#include "samples.h"
#include "support/folders.h"
#include "workspace/regulation_files.h"

#include <gtest/gtest.h>

// The delivered figures, valued by the engine, against what decree 3/2008 Sb. prints.

namespace orvela {
namespace {

// Reads the printed table itself, so that the factors and yields compared don't pass through the
// engine's own lookups.
Table printed(const QString& name)
{
    return Table::read(deliveredFolder() + "CISEL/" + name + ".dbf");
}

// Returns the last row when none matches, so the caller must ask for a key that exists, in a table
// with at least one row.
Row firstRow(const Table& table, const Filter& matches)
{
    int row = 0;
    while (row + 1 < table.count() && !matches(table[row]))
        ++row;
    return table[row];
}

TEST(Decree, EveryPrintedAgeValueFactorIsMet)
{
    const Table factors = printed("vek_fakt"), yields = printed("au"), costs = printed("naklady");
    std::vector<double> errors;
    for (int row = 0; row < factors.count(); ++row) {
        const Row band = factors[row];
        const int age = static_cast<int>(band.number("vek_od"));
        const int rotation = static_cast<int>(band.number("obmyti"));
        // The abbreviation in the table must be one the regulation knows, as the result is used
        // without a check.
        const Species& species = *decree().findAbbreviation(band.text("skup").toStdString());
        const double c = firstRow(costs, [&](Row r) { return r.number("a") == species.group; }).number("f");
        const Row yield = firstRow(yields, [&](Row r) {
            return r.text("skup") == band.text("skup") && r.number("obmyti") == rotation;
        });

        for (int bos = 1; bos <= siteClassCount; ++bos) {
            const QString column = "b" + QString::number(bos);
            // Zero means that no factor is printed for this class, so there is nothing to compare.
            if (band.number(column) == 0)
                continue;
            // The costs plus the factor's share of what the yield exceeds them by. The yield is
            // per m2 and the costs per hectare, hence the 10000. With costs of 100,000, a yield of
            // 60 and a factor of 0.45 this is 100,000 + 0.45 x 500,000 = 325,000.
            const double law = c + band.number(column) * (yield.number(column) * 10000 - c);
            Record record = hectareOf(species.s55, bos, age, rotation);
            zuvrank(record, decree());
            // The engine's price already includes this coefficient and `law` doesn't, so it is
            // divided out below. At 50 of 100 years it is 1 - 50 x 0.005 = 0.75.
            const double kv = 1 - (rotation - age) * 0.005;
            errors.push_back(std::abs(record.kcs_ha / kv / law - 1) * 100);

            // Here the pine rule reads the factor of the last decade.
            const bool ripePine = species.zkratka == "BO" && bos == 6 && age == 120;
            EXPECT_LT(errors.back(), ripePine ? 1.15 : 0.6)
                << species.zkratka << " class " << bos << ", age " << age << " of " << rotation;
        }
    }
    // The count guards against a table that loads short or a loop that skips too much, which would
    // otherwise pass unnoticed.
    ASSERT_EQ(errors.size(), 2451U);
    // Sorted for the median. Single prices may differ by up to 0.6 % or so through rounding, but
    // half of them must be closer than 0.0165 %.
    std::ranges::sort(errors);
    EXPECT_LT(errors[errors.size() / 2], 0.0165);
}

TEST(Decree, StandsWithoutFactorsAreWorthTheirCosts)
{
    // Where age equals rotation the age coefficient is 1 and the price is the bare costs. The two
    // young stands are reduced by it: 1 - (100 - 1) x 0.005 = 0.505, and 8.56 x 10,000 x 0.505 =
    // 43,228.
    const struct {
        const char* s55;
        int bos, age, rotation;
        double expected;
    } cases[] = {
        {"20", 8, 100, 100, 169400}, {"30", 9, 120, 120, 154900}, {"40", 9, 130, 130, 267600},
        {"63", 8, 70, 70, 30600},    {" 1", 3, 1, 100, 43228}, // 8.56 Kč/m2 × Kv 0.505
        {"50", 3, 5, 120, 99408},                              // 23.39 Kč/m2 × Kv 0.425
    };
    for (const auto& each : cases) {
        Record record = hectareOf(each.s55, each.bos, each.age, each.rotation);
        zuvrank(record, decree());
        EXPECT_EQ(record.kcs_ha, each.expected) << each.s55;
    }
}

TEST(Decree, SiteClassesFollowAgeAndSiteIndex)
{
    // Many cases come in pairs around an age limit: index 16 gives class 7 at 60 and class 8 at
    // 61. A result of 0 means no class, as for index 42 or species "19".
    const struct {
        const char* s55;
        int age, avb, expected;
    } cases[] = {
        {" 1", 60, 16, 7}, {" 1", 61, 16, 8}, {" 1", 80, 19, 7}, {" 1", 81, 19, 8}, {" 1", 200, 28, 3},
        {" 1", 40, 10, 9}, {" 1", 40, 40, 1}, // nothing is printed for these two
        {"10", 50, 20, 5}, {"10", 51, 20, 6}, {"30", 50, 20, 6}, {"30", 91, 20, 5}, {"18", 70, 40, 3},
        {"50", 50, 20, 6}, {"51", 50, 20, 4}, {"51", 51, 20, 3}, {"40", 60, 12, 8}, {"40", 61, 12, 9},
        {"63", 51, 12, 8}, {"87", 20, 26, 8}, {"64", 20, 22, 2}, {"83", 20, 22, 4}, {"77", 0, 8, 0},
        {" 1", 40, 42, 0}, {"19", 40, 20, 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(bs(decree(), each.s55, each.age, each.avb), each.expected) << each.s55 << ' ' << each.age;
}

TEST(Decree, SampleYieldModelPricesAStand)
{
    // Spruce of class 3 at 60 reads 133,800 Kč/ha from the sample model; site type 3K costs 2.32 Kč/m2.
    const YieldModel model = readYieldModel(deliveredFolder() + "VYNOS/MODELY/u_o_200_000.dbf");
    const struct {
        int psd, psp;
        double unitPrice, land, stand;
    } cases[] = {
        {0, 0, 2.32, 13920, 72252},    // 133,800 x 0.6 x 0.9 = 72,252
        {0, -10, 2.32, 13920, 65027},  // 72,252 x 0.9 = 65,026.8
        {25, 5, 1.74, 10440, 75864.6}, // 2.32 x 0.75; 72,252 x 1.05 = 75,864.6 to whole Kč: 75,865
        {80, 0, 0.7, 4200, 72252},     // 2.32 x 0.2 = 0.464, below the floor
    };
    for (auto [psd, psp, unitPrice, land, stand] : cases) {
        Record record = hectareOf(" 1", 3, 60, 100);
        record.p25 = 6000;
        record.p22 = 9;
        record.psd = psd;
        record.psp = psp;
        zuvrankv(record, decree(), model);
        // The stand is rounded to whole Kč before the land is added: 75,864.6 becomes 75,865, and
        // with 10,440 the total is 86,305.
        const double wholeStand = std::round(stand);
        EXPECT_EQ(std::tuple(record.cena_pu, record.cena_p, record.kcs_ha, record.cena_p_v, record.kcs_ha_v),
                  std::tuple(unitPrice, land, wholeStand, land + wholeStand, 133800.0))
            << psd << ' ' << psp;
        EXPECT_TRUE(record.tf);
    }
}

TEST(Decree, EverySpeciesCanBeValuedAtEverySiteIndexAndAge)
{
    const YieldModel model = readYieldModel(deliveredFolder() + "VYNOS/MODELY/u_o_200_000.dbf");
    EXPECT_EQ(decree().species.size(), 80U);
    EXPECT_EQ(decree().groupOf("96"), group::bareLand);
    for (const auto& [code, species] : decree().species) {
        // Bare land, "96", is left out because it has no stand to value.
        for (int avb = 10; avb <= 40 && code != "96"; avb += 2) {
            for (const int age : {25, 70, 200}) {
                SCOPED_TRACE(species.zkratka + " " + std::to_string(avb) + " " + std::to_string(age));
                Record record = hectareOf(code, bs(decree(), code, age, avb), age, 100);
                zuvrank(record, decree());
                // These assertions end the whole test at the first failure; the trace above names
                // the species, index and age.
                ASSERT_TRUE(record.tf && record.kcs_ha > 0 && record.objem > 0);
                ASSERT_GT(_saz_(decree(), code, age, record.bos), 0);
                ASSERT_GT(comput(model, record.bos, species.group, age), 0);
                // Fills z_au and ssb, so it has to run before they are read. Their product is
                // above zero only if neither is missing.
                vyp33(record, decree());
                ASSERT_GT(record.z_au * record.ssb, 0);
            }
        }
    }
}

TEST(Decree, SimplifiedRatesGoByRateGroupAgeClassAndColumn)
{
    // The rate steps up just after 20 years, from 8.9 to 12.5. Bare land, an empty code, "00" and
    // a class of 10 give 0, while "39" has a rate even at age 0 and class 0.
    const struct {
        const char* s55;
        int age, bos;
        double expected;
    } cases[] = {
        {" 1", 20, 1, 8.9},  {" 1", 21, 1, 12.5}, {" 1", 200, 9, 18.9}, {"39", 0, 0, 8.9},
        {"33", 45, 2, 10.9}, {"61", 45, 2, 10.8}, {"58", 45, 2, 4.5},   {"58", 45, 3, 0.4},
        {"66", 45, 3, 0.9},  {"86", 45, 2, 3.6},  {"83", 45, 2, 5.1},   {"93", 45, 1, 17.6},
        {"94", 45, 2, 6.5},  {"51", 45, 3, 5.1},  {"40", 161, 1, 87.5}, {"96", 45, 1, 0},
        {"00", 45, 1, 0},    {"", 45, 1, 0},      {"49", 45, 1, 0},     {" 1", 45, 10, 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(_saz_(decree(), each.s55, each.age, each.bos), each.expected)
            << each.s55 << ' ' << each.age;
}

TEST(Decree, NonForestStandsGoByDecadeAndComparativeClass)
{
    // Age 10 still belongs to the first decade and 11 opens the next. For "57" in class 4 the rate
    // is 0 but ssb stays 0.9; for bare land both are 0.
    const struct {
        const char* s55;
        int age, bos;
        double rate, ssb;
    } cases[] = {
        {" 1", 10, 1, 9.9, 1},      {" 1", 11, 1, 13.25, 1},  {"30", 125, 2, 55.2, 1.15},
        {"40", 170, 1, 73.7, 1.25}, {"57", 75, 2, 26.8, 0.9}, {"63", 75, 6, 14.4, 0.7},
        {"64", 75, 3, 15.75, 0.25}, {"57", 75, 4, 0, 0.9},    {"96", 75, 1, 0, 0},
    };
    for (const auto& each : cases) {
        // These rates don't need a rotation, so it is left at 0.
        Record record = hectareOf(each.s55, each.bos, each.age, 0);
        vyp33(record, decree());
        EXPECT_EQ(std::pair(record.z_au, record.ssb), std::pair(each.rate, each.ssb)) << each.s55;
    }
}

} // namespace
} // namespace orvela
