/*
 * Opens, reads and saves data sets directly, mostly without the menus, and checks what happens to
 * the files. It covers the upgrade of an older layout, a wrong record count in the file, reading
 * without writing, the age shift, the sort order of each index tag, and writes that fail halfway.
 * The tests share a fixture that gives each of them its own installation folder.
 */
#include "datasets/data_set.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/index_file.h"
#include "platform/tables/order.h"
#include "support/data_sets.h"
#include "support/failing_disk.h"
#include "support/folders.h"
#include "support/user.h"
#include "workspace/workspace.h"

#include <gmock/gmock.h>

namespace orvela {
namespace {

using testing::ElementsAre;

class Opener : public testing::Test {
protected:
    /// Two records without most fields, with a narrower area and with a field that is no longer known.
    DataSetFile writeOlderDataSet() const
    {
        // The area field p17 has only six places here, and most of the current fields are absent,
        // so opening the file has to rebuild it.
        Table old({{"poznamka", FieldType::Character, 10},
                   {"p17", FieldType::Numeric, 6},
                   {"parcela", FieldType::Character, 6},
                   {"xx", FieldType::Numeric, 6, 3}});
        // An xx of 0 comes out of the upgrade as 1, while 0.8 is kept; one record stands for each
        // case.
        for (const double xx : {0.0, 0.8}) {
            const int row = old.append();
            old.set(row, "p17", 1234.0);
            old.set(row, "parcela", QString("77"));
            old.set(row, "xx", xx);
        }
        const DataSetFile file(workspace, ownData, "#Stary.dbf");
        old.saveAs(file.path());
        return file;
    }

    // Must be declared before the workspace, which is built from its path and has to be destroyed
    // first.
    Installation folder;
    Workspace workspace{folder.path()};
};

TEST_F(Opener, UpgradesAnOlderLayoutWithoutTheTemplateAndKeepsTheOldFile)
{
    // The template is read for the later comparison and then deleted, so the upgrade has to know
    // the layout without it.
    const Table delivered = Table::read(workspace.pthc + "orvela_def.dbf");
    removeFile(workspace.pthc + "orvela_def.dbf");
    const DataSetFile file = writeOlderDataSet();
    const QByteArray old = readFile(file.path());

    open(workspace, file).close();

    const Record first{.parcela = "77", .p17 = 1234, .xx = 1, .k34 = 1};
    Record second = first;
    second.xx = 0.8;
    EXPECT_THAT(readRecords(file), ElementsAre(first, second));
    EXPECT_EQ(Table::read(file.path()).fields(), delivered.fields());
    EXPECT_EQ(readIndexTags(file.indexPath()), delivered.tags());
    EXPECT_EQ(delivered.tags().size(), 12u);
    EXPECT_EQ(readFile(workspace.path + "#Stary.BAK"), old);
}

TEST_F(Opener, AFailedUpgradeLeavesTheOldRecords)
{
    const DataSetFile file = writeOlderDataSet();
    const QByteArray old = readFile(file.path());
    // Compares bytes and not records, so even a change in the file's own header would show.
    failEachStep([&] { verse(file); }, [&] { EXPECT_EQ(readFile(file.path()), old); });
}

TEST_F(Opener, SaysSoWhenTheHeaderCountsTooFewRecordsAndLosesNone)
{
    const DataSetFile file = writeDataSet(workspace, "#Les.dbf", std::vector<Record>(20, forestRecord()));
    // A dbf file keeps its record count in bytes 4 to 7, lowest byte first. Setting byte 4 to 5
    // makes the file claim 5 records while all 20 are still in it.
    saveFile(file.path(), readFile(file.path()).replace(4, 1, "\x05"));
    drive(
        [&] {
            DataSet set = open(workspace, file);
            EXPECT_EQ(set.table.count(), 20);
            // The new record must land behind the 20 found. Placed by the false count it would
            // overwrite one, and the final count wouldn't be 21.
            set.table.append();
            set.table.close();
        },
        [&](User& user) {
            user.answers(
                "#Les.dbf obsahuje 20 záznamů, jeho záhlaví však uvádí jen 5. Program pracuje se všemi 20.");
        });
    EXPECT_EQ(readRecords(file).size(), 21u);
}

TEST_F(Opener, ForReadingWritesNothingAndKnowsHeaderAndOwner)
{
    // The code "Ab1" has to find the second owner regardless of case, and not the first one, whose
    // code merely begins the same way. "AB" begins both codes and still finds nobody.
    addOwner(workspace, {.ico = "AB12", .nazev = "Jiný"});
    addOwner(workspace, {.ico = "ab1", .nazev = "Obec Křtiny", .cp = "7/26"});
    const DataSetFile file = writeDataSet(workspace, "&Les.dbf", {{.ico = "Ab1"}}, {.lhc = "Křtiny"});

    // Created after the files are written, because from here on a write would fail; opening for
    // reading has to get by without one.
    const FailingDisk disk;
    const DataSet set = openForReading(workspace, file);
    EXPECT_EQ(set.header.lhc, "Křtiny");
    EXPECT_EQ(set.owner.cp, "7/26");
    EXPECT_EQ(set.owners.of("AB").nazev, "");
    EXPECT_EQ(set.read(0).k34, 1);
}

TEST_F(Opener, TheAgeShiftCountsOnlyForAPlanInForce)
{
    // A plan counts through its tenth year: begun 10 years ago it gives 10, begun 11 years ago it
    // gives 0. A plan that starts next year or has no year gives 0 too.
    const int year = QDate::currentDate().year();
    const std::pair<int, int> cases[] = {
        {year - 3, 3}, {year - 10, 10}, {year - 11, 0}, {year + 1, 0}, {0, 0}};
    for (const auto& [rokp, dif] : cases)
        EXPECT_EQ(open(workspace, writeDataSet(workspace, "#Les.dbf", {}, {.rokp = rokp})).dif(), dif)
            << rokp;

    const DataSetFile file = writeDataSet(workspace, "#Les.dbf", {}, {.rokp = year - 3});
    removeFile(file.headerPath());
    EXPECT_EQ(open(workspace, file).header, PlanHeader{});
}

TEST_F(Opener, EveryTagOrdersByWhatItIsNamedFor)
{
    // Each case changes a record so that it comes after the same record unchanged.
    const Record early{
        .katastr = "Hrad", .parcela = "9", .dr_p = 2, .ico = "1", .x40 = "9", .s55 = " 5", .veku = 9};
    // The changes are picked so that plain text order would fail. "10" must follow "9" as a
    // number, and "Cheb" must follow "Hrad" because Czech sorts ch after h. In prt1, prt2 and tejk
    // the first field grows while the second shrinks, which shows that the first one decides.
    const std::pair<const char*, void (*)(Record&)> cases[] = {
        {"porost", [](Record& r) { r.x40 = "10"; }},
        {"parcela", [](Record& r) { r.parcela = "10"; }},
        {"majet", [](Record& r) { r.katastr = "Cheb"; }},
        {"s55", [](Record& r) { r.s55 = "10"; }},
        {"ico", [](Record& r) { r.ico = "2"; }},
        {"dr_p", [](Record& r) { r.dr_p = 10; }},
        {"tf", [](Record& r) { r.tf = true; }},
        {"vek", [](Record& r) { r.veku = 10; }},
        {"prt1", [](Record& r) { r.dr_p = 10, r.parcela = "1"; }},
        {"prt2", [](Record& r) { r.x411 = "1", r.s55 = " 1"; }},
        {"tejk", [](Record& r) { r.podlomeni = "1", r.dr_p = 1; }},
        {"nelesni", [](Record& r) { r.parcela = "10"; }},
    };
    for (const auto& [tag, change] : cases) {
        Record late = early;
        change(late);
        // The later record is written first, so the order 1, 0 can't come from the order in the
        // file.
        const DataSet set = openForReading(workspace, writeDataSet(workspace, "#Les.dbf", {late, early}));
        EXPECT_THAT(orderedRows(set.table, tag), ElementsAre(1, 0)) << tag;
    }
}

TEST_F(Opener, AnOverwrittenDataSetIsNeverLeftHalfMade)
{
    const PlanHeader old{.lhc = "Starý"};
    const DataSetFile file = writeDataSet(workspace, "#Les.dbf", {forestRecord()}, old);
    // After a failure both the old records and the old header must be there, never one old and one
    // new. The check after this call finds the set empty, so the save does succeed in the end.
    failEachStep([&] { saveDataSet(file, emptyRecords(ownData), {.lhc = "Nový"}); },
                 [&] {
                     EXPECT_THAT(readRecords(file), ElementsAre(forestRecord()));
                     EXPECT_EQ(readHeader(file.headerPath()), old);
                 });
    EXPECT_THAT(readRecords(file), ElementsAre());
}

} // namespace
} // namespace orvela
