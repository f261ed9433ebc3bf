/*
 * Runs single records through the valuations and compares the fields they write with exact
 * figures, from non-forest land through stands to the full recomputation. The tests fill a Record,
 * pass it on, mostly with a Regulation, and read the same Record back; only the display values
 * come as a separate result. Because a valuation overwrites the record it reads, some tests run it
 * twice to show that a stored result does not distort the next run. The last test drops exact
 * figures and sends extreme input through the valuations one after another.
 */
#include "engine/display_values.h"
#include "engine/forest.h"
#include "engine/land.h"
#include "engine/non_forest_stand.h"
#include "engine/recomputation.h"
#include "engine/simplified.h"
#include "engine/species_check.h"
#include "samples.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

namespace orvela {
namespace {

TEST(NonForestLand, IsPricedFromTheStoredUnitPrice)
{
    // Percentages are signed and added up: -20 and 5 turn 5.4 into 5.4 * 0.85 = 4.59, and 3.33
    // less 10 per cent is rounded to 3. There is no floor, so -110 per cent gives -1. The row with
    // kd, kd1 and xxk on dr_p 13 multiplies instead: 100 * 0.9 * 1.2 * 1.5 = 162, while the same
    // percentages without them give 110.
    const struct {
        Record item;
        double unitPrice, withoutKiAndKp, price;
    } cases[] = {
        {{.dr_p = 2, .kd = "1", .psd = -20, .psd1 = 5, .xxk = 9, .kcs_ha = 5.4}, 4.59, 4590, 4039.2},
        {{.dr_p = 2, .psd = -10, .kcs_ha = 3.33}, 3, 3000, 2640},
        {{.dr_p = 14, .psd = -60, .psd2 = -50, .kcs_ha = 10}, -1, -1000, -880},
        {{.dr_p = 13, .kd = " 1.3", .kd1 = "2.1", .psd = -10, .psd1 = 20, .xxk = 1.5, .kcs_ha = 100},
         162,
         162000,
         142560},
        {{.dr_p = 13, .psd = -10, .psd1 = 20, .kcs_ha = 100}, 110, 110000, 96800},
    };
    for (auto [item, unitPrice, withoutKiAndKp, price] : cases) {
        // The area and the two coefficients finish the price: 4.59 * 1000 = 4590, then 4590 * 0.8
        // * 1.1 = 4039.2.
        item.parc_m2 = 1000;
        item.xx = 1;
        item.kopr = 0.8;
        item.ki = 1.1;
        valueNonForestLand(item);
        EXPECT_EQ(std::tuple(item.cena_pu, item.cena_p_v, item.cena_p),
                  std::tuple(unitPrice, withoutKiAndKp, price));
        // The last case enters dr_p 13 with xxk at 0 and must get a positive one back.
        EXPECT_TRUE(item.dr_p != 13 || item.xxk > 0);
    }
}

TEST(NonForestLand, OfAYieldDataSetHasAFloorOnlyWhenAdjusted)
{
    // The floor of 1 depends on a percentage being set, not on the sum: 10 and -10 cancel out yet
    // lift a rate of 0 to 1, while 0.4 without percentages stays 0.4. Here dr_p 13 adds its
    // percentages too, giving 85 and not 100 * 0.8 * 1.05 = 84.
    const struct {
        const char* what;
        Record item;
        double unitPrice, withoutKiAndKp, price;
    } cases[] = {
        {"signed percentages", {.psd = -20, .psd1 = 5, .kcs_ha = 100}, 85, 850, 425},
        {"the same on building land",
         {.dr_p = 13, .kd = "1", .psd = -20, .psd1 = 5, .kcs_ha = 100},
         85,
         850,
         425},
        {"all taken away", {.psd = -60, .psd2 = -40, .kcs_ha = 100}, 1, 10, 5},
        {"more than all", {.psd = -90, .psd1 = -90, .kcs_ha = 100}, 1, 10, 5},
        {"set but balanced, on a rate of 0", {.psd = 10, .psd1 = -10}, 1, 10, 5},
        {"no percentages, rate 0", {}, 0, 0, 0},
        {"no percentages, a rate below 1", {.kcs_ha = 0.4}, 0.4, 4, 2},
        {"two decimals kept", {.psd = -33, .kcs_ha = 3.33}, 2.23, 22.3, 11.15},
    };
    for (auto [what, item, unitPrice, withoutKiAndKp, price] : cases) {
        item.dr_p = item.dr_p ? item.dr_p : 2;
        item.parc_m2 = 10;
        item.xx = 1;
        item.ki = 1;
        item.kopr = 0.5;
        valueYieldLandItem(item);
        EXPECT_EQ(std::tuple(item.cena_pu, item.cena_p_v, item.cena_p),
                  std::tuple(unitPrice, withoutKiAndKp, price))
            << what;
    }

    // xx multiplies both totals: 85 * 10 * 2 = 1700, and kopr halves that to 850.
    Record doubled{
        .dr_p = 2, .parc_m2 = 10, .psd = -20, .psd1 = 5, .kopr = 0.5, .ki = 1, .xx = 2, .kcs_ha = 100};
    valueYieldLandItem(doubled);
    EXPECT_EQ(std::pair(doubled.cena_p_v, doubled.cena_p), std::pair(1700.0, 850.0));
}

TEST(NonForestStand, TakesEveryCoefficientOnceAndKeepsNoFormerValue)
{
    Regulation regulation = decree();
    // Age 60 and bos 1 read this cell, so 50 per m2 becomes au = 500,000 per hectare. The 200 m2
    // are then worth 10,000, and 0.9 * 2 * 1.5 * 1.1 = 2.97 makes that 29,700.
    regulation.ksJ[5][0] = 50;
    regulation.czak = true;
    Record record{.dr_p = 14,
                  .s55 = " 1",
                  .veku = 60,
                  .bos = 1,
                  .p25 = 200,
                  .obm = 100,
                  .kopr = 1,
                  .kpd = 0.9,
                  .ksv = 2,
                  .kz = 1.5,
                  .k5 = 1.1,
                  .cena_p = 6800,
                  .kcs_ha = 8.5};
    vyp33(record, regulation);
    EXPECT_EQ(std::pair(record.kcs_ha_v, record.au), std::pair(29700.0, 500000.0));
    // The price in cena_p is added to the stand: 29700 + 6800 = 36500.
    EXPECT_EQ(ineve(record, regulation).kc_nlp, 36500);

    record.dr_p = forestLand; // takes the age coefficient
    // The second run starts with the kopr of 0.8 stored by the first. The value must stay 29700 *
    // 0.8 = 23760 and not shrink by 0.8 again.
    for (int run = 0; run < 2; ++run) {
        vyp33(record, regulation);
        EXPECT_EQ(std::tuple(record.kopr, record.kcs_ha_v, record.kcs_ha), std::tuple(0.8, 23760, 8.5));
    }

    // A species that cannot be valued must clear the results of the former runs, or the old value
    // would pass for its own.
    record.s55 = "19";
    vyp33(record, regulation);
    EXPECT_EQ(std::tuple(record.z_au, record.au, record.kcs_ha_v), std::tuple(0, 0, 0));
}

TEST(Simplified, ValuesForestRecordsOnly)
{
    Record record = hectareOf(" 1", 1, 45, 100); // 21.50 Kč/m2
    record.p25 = 4001;
    record.p22 = 8.5;
    record.psd = 90;
    // The stand is 21.5 * 4001 * 0.85 = 73118.275, stored as 73118.28. The land at 4 less 90 per
    // cent would cost 0.4 and is raised to 1, hence 4001; cena_p_v is the sum of the two.
    jednod(record, roundRegulation());
    EXPECT_EQ(std::tuple(record.z_au, record.kcs_ha, record.cena_p, record.cena_p_v),
              std::tuple(21.5, 73118.28, 4001, 77119.28));

    Record field{.dr_p = 2, .kcs_ha = 5};
    jednod(field, decree());
    EXPECT_EQ(field, (Record{.dr_p = 2, .kcs_ha = 5}));
}

TEST(SpeciesCheck, TurnsWhatWasTypedIntoACode)
{
    using enum SpeciesCheck;
    // Letters become a two-character code, and a single digit gets a leading blank. Unknown
    // letters are wiped, but an unknown number such as 78 stays in the record.
    const std::tuple<const char*, const char*, SpeciesCheck> cases[] = {
        {"bk", "50", Known},  {" SM", " 1", Known},  {"j", "35", Known},   {"5", " 5", Known},
        {" 50", "50", Known}, {"96", "96", Passed},  {"00", "00", Passed}, {"0", " 0", Passed},
        {"", "", Passed},     {"78", "78", Unknown}, {"QQ", "", Unknown},  {"Ř", "", Unknown}};
    for (const auto& [typed, code, verdict] : cases) {
        // t7 starts set, so the check below proves that an unknown species clears it.
        Record record{.s55 = typed, .t7 = true};
        EXPECT_EQ(valids55(record, decree()), verdict) << typed;
        EXPECT_EQ(record.s55, code) << typed;
        EXPECT_FALSE(verdict == Unknown && record.t7) << typed;
    }
}

TEST(DisplayValues, UnitPriceIsWorkedOutForARecordThatHasNone)
{
    Record record = hectareOf("50", 1, 50, 100);
    record.psd1 = 90;
    // Before any valuation the price is worked out as 4 less 90 per cent, without the floor.
    EXPECT_DOUBLE_EQ(ineve(record, roundRegulation()).ucp, 0.4);
    zuvrank(record, roundRegulation());
    // zuvrank has stored the floored price of 1, which is shown even though another regulation is
    // passed.
    const DisplayValues shown = ineve(record, decree());
    EXPECT_EQ(std::tuple(shown.ucp, shown.cc, shown.kcau), std::tuple(1, 23.39, 60));
}

TEST(Recomputation, MovesTheAgeBeforeTheSiteClassAndIsThenAtRest)
{
    // Spruce of site index 16 is of class 7 up to the age of 60, and then of class 8.
    const std::tuple<AgeMode, int, int, int> cases[] = {{AgeMode::FromPlan, 45, 62, 8},
                                                        {AgeMode::Entered, 0, 59, 7},
                                                        {AgeMode::Entered, 62, 62, 8},
                                                        {AgeMode::Entered, 70, 59, 7},
                                                        {AgeMode::Keep, 70, 70, 8}};
    // The plan age is 59 and df is 3. FromPlan gives 59 + 3 = 62 whatever the record held. Entered
    // keeps 62 but replaces 0 and 70 by the plan age. The class must follow the new age: at the
    // former 45 it would be 7, not 8.
    for (const auto& [mode, before, after, siteClass] : cases) {
        Record record = hectareOf(" 1", 0, before, 100);
        record.p18 = 59;
        record.p28 = 16;
        prep(record, decree(), {.ageMode = mode, .df = 3});
        EXPECT_EQ(std::pair(record.veku, record.bos), std::pair(after, siteClass));
        EXPECT_TRUE(record.t1 && record.t2 && record.t3 && record.t4 && record.t5 && record.t6 && record.t7 &&
                    record.t8 && record.tf && record.kcs_ha > 0);

        // A second pass must change nothing. Adding df to the stored age instead of the plan age
        // would move 62 on to 65.
        Record again = record;
        prep(again, decree(), {.ageMode = mode, .df = 3});
        EXPECT_EQ(again, record);
    }
}

TEST(Recomputation, MarksWhatItCannotOrDoesNotValue)
{
    for (const auto method : {ValuationMethod::AgeValueFactors, ValuationMethod::Simplified}) {
        Record unknown = hectareOf("19", 1, 50, 100);
        prep(unknown, decree(), {.method = method});
        EXPECT_TRUE(unknown.t6 && !unknown.t7 && !unknown.tf);
    }

    Record field = hectareOf(" 1", 1, 50, 100);
    field.dr_p = 2;
    // Copied before prep runs, since the default method wipes the species and age of a non-forest
    // record.
    Record park = field;
    prep(field, decree(), {});
    EXPECT_EQ(std::tuple(field.s55, field.veku, field.tf, field.cena_p), std::tuple("xx", 0, false, 0));
    prep(park, decree(), {.method = ValuationMethod::NonForestStands});
    EXPECT_EQ(std::tuple(park.s55, park.veku, park.tf, park.z_au), std::tuple(" 1", 50, false, 30.75));
}

TEST(Engine, NoInputGivesAResultThatIsNoNumber)
{
    // Tables with short and empty rows, so a lookup by age or class often points outside them.
    Regulation ragged = decree();
    ragged.th = {{1, 2}, {}};
    ragged.s.fill({{}});
    ragged.ksJ = ragged.ksL = ragged.ksb = {{1}};
    const Regulation regulations[] = {decree(), ragged, {}};

    // The fixed seed makes a failing run number reproducible.
    std::mt19937 random(1);
    const auto any = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    const int numbers[] = {INT_MIN, -30, -1, 0, 1, 5, 6, 9, 10, 24, 85, 120, 999, INT_MAX};
    // Products of the outer values overflow a double, which is how an infinity or a NaN could
    // arise.
    const double amounts[] = {-1e308, -1, 0, 1e-300, 10, 99999999, 1e308};
    const char* texts[] = {"", " ", "1", " 1", "20", "51", "63", "87", "96", "00", "xx", "3K", "X~", "Ř"};
    for (int run = 0; run < 5000; ++run) {
        Record record{.dr_p = run % 5 ? forestLand : 13, .s55 = any(texts), .p21_p21ch = any(texts)};
        for (int* number : {&record.p18, &record.veku, &record.p28, &record.bos, &record.obm, &record.psd,
                            &record.psd1, &record.psp, &record.psp1})
            *number = any(numbers);
        for (double* amount : {&record.p17, &record.p25, &record.p22, &record.parc_m2, &record.k5})
            *amount = any(amounts);

        // 5 and 3 share no factor, so each regulation meets both kinds of land.
        const Regulation& regulation = regulations[run % 3];
        const std::function<void(Record&)> valuations[] = {
            [&](Record& r) { zuvrank(r, regulation); },
            [&](Record& r) {
                zuvrankv(r, regulation, {{{group::SM, 12}, {1e6}}});
            },
            [&](Record& r) { prep(r, regulation, {.ageMode = AgeMode::Entered, .df = 3}); },
            [&](Record& r) { vyp33(r, regulation); },
            [&](Record& r) { jednod(r, regulation); },
            valueNonForestLand};
        // The record is not reset in between, so each valuation also has to cope with what the
        // former ones left.
        for (const auto& value : valuations) {
            value(record);
            for (const auto& field : Record::fields()) {
                // Null for a field that is not a double; those cannot hold an infinity and pass.
                const auto* member = std::get_if<double Record::*>(&field.member);
                ASSERT_TRUE(!member || std::isfinite(record.**member)) << field.name << " in run " << run;
            }
        }
    }
}

} // namespace
} // namespace orvela
