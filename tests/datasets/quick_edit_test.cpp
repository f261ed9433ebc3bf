/*
 * Types into the quick edit view as a user would and checks what reaches the record file, then
 * tests the field functions and the delivered column definition directly. The view is always
 * entered and left through one helper, which also answers the question about recomputation that
 * follows. Values are checked as each cell is left; leaving the view removes deleted records and
 * refreshes unit prices.
 */
#include "datasets/quick_edit/definition.h"
#include "datasets/quick_edit/field_functions.h"
#include "engine/regulation.h"
#include "platform/files/file_names.h"
#include "support/data_sets.h"
#include "support/program.h"

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::Field;

class QuickEdit : public Program {
protected:
    // Opens the data set picked by Down Enter, so the test must have written #Les.dbf beforehand.
    // The afterwards script has to answer the question that Ctrl+W brings up; by default it
    // declines.
    void edit(const Script& inView, const Script& afterwards = declineRecomputation)
    {
        menu("4.1.5.1", [&](User& user) {
            user.sees("Otevírání souboru");
            user.press("Down Enter");
            user.sees("F4 - další záznam");
            inView(user);
            user.press("Ctrl+W");
            afterwards(user);
        });
    }

    static void declineRecomputation(User& user)
    {
        user.answers("přepočet ocenění v souboru: #Les.dbf ?", "Ne");
    }
};

TEST_F(QuickEdit, TypedStandIsCompletedCarriedAndRecomputed)
{
    const auto file = writeDataSet(*workspace, "#Les.dbf", {forestRecord()}, {.rokp = 2001});
    edit(
        [&](User& user) {
            user.press("F4");
            user.fill({"10", "205", "1", "8000", "2", "B", "6", "1", "3k", "8000", "60", "9", "100"});
            // The empty third entry is the area, worked out from the share: 75 percent of 8000
            // gives the 6000 expected below.
            user.fill({"sm", "75", "", "28"});
            user.press("F6");
            // F6 has carried the group over, so only the species data is typed. This time the
            // share is left empty: 2000 of 8000 gives 25.
            user.fill({"bk", "", "2000", "24"});
            EXPECT_EQ(readRecords(file).back().p28, 24) << "a cell reaches the file when it is left";
        },
        [](User& user) {
            user.answers("přepočet ocenění", "Ano");
            user.sees("Změna údajů LHP");
            user.click("OK");
        });

    const auto records = readRecords(file);
    ASSERT_EQ(records.size(), 3);
    const Record& spruce = records[1];
    const Record& beech = records[2];
    EXPECT_EQ(spruce.ico, "") << "F4 carries nothing";
    EXPECT_EQ(std::tie(spruce.s55, spruce.p25), std::tuple(" 1", 6000));
    EXPECT_EQ(std::tie(beech.s55, beech.zast, beech.parcela, beech.p17), std::tuple("50", 25, "205", 8000));
    for (const Record& record : {spruce, beech}) {
        EXPECT_EQ(record.veku, 60) << "the years since the plan began are not added";
        // The site type was typed as "3k" and is stored in capitals.
        EXPECT_EQ(record.p21_p21ch, "3K");
        EXPECT_TRUE(record.tf);
        EXPECT_GT(record.kcs_ha, 0);
    }
}

TEST_F(QuickEdit, RefusedValueKeepsTheCursorAndIsNotStored)
{
    const auto file = writeDataSet(*workspace, "#Les.dbf", {forestRecord()});
    edit([](User& user) {
        // A site index of 5 lies outside 10 to 40 and isn't 0. Two messages with slightly
        // different wording follow one another, and both must be answered before the cell can be
        // used again.
        user.press("End Left Left 5 Tab");
        user.answers("AVB musí být >=10 a <=40 nebo =0 !");
        user.answers("AVB musí být >=10 a <=40 nebo 0 !");
        user.press("Esc Left");
        user.fill({"10001"});
        user.answers("výměra dřeviny > výměra PS");
        user.press("Esc Left");
        user.fill({"101"});
        user.answers("zastoupení dřeviny > 100");
        // F6 would add a record, but the unknown abbreviation holds the cursor in its cell. That
        // is why the file must still contain a single record at the end.
        user.press("Esc Left Q F6");
        user.answers("Neexistující zkratka dřeviny");
        user.answers("Neexistující kód / zkratka dřeviny");
        user.press("Esc");
    });
    auto records = readRecords(file);
    // Leaving the view refreshes the unit price even though no typed value was accepted, so it is
    // taken out of the comparison.
    records.at(0).cena_pu = 0;
    EXPECT_THAT(records, ElementsAre(forestRecord()));
}

TEST_F(QuickEdit, LeavingPacksAndRefreshesTheUnitPriceOfForestLandOnly)
{
    // The two deductions add up to 50 percent, which is why half of the listed price is expected.
    Record deducted = forestRecord();
    deducted.psd = 30;
    deducted.psd2 = 20;
    // The site type "3" isn't in the price list, so the old price of 7 must become 0.
    Record unlisted = forestRecord();
    unlisted.p21_p21ch = "3";
    unlisted.cena_pu = 7;
    Record meadow = forestRecord();
    meadow.dr_p = 7;
    meadow.cena_pu = 12.5;
    const auto file = writeDataSet(*workspace, "#Les.dbf", {forestRecord(), deducted, unlisted, meadow});
    // F8 marks the first record as deleted and leaving packs the file, so only the other three are
    // expected.
    edit([](User& user) { user.press("F8"); });

    const double listed = workspace->regulation().slt.find("3K").value();
    // The tolerance leaves room for a price rounded to two decimals. The meadow isn't forest land
    // and keeps its 12.5.
    EXPECT_THAT(readRecords(file),
                ElementsAre(Field(&Record::cena_pu, testing::DoubleNear(listed / 2, 0.0051)),
                            Field(&Record::cena_pu, 0), meadow));
}

TEST_F(QuickEdit, DefinitionDecidesTheColumnsAndTheCarryAndIsBackedUp)
{
    menu("4.1.5.2", [](User& user) {
        user.sees("Definice položek vlastního formuláře");
        user.press("Tab X Tab"); // the land kind
        user.answers("Odpověď je buď A (ano) nebo N (ne)");
        user.press("N Right N");                       // hidden, so its carry can't be switched off any more
        user.press("Down Left A Left 1 Enter Ctrl+W"); // the municipality comes first
    });
    const auto file = writeDataSet(*workspace, "#Les.dbf", {forestRecord()});
    edit([](User& user) {
        EXPECT_TRUE(user.listed().at(0).startsWith("Křtiny|101|"));
        user.press("F6");
    });
    // The land kind is hidden in the view, yet F6 must still carry it into the new record.
    EXPECT_EQ(readRecords(file).at(1).dr_p, forestLand);
    EXPECT_EQ(Table::read(workspace->ptheusr + "quick.def")[1].number("por_edit"), 1);
    EXPECT_TRUE(fileExists(workspace->ptheusr + "quick.cdx"));
}

TEST_F(QuickEdit, DeliveredDefinitionNamesFieldsOfTheRecordWithTheirTypes)
{
    const Table records(orvela_def().fields);
    const Table definition = readQuickDefinition(*workspace);
    for (int row = 0; row < definition.count(); ++row) {
        const auto& field = records.fields()[records.fieldIndex(definition[row].text("pole"))];
        // The value of a FieldType is the type letter itself, so the cast gives the character that
        // the definition holds.
        EXPECT_EQ(definition[row].text("typ"), QChar(static_cast<char>(field.type)))
            << field.name.toStdString();
    }
}

TEST_F(QuickEdit, SpeciesIsFoundByCodeOrAbbreviation)
{
    // An empty optional means that the input is refused, while "" means that an empty code is
    // accepted and stays empty. A code of one digit is stored after a blank, so "1" becomes " 1";
    // "7" has the same form but is no known species.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"1", " 1"}, {"50", "50"}, {" bk", "50"}, {"sm", " 1"}, {"hol", "96"},
        {"", ""},    {"501", {}},  {"7", {}},     {"qq", {}},
    };
    for (const auto& [typed, stored] : cases) {
        Record record{.s55 = typed};
        const bool accepted = _zkr_(record, workspace->regulation()).accepted;
        EXPECT_EQ(accepted ? std::optional(record.s55) : std::nullopt, stored) << typed;
    }
}

TEST_F(QuickEdit, SiteClassFollowsTheSpeciesAndTheSiteIndex)
{
    const Regulation& regulation = workspace->regulation();
    Record record{.s55 = "sm", .p18 = 60, .veku = 80, .p28 = 40};
    // Turns "sm" into its code and sets the site class in the same step, so bos is right before
    // _avb_ is ever called.
    _zkr_(record, regulation);
    EXPECT_EQ(record.bos, 1);
    record.p28 = 10;
    _avb_(record, regulation);
    EXPECT_EQ(std::tie(record.bos, record.veku), std::tuple(9, 80));
    record.p28 = 0;
    _avb_(record, regulation);
    EXPECT_EQ(record.bos, 0);
    // The record has no p17, so there is no group area to relate a share or a species area to, and
    // both functions must refuse.
    EXPECT_FALSE(_zast_(record).accepted || _p25_(record).accepted) << "without the area of the group";
}

} // namespace
} // namespace orvela
