/*
 * Checks the recomputation of stand valuations in two ways, through the program's menus and
 * through direct calls of prep, by comparing stored records, plan headers and raw bytes with
 * expected ones. The menu tests write a data set, let a scripted user pick it and work the plan
 * dialog, and then read the files back. The direct tests open the set themselves, so that they can
 * stop a pass through its callback or catch its Failure. The expected ages rest on forestRecord
 * having a p18 of 80.
 */
#include "cases.h"
#include "datasets/data_set.h"
#include "datasets/recomputation.h"
#include "engine/recomputation.h"

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class Recomputing : public Cases {
protected:
    /// Far more records than one thread values at once, of every kind the valuation tells apart.
    static std::vector<Record> manyRecords()
    {
        const char* const species[] = {" 1", "21", "51", "28", "96", "00", "99"};
        std::vector<Record> records(40'000, forestRecord());
        for (int row = 0; row < std::ssize(records); ++row) {
            Record& record = records[row];
            if (row % 7 == 3)
                record = meadow();
            // Set after meadow() may have replaced the whole record, so that a meadow carries its
            // own row number and varied fields too.
            record.parcela = std::to_string(row);
            record.p18 = row % 170;
            record.p28 = 16 + row % 20;
            // Seven neighbouring rows share a species and the list repeats after 49 rows: row
            // 19,999 gives 19,999 / 7 = 2857 and 2857 % 7 = 1, hence "21".
            record.s55 = species[row / 7 % std::size(species)];
        }
        return records;
    }

    /// The records' bytes, row by row.
    static std::vector<std::string> bytesOf(const DataSetFile& file)
    {
        // Raw bytes show a change in any field, even one that no test names.
        const Table table = Table::read(file.path());
        std::vector<std::string> rows;
        for (int row = 0; row < table.count(); ++row)
            rows.emplace_back(table[row].bytes());
        return rows;
    }
};

/// A hectare of the site type 3K, at 2.32 Kč/m2 by the decree.
constexpr double landPrice = 23200;

void confirm(User& user, const QString& question)
{
    // The question is matched by a part of its text, so callers may pass a fragment. The plan
    // dialog is left open for the caller to fill in and close.
    user.answers(question, "Ano");
    user.sees("Změna údajů LHP");
}

TEST_F(Recomputing, AgesMoveByThePlanStartJustTyped)
{
    const DataSetFile file = write("#Les.dbf", {forestRecord(), meadow()}, {.rokp = year});
    menu("5.1.1", [&](User& user) {
        pick(user);
        confirm(user, "Budete opravdu provádět přepočet ocenění v souboru: #Les.dbf ?");
        user.fill({"", "", QString::number(year - 15)});
        user.press("Alt+O");
    });

    EXPECT_EQ(readHeader(file.headerPath()).rokp, year - 15);
    const auto records = readRecords(file);
    // veku becomes p18 plus the years since the plan start, 80 + 15 = 95. With the rokp written
    // first it would have been 80.
    EXPECT_EQ(records[0].veku, 95);
    EXPECT_EQ(records[0].cena_p, landPrice);
    EXPECT_GT(records[0].kcs_ha, 0);
    EXPECT_EQ(records[1].cena_p, meadow().cena_p);
}

TEST_F(Recomputing, WithTheEnteredAgesTheYearsAreLocked)
{
    Record stand = forestRecord();
    stand.veku = 90;
    const DataSetFile file = write("&Les.dbf", {stand}, {.rokp = year - 3});
    menu("5.1.2", [&](User& user) {
        pick(user, "Alt+I Down Enter");
        confirm(user, "&Les.dbf ?");
        user.fill({"Křtiny", ""});
        EXPECT_EQ(user.focused(), "OK");
        user.press("Enter");
    });
    // p18 is taken as it stands and replaces the stored 90; moved by the plan it would be 83.
    EXPECT_EQ(readRecords(file)[0].veku, 80);
    EXPECT_EQ(readHeader(file.headerPath()), (PlanHeader{.lhc = "Křtiny", .rokp = year - 3}));
}

TEST_F(Recomputing, TheSimplifiedMethodWorksOnACopy)
{
    const DataSetFile source = write("#Les.dbf", {forestRecord()}, {.rokp = year - 2});
    const auto recompute = [&](const QString& pickerKeys) {
        menu("4.1.8.1", [&](User& user) {
            pick(user, pickerKeys);
            confirm(user, "přepočet ocenění zjednodušeným způsobem v souboru: ");
            user.click("OK");
        });
    };
    // Three runs must still leave one copy: the source's three files and the copy's three make 6.
    recompute("Down Enter");
    recompute("Down Enter");
    recompute("Alt+Z Down Enter");

    EXPECT_EQ(dataFiles().size(), 6);
    EXPECT_THAT(dataFiles(), IsSupersetOf({"§_#Les.dbf", "§_#Les.CDX", "4_#Les.dbf"}));
    EXPECT_THAT(readRecords(source), ElementsAre(forestRecord()));
    const Record valued = readRecords({*workspace, simplifiedData, "§_#Les.dbf"}).at(0);
    // 80 + 2, so the repeated runs have not added the two years again.
    EXPECT_EQ(valued.veku, 82);
    EXPECT_GT(valued.z_au, 0) << "only the simplified method gives a forest record a rate";
}

TEST_F(Recomputing, AStoppedPassKeepsWhatItDidAndAFailedOneNothing)
{
    Record ancient = forestRecord();
    ancient.p18 = 999;
    const DataSetFile file = write("#Les.dbf", {forestRecord(), ancient}, {.rokp = year - 1});
    DataSet set = open(*workspace, file);

    // The second record would reach 999 + 1 = 1000, too wide for veku, so the first is not stored
    // either, though it could be valued.
    EXPECT_THROW(prep(set, workspace->regulation(), AgeMode::FromPlan), Failure);
    EXPECT_THAT(readRecords(file), ElementsAre(forestRecord(), ancient));

    // The pass goes on while the callback returns true for the number of records done. Here it
    // ends after row 0, before the oversized age can fail it.
    prep(set, workspace->regulation(), AgeMode::FromPlan, [](int done) { return done < 1; });
    EXPECT_EQ(readRecords(file)[0].cena_p, landPrice);
    EXPECT_EQ(readRecords(file)[1], ancient);
}

TEST_F(Recomputing, ManyRecordsAreValuedAsOneAtATimeAndAStoppedPassKeepsItsRows)
{
    const DataSetFile file = write("#Les.dbf", manyRecords(), {.rokp = year - 3});
    const std::vector<std::string> before = bytesOf(file);
    std::vector<std::string> expected = before;
    {
        // as the pass was, a record at a time, in a copy in memory
        DataSet copy(*workspace, file, Table::read(file.path()), readHeader(file.headerPath()));
        // The 3 must equal year - rokp of the header written above, because this overload of prep
        // is handed the shift.
        const Recomputation how{ValuationMethod::AgeValueFactors, AgeMode::FromPlan, 3};
        for (int row = 0; row < copy.table.count(); ++row) {
            copy.change(row, [&](Record& record) { prep(record, workspace->regulation(), how); });
            expected[row] = copy.table[row].bytes();
        }
    }

    DataSet set = open(*workspace, file);
    // Rows 0 to 25,000 are to be stored, and the cut has to be exact to the row.
    const int stop = 25'001;
    prep(set, workspace->regulation(), AgeMode::FromPlan, [&](int done) { return done < stop; });
    const std::vector<std::string> stopped = bytesOf(file);
    int changed = 0;
    for (int row = 0; row < std::ssize(before); ++row) {
        EXPECT_EQ(stopped[row], row < stop ? expected[row] : before[row]) << "row " << row;
        changed += stopped[row] != before[row];
        if (HasFailure())
            break;
    }
    EXPECT_GT(changed, stop / 2) << "the valuation changed most records";

    // The first 25,001 rows are valued a second time here and must come out with the same bytes.
    prep(set, workspace->regulation(), AgeMode::FromPlan);
    EXPECT_TRUE(bytesOf(file) == expected);
}

TEST_F(Recomputing, AFailureInTwoLaterPiecesNamesTheFirstRecordAndStoresNothing)
{
    std::vector<Record> records = manyRecords();
    // Rows 20,000 and 27,000 both leave 1 when divided by 7, so neither is a meadow. The later one
    // would reach 1000, so the number in the message tells which failure was reported.
    records[20'000].p18 = 999; // an age of 1001, too wide for its field
    records[27'000].p18 = 998;
    const DataSetFile file = write("#Les.dbf", records, {.rokp = year - 2});
    const std::vector<std::string> before = bytesOf(file);
    DataSet set = open(*workspace, file);
    try {
        prep(set, workspace->regulation(), AgeMode::FromPlan);
        ADD_FAILURE() << "the pass went through";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), "Hodnota 1001 se nevejde do pole VEKU souboru #Les.dbf.");
    }
    EXPECT_TRUE(bytesOf(file) == before);

    // stopped before the first of them, the pass stores what it did
    prep(set, workspace->regulation(), AgeMode::FromPlan, [](int done) { return done < 20'000; });
    const std::vector<std::string> stopped = bytesOf(file);
    EXPECT_NE(stopped[19'999], before[19'999]);
    EXPECT_EQ(stopped[20'000], before[20'000]);
}

TEST_F(Recomputing, WithoutTheSiteTypesNothingIsStored)
{
    const DataSetFile file = write("#Les.dbf", {forestRecord()});
    removeFile(workspace->pthc + "SLT_540.dbf");
    restart();
    for (const char* bar : {"5.1.1", "4.1.8.1"}) {
        menu(bar, [&](User& user) {
            pick(user);
            user.answers("přepočet ocenění", "Ano");
            user.answers("SLT_540");
        });
    }
    // These are the source's own three files, so the simplified method has left no copy behind.
    EXPECT_EQ(dataFiles().size(), 3);
    EXPECT_THAT(readRecords(file), ElementsAre(forestRecord()));
}

} // namespace
} // namespace orvela
