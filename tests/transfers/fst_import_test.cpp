/*
 * Plays the imports of forest plans through the program's dialogs and compares the stored records
 * with values worked by hand. A test puts an FST file into the data folder, or has the program
 * make it from XML, then chooses the target, fills in the plan's header if a stand import founds a
 * new data set, and picks the file. Successive imports in a test add to one data set, so the
 * record numbers in messages and the indexes in checks depend on the order of the menus. Where
 * whole valued records are compared, the expected prices come from the fixture's batch valuation.
 */
#include "imports.h"
#include "transfers/imported_records.h"

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class FstImports : public Imports {
protected:
    /// Works the stand import as far as the FST picker: the default deductions, then the target.
    static void startStands(User& user, const std::function<void(User&)>& target)
    {
        user.sees("ZADÁNÍ IMPLICITNÍCH PROCENT SRÁŽEK PŘI PŘEVODU");
        user.press("Enter");
        target(user);
    }

    /// The rest of a stand import of `lesPP.FST`: the view of the converted rows, and all of them taken.
    static void takeAllStands(User& user, const QString& selection = "Enter")
    {
        // The converted rows are shown before the records are chosen, and Esc there merely closes
        // the view. In the selection that follows, Enter takes all records, while Esc goes back
        // without importing.
        pickFst(user, "pp.fst", "lesPP.FST");
        user.sees("PRE_jis");
        user.press("Esc");
        user.sees("Výběr / separace záznamů importu");
        user.press(selection);
    }

    // The header is asked for only when a stand import founds a new data set, so scripts with an
    // existing target must skip this step. The years since `rokp` are added to the ages: with a
    // start four years ago 60 becomes 64, while 0 leaves the ages alone.
    static void newPlan(User& user, int rokp)
    {
        user.sees("Změna údajů LHP");
        user.fill({"LHO Křtiny", "Habrůvka", QString::number(rokp), ""});
        user.press("Enter");
    }

    // Overwrites any earlier lesPP.FST, so a test can import several times under the same file
    // name.
    void importStands(const QString& fst, const std::function<void(User&)>& target)
    {
        source("lesPP.FST", fst);
        menu("3.1.1.1", [&](User& user) {
            startStands(user, target);
            takeAllStands(user);
        });
    }

    /// A stand of the plan, before it is completed: what the import takes from the file.
    static Record planned(const QString& y39, const QString& x411)
    {
        // Identifiers are given as the table holds them: the number 7 is set right in three
        // places, and "a1" joins the division "a" with the stand "1". Sizes, ages and species are
        // left to the caller.
        Record record;
        record.x40 = "  7";
        record.x41 = "a1";
        record.y39 = y39.toStdString();
        record.x411 = x411.toStdString();
        record.katastr = "Křtiny";
        record.ico = "00123";
        record.dr_p = forestLand;
        record.p21_p21ch = "3K";
        record.hs = 45;
        record.obm = 100;
        return record;
    }

    // The flag `tf` is not among these; the tests set it apart, since it tells whether the record
    // is complete and valued.
    static void setFlags(Record& record)
    {
        record.t1 = record.t2 = record.t3 = record.t4 = record.t5 = record.t6 = record.t7 = record.t8 = true;
    }
};

TEST_F(FstImports, XmlPlanBecomesRecordsOfANewDataSetAndThenOfAnExistingOne)
{
    // This step must come first: from les.xml the program writes lesPP.FST, lesBZ.FST and
    // lesJP.FST, which the three imports below pick by name.
    const QString xml = source("les.xml", twoStandGroups);
    menu("3.1.2", [&](User& user) {
        chooseFile(user, "Vyberte XML soubor pro import do ISLH:", xml);
        user.answers("proběhl OK");
    });
    menu("3.1.1.1", [&](User& user) {
        startStands(user, [&](User& user) { newTarget(user, "Les"); });
        newPlan(user, year - 4);
        takeAllStands(user);
    });

    // Worked by hand: zone B and imission zone 5 with the default deductions, ages four years on.
    Record spruce = planned("1", "1");
    spruce.d14 = "B";
    spruce.kd = "1.2";
    spruce.psd = 40;
    spruce.p61 = 5;
    // With the default deductions, zone 5 gives this coefficient and deduction; the juniper, whose
    // group names no such zone, expects "0" and no deduction.
    spruce.kp = "1.1";
    spruce.psp = -80;
    spruce.p18 = 60;
    // The file's age of 60 stays in `p18`, while `veku` is moved on by the four years since the
    // plan began. The area follows in square metres: 0.35 ha is 3500.
    spruce.veku = 64;
    spruce.p17 = 3500;
    spruce.p22 = 9;
    // Copied before the spruce gets its own values, so the beech shares those of the storey alone.
    // The shares then divide its 3500 m2: 60 % is 2100 and 40 % is 1400.
    Record beech = spruce;
    spruce.s55 = " 1";
    spruce.zast = 60;
    spruce.p25 = 2100;
    spruce.p28 = 28;
    spruce.bos = 3; // of spruce at 64 years and AVB 28
    spruce.tloustka = 24;
    spruce.dr_zas_cel = 120.5;
    spruce.dr_to = 10;
    spruce.dr_tv = 5;
    beech.s55 = "50";
    beech.zast = 40;
    beech.p25 = 1400;
    beech.bos = 7; // given as a site index below 10
    // A storey without any species still gives one record, with its area of 0.2 ha but no stocked
    // area, and with fewer flags than the others.
    Record unstocked = planned("1", "2");
    unstocked.d14 = spruce.d14;
    unstocked.kd = spruce.kd;
    unstocked.psd = spruce.psd;
    unstocked.p61 = spruce.p61;
    unstocked.kp = spruce.kp;
    unstocked.psp = spruce.psp;
    unstocked.p18 = 12;
    unstocked.veku = 16;
    unstocked.p17 = 2000;
    unstocked.p22 = 3;
    unstocked.t1 = unstocked.t3 = unstocked.t4 = unstocked.t5 = unstocked.t6 = true;
    Record juniper = planned("2", "1"); // no threat zone of its own, and none of the group before it
    juniper.s55 = "96";
    juniper.p21_p21ch = "5B";
    juniper.obm = 110;
    juniper.p18 = 90;
    juniper.veku = 94;
    juniper.p17 = juniper.p25 = 12000;
    juniper.zast = 100;
    juniper.p22 = 10;
    juniper.bos = 5;
    juniper.kp = "0";
    for (Record* record : {&spruce, &beech, &juniper})
        setFlags(*record);
    for (Record* record : {&spruce, &beech, &unstocked, &juniper})
        record->tf = true;

    const DataSetFile file(*workspace, importedData, "&Les.dbf");
    // Valuing the expected records by the batch routine makes the comparison cover the prices too:
    // an import must value a record just as a recomputation would.
    const std::vector<Record> stands{valued(spruce), valued(beech), valued(unstocked), valued(juniper)};
    EXPECT_THAT(readRecords(file), ElementsAreArray(stands));
    EXPECT_EQ(readHeader(file.headerPath()), (PlanHeader{"LHO Křtiny", "Habrůvka", year - 4}));

    menu("3.1.1.2", [&](User& user) {
        existingTarget(user);
        pickFst(user, "bzl.fst", "lesBZ.FST");
    });
    menu("3.1.1.3", [&](User& user) {
        existingTarget(user);
        pickFst(user, "jp.fst", "lesJP.FST");
    });

    // The "@" of the name would divide fields in an FST file, so a blank stands in its place,
    // while the entity stays as written. The age of 4 comes from 0 plus the four years of the
    // header stored with the existing data set.
    Record bare = planned("A &amp;", "");
    bare.x41 = "a";
    bare.d14 = "A";
    bare.p17 = bare.p25 = 1200;
    bare.zast = 100;
    bare.bos = 1;
    bare.s55 = "00";
    bare.p21_p21ch = "XX";
    bare.obm = bare.hs = 0;
    bare.veku = 4;
    bare.kp = "0";
    setFlags(bare);
    bare.tf = true;
    // A cadastral code that is not found leaves its number in the name. This kind of land is
    // expected as stored, without `valued` and without `tf`, as the import adds no valuation to
    // it.
    Record other = planned("00", "");
    other.x41 = "a";
    other.katastr = "Nenalezen 99999";
    other.p17 = other.p25 = other.parc_m2 = 5000;
    other.zast = 100;
    other.s55 = "xx";
    other.p21_p21ch = "JP1";
    other.dr_p = 2;
    other.obm = other.hs = 0;
    std::vector<Record> all = stands;
    all.push_back(valued(bare));
    all.push_back(stored(other));
    EXPECT_THAT(readRecords(file), ElementsAreArray(all));
}

TEST(ImportedRecords, NumberFitsItsFieldAsItWouldBeWritten)
{
    // The value is rounded first, then its sign and decimal point take up places too. So
    // 9999.99995 with four decimals becomes 10000.0000, ten characters for a width of 8, and 0.05
    // needs four places where three are given. The pair 9.994 and 9.996 lies on either side of the
    // rounding limit.
    const std::tuple<double, int, int, bool> cases[] = {
        {99999999, 8, 0, true},   {100000000, 8, 0, false},  {-9999999, 8, 0, true},
        {-10000000, 8, 0, false}, {99999999.6, 8, 0, false}, {999.9999, 8, 4, true},
        {-99.99994, 8, 4, true},  {9999.99995, 8, 4, false}, {9, 1, 0, true},
        {-1, 1, 0, false},        {0.5, 1, 0, true},         {9.5, 1, 0, false},
        {0, 1, 0, true},          {99.4, 2, 0, true},        {100, 2, 0, false},
        {0.35, 4, 2, true},       {9.994, 4, 2, true},       {9.996, 4, 2, false},
        {0.05, 3, 2, false},      {12.5, 4, 1, true},        {99.96, 4, 1, false},
    };
    for (const auto& [value, width, decimals, fits] : cases)
        EXPECT_EQ(fitsField(value, width, decimals), fits) << value << ' ' << width << ' ' << decimals;
}

/// An FST file of these fields, one record a line.
QString fstFile(const QStringList& fields, const QStringList& records)
{
    // The count includes the closing name NIC, and the "@" that ends a record supplies its empty
    // item: three fields give the count 4, and "7@H1@-3@" has four items. At least one record is
    // needed, since an empty list would still write a line with a lone "@" under the count 0.
    return "@\r\n&\r\n" + QString::number(fields.size() + 1) + "\r\n" + fields.join("\r\n") + "\r\nNIC\r\n" +
           QString::number(records.size()) + "\r\n" + records.join("@\r\n") + "@\r\n";
}

// The order is binding for the tests that write their rows as plain text, since the values are
// matched to these names by position.
const QStringList standFields{"ODD", "DIL",  "POR",    "PAS_OHR", "KU_NAZ", "PSK",
                              "LT",  "HS",   "IMISE",  "OBMYTI",  "ETAZ",   "ETAZ_PP",
                              "VEK", "ZAKM", "DR_ZKR", "ZAST",    "BON_A"};

TEST_F(FstImports, LandOfAStoreyIsValuedOnceWhateverItsClearingsAndTheRecomputationAfter)
{
    // A storey of 2 ha with juniper 20 % and shrubs 10 %, both recoded as clearings, and spruce 70 %; a
    // second storey of juniper alone, which covers it whole whatever its share.
    const QString storey = "7@a@1@@Křtiny@1@3K@45@0@100@1@2@60@9@";
    source("lesPP.FST", fstFile(standFields, {storey + "35@20@28", storey + "98@10@28", storey + "SM@70@28",
                                              "7@a@1@@Křtiny@1@3K@45@0@100@2@0.5@60@9@35@30@28"}));
    menu("3.1.1.1", [&](User& user) {
        startStands(user, [](User& user) {
            newTarget(user, "Les");
            newPlan(user, 0);
        });
        takeAllStands(user);
    });
    const auto records = readRecords({*workspace, importedData, "&Les.dbf"});
    ASSERT_EQ(records.size(), 4);
    const struct {
        const char* s55;
        double p25;
    } expected[] = {{"96", 4000}, {"96", 2000}, {" 1", 14000}, {"96", 5000}};
    // The first three records are one storey. Only their sum is checked, so the test does not
    // depend on which of them carries the price of the land.
    double land = 0, area = 0;
    for (std::size_t each = 0; each < records.size(); ++each) {
        EXPECT_EQ(std::pair(records[each].s55, records[each].p25),
                  std::pair(std::string(expected[each].s55), expected[each].p25))
            << each;
        EXPECT_TRUE(records[each].tf) << each;
        // If the recoded clearings were charged for land again on a later recomputation, the
        // record would differ here.
        EXPECT_EQ(recomputed(records[each]), records[each]) << "a recomputation changes nothing " << each;
        if (each < 3) {
            land += records[each].cena_p;
            area += records[each].p25;
        }
    }
    // 20,000 m2 of site type 3K at 2.32 Kč/m2, once.
    EXPECT_EQ(std::pair(area, land), std::pair(20000.0, 46400.0));
    EXPECT_EQ(records[3].cena_p, 5000 * 2.32);
}

TEST_F(FstImports, OtherLandTakesItsKindByTheNameOfTheFormatOrByTheOldOne)
{
    const QString xml = source("jiny.xml", R"(<?xml version="1.0" encoding="windows-1250"?>
<DATAISLH>
<LHC LHC_KOD="611000">
<ODD ODD="5" KATUZE_KOD="676730">
<DIL DIL="b">
<BZL BZL="H1" BZL_P="0.2" BZL_DRUH="1"/>
<JP JP="X1" JP_P="0.25" JP_DRUH="14"/>
</DIL>
</ODD>
</LHC>
</DATAISLH>
)");
    menu("3.1.2", [&](User& user) {
        chooseFile(user, "Vyberte XML soubor pro import do ISLH:", xml);
        user.answers("proběhl OK");
    });
    source("staryJP.FST", fstFile({"ODD", "JP", "JP_P", "DRUH_POZ"}, {"5@X2@0.1@2"}));
    // The first file founds the data set and the second adds to it. Both fit the picker's mask by
    // then, so the file has to be found by name.
    for (const char* file : {"jinyJP.FST", "staryJP.FST"}) {
        menu("3.1.1.3", [&](User& user) {
            if (QString(file) == "jinyJP.FST")
                newTarget(user, "Les");
            else
                existingTarget(user);
            pickFst(user, "jp.fst", file);
        });
    }
    menu("3.1.1.2", [&](User& user) {
        existingTarget(user);
        pickFst(user, "bzl.fst", "jinyBZ.FST");
    });
    const auto records = readRecords({*workspace, importedData, "&Les.dbf"});
    ASSERT_EQ(records.size(), 3);
    // The records stand in the order of the imports: both files of other land, then the bare land.
    // The first kind comes from JP_DRUH, the second from DRUH_POZ.
    EXPECT_EQ(std::tuple(records[0].p21_p21ch, records[0].dr_p, records[0].p17),
              std::tuple("X1", 14, 2500.0));
    EXPECT_EQ(std::tuple(records[1].p21_p21ch, records[1].dr_p, records[1].p17), std::tuple("X2", 2, 1000.0));
    EXPECT_EQ(std::tuple(records[2].y39, records[2].dr_p, records[2].p17),
              std::tuple("H1", forestLand, 2000.0));
    EXPECT_TRUE(records[2].tf);
}

TEST_F(FstImports, ImpossibleValuesLeaveTheirRecordIncompleteAndAreListedAtTheEnd)
{
    const struct {
        const char* field;
        const char* value;
        const char* listed;
    } cases[] = {
        {"VEK", "-5", "p18: \"-5\""},     {"OBMYTI", "-1", "obm: \"-1\""},
        {"ZAST", "120", "zast: \"120\""}, {"ZAKM", "11", "p22: \"11\""},
        {"IMISE", "7", "p61: \"7\""},     {"ETAZ_PP", "-1.5", "p17: \"-15000\""},
    };
    // Each round adds one record to the same data set, so the message must name record `each` + 1
    // and the bare land below becomes record 7. The message gives the table's field and value, not
    // those of the file: -1.5 ha is listed as -15000 m2.
    for (std::size_t each = 0; each < std::size(cases); ++each) {
        SCOPED_TRACE(cases[each].field);
        source("lesPP.FST", standFile({{cases[each].field, cases[each].value}}));
        menu("3.1.1.1", [&](User& user) {
            startStands(user, [&](User& user) {
                if (each > 0)
                    return existingTarget(user);
                newTarget(user, "Les");
                newPlan(user, 0);
            });
            takeAllStands(user);
            user.answers(QString("věta %1, ").arg(each + 1) + cases[each].listed);
        });
    }
    source("lesBZ.FST", fstFile({"ODD", "BZL", "BZL_P"}, {"7@H1@-3"}));
    menu("3.1.1.2", [&](User& user) {
        existingTarget(user);
        pickFst(user, "bzl.fst", "lesBZ.FST");
        user.answers("věta 7, p17: \"-30000\"");
    });
    const auto records = readRecords({*workspace, importedData, "&Les.dbf"});
    ASSERT_EQ(records.size(), std::size(cases) + 1);
    for (const Record& record : records) {
        EXPECT_FALSE(record.tf) << record.p17;
        EXPECT_EQ(std::pair(record.cena_p, record.kcs_ha), std::pair(0.0, 0.0));
    }
    EXPECT_EQ(records.back().p17, -30000) << "kept as the plan gives it, to be mended";
}

TEST_F(FstImports, IdentifiersThatDontFitAreListedWithWhatIsStored)
{
    const QString name = "Velké Meziříčí u Křižanova nad Oslavou"; // 38 characters
    // The section keeps three characters, and the division and stand together keep two: "A" and
    // "12" make "A12", stored as "A1". That is also the name of a stand 1 in division A, hence the
    // warning about merging two stands.
    source("lesPP.FST", standFile({{"ODD", "9999"}, {"DIL", "A"}, {"POR", "12"}, {"KU_NAZ", name}}));
    menu("3.1.1.1", [&](User& user) {
        startStands(user, [](User& user) {
            newTarget(user, "Les");
            newPlan(user, 0);
        });
        takeAllStands(user);
        // The text must be read while the message is still open. The final answer then closes it
        // and checks its last part, so both look at the same message.
        const QString message = messageText(user);
        for (const QString& line :
             {QString("věta 1, x40: \"9999\" uloženo jako \"999\""),
              QString("věta 1, x41: \"A12\" uloženo jako \"A1\""),
              "věta 1, katastr: \"" + name + "\" uloženo jako \"" + name.left(30).trimmed() + "\""})
            EXPECT_TRUE(message.contains(line)) << message.toStdString();
        user.answers("sloučit dva porosty");
    });
    const Record record = readRecords({*workspace, importedData, "&Les.dbf"}).at(0);
    EXPECT_EQ(std::pair(record.x40, record.x41), std::pair(std::string("999"), std::string("A1")));
}

TEST_F(FstImports, DeductionsAreRefusedAboveTheirMaximumAndUsedBelowIt)
{
    source("lesPP.FST", standFile());
    menu("3.1.1.1", [&](User& user) {
        user.sees("ZADÁNÍ IMPLICITNÍCH PROCENT SRÁŽEK PŘI PŘEVODU");
        // Reaches the fifth field. A value is tested on leaving the field, and after a refusal the
        // cursor is still there, so the two digits can be deleted and replaced. The maximum
        // itself, 80 here and 20 further on, must be accepted.
        user.press("Tab Tab Tab Tab");
        user.type("81");
        user.press("Tab");
        user.answers("Procentická srážka max. 80 %");
        user.press("End Backspace Backspace");
        user.type("80");
        user.press("Tab");
        user.type("0"); // zone A
        user.press("Tab Tab");
        user.type("21");
        user.press("Tab");
        user.answers("Procentická srážka max. 20 %");
        user.press("End Backspace Backspace");
        user.type("20");
        user.press("Enter");
        newTarget(user, "Les");
        newPlan(user, 0);
        takeAllStands(user);
    });
    const Record record = readRecords({*workspace, importedData, "&Les.dbf"}).at(0);
    // The stand lies in zone A, whose deduction was set to 0, so it has neither a deduction nor a
    // coefficient. Its 1.5 ha make 15000 m2, of which the 40 % of the species are 6000.
    EXPECT_EQ(record.psd, 0);
    EXPECT_EQ(record.kd, "");
    EXPECT_EQ(record.kp, "1.1");
    EXPECT_EQ(record.psp, -80);
    EXPECT_EQ(record.p17, 15000);
    EXPECT_EQ(record.p25, 6000);
    EXPECT_EQ(record.x40, " 12");
    EXPECT_EQ(record.x41, "b2");
    EXPECT_EQ(record.y39, "3");
    EXPECT_EQ(record.veku, 80) << "a plan without a start moves no age";
    EXPECT_TRUE(record.tf);
}

TEST_F(FstImports, EarlierRecordsStayAndOnlyTheSelectedNewOnesAreAdded)
{
    // An earlier record marked deleted doesn't make the first new one pass for an old one.
    Record earlier = forestRecord();
    earlier.ico = "777";
    const DataSetFile file = writeDataSet(*workspace, "&Les.dbf", {earlier, earlier});
    // The temporary table is gone at the end of this statement, before the program opens the same
    // file.
    Table::open(file.path()).setDeleted(0, true);

    importStands(standFile(), [](User& user) { existingTarget(user); });
    // Another section than in the first import, so a record that slipped through despite Esc could
    // be told from the one that belongs there.
    source("lesPP.FST", standFile({{"ODD", "13"}}));
    menu("3.1.1.1", [&](User& user) {
        startStands(user, [](User& user) { existingTarget(user); });
        takeAllStands(user, "Esc"); // "Zpět bez převodu"
    });

    const auto records = readRecords(file);
    // The record marked deleted is counted as well: two earlier ones and one new.
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0], stored(earlier));
    EXPECT_EQ(records[1], stored(earlier));
    EXPECT_EQ(records[2].x40, " 12");
    EXPECT_EQ(records[2].p17, 15000);
    EXPECT_EQ(records[2].ico, "777") << "the owner of the first record";
}

TEST_F(FstImports, RecordsAreValuedByTheKindOfTheTarget)
{
    const DataSetFile file = writeDataSet(*workspace, "§Les.dbf", {forestRecord()});
    // The keys switch the chooser to the other kind of data set before the first one is taken; the
    // default keys would look among the imported ones.
    importStands(standFile(), [](User& user) { existingTarget(user, "Alt+Z Down Enter"); });
    const Record record = readRecords(file).at(1);
    // Without this, the comparison below could also hold for a record that was never given a rate.
    EXPECT_GT(record.z_au, 0) << "only the simplified method gives a forest record a rate";
    EXPECT_EQ(record, valued(record, ValuationMethod::Simplified));
}

TEST_F(FstImports, ValueTooWideForItsFieldLeavesTheRecordIncompleteAndUnvalued)
{
    source("lesPP.FST", standFile({{"VEK", "1000"}}));
    menu("3.1.1.1", [&](User& user) {
        startStands(user, [](User& user) {
            newTarget(user, "Les");
            newPlan(user, 0);
        });
        takeAllStands(user);
        user.answers("věta 1, p18: \"1000\"");
    });
    const Record record = readRecords({*workspace, importedData, "&Les.dbf"}).at(0);
    EXPECT_FALSE(record.tf);
    // A number that does not fit is left at 0, unlike a text, which is cut, and unlike an
    // impossible number that fits, which is kept.
    EXPECT_EQ(record.p18, 0);
    EXPECT_EQ(record.cena_p, 0);
    EXPECT_EQ(record.kcs_ha, 0);
}

TEST_F(FstImports, BrokenFileImportsNothingEvenBesideAnOlderConversion)
{
    Table older = Table::read(deliveredFolder() + "CISEL/LCR_LHP.dbf").copyStructure(); // any table at all
    // One row is needed: if the import took this table for the result of the broken file, a record
    // would turn up in the target.
    older.append();
    older.saveAs(workspace->path + "PRE_jis.dbf");
    // The converter's cause alone, as for a full disk: not that the file holds no data.
    source("lesBZ.FST", "@\r\n&\r\n1\r\nODD\r\n2\r\n7\r\n");
    // The file declares two records but holds one, so the conversion fails after the target has
    // been chosen. The data set therefore exists at the end, but empty.
    menu("3.1.1.2", [&](User& user) {
        newTarget(user, "Les");
        pickFst(user, "bzl.fst", "lesBZ.FST");
        const QString message = messageText(user);
        EXPECT_TRUE(message.startsWith("Soubor ") && !message.contains("neobsahuje"))
            << message.toStdString();
        user.answers("lesBZ.FST není ve tvaru FST");
    });
    EXPECT_THAT(readRecords({*workspace, importedData, "&Les.dbf"}), IsEmpty());
}

TEST_F(FstImports, ReplacedDataSetStaysUntilTheImportWritesAndNamesStayInTheirFolder)
{
    const DataSetFile file = writeDataSet(*workspace, "&Les.dbf", {forestRecord()});
    menu("3.1.1.3", [&](User& user) {
        user.sees("Založení nového souboru pro IMPORT dat");
        typeSafeName(user, "Les");
        // Consent to replace the data set must not touch it yet: the script goes on to the file
        // chooser and leaves it with Esc, and the old record has to be there still.
        user.answers("Soubor &Les.dbf již existuje", "Ano");
        user.sees("Registr majitelů");
        user.click("OK / Vyber");
        user.sees("Otevírání souboru pro IMPORT dat");
        user.press("Esc");
    });
    EXPECT_THAT(readRecords(file), ElementsAre(stored(forestRecord())));
}

TEST_F(FstImports, EmptyExistingTargetAsksForTheOwner)
{
    // With no first record to take the owner from, the program has to open the register, which it
    // does not do for a target that holds records.
    writeDataSet(*workspace, "&Prazdny.dbf", {});
    source("lesJP.FST", "@\r\n&\r\n4\r\nODD\r\nJP\r\nJP_P\r\nNIC\r\n1\r\n5@X1@0,25@\r\n");
    menu("3.1.1.3", [&](User& user) {
        user.sees("Založení nového souboru pro IMPORT dat");
        user.press("Alt+I");
        user.sees("Otevírání souboru");
        user.press("Down Enter");
        user.sees("Registr majitelů");
        user.press("Alt+P");
        user.fill({"4455", "Lesy"});
        user.press("Alt+O");
        pickFst(user, "jp.fst", "lesJP.FST");
    });
    const Record record = readRecords({*workspace, importedData, "&Prazdny.dbf"}).at(0);
    EXPECT_EQ(record.ico, "4455");
    // The decimal comma is read like a point: 0,25 ha gives 2500 m2.
    EXPECT_EQ(record.p25, 2500);
    EXPECT_EQ(record.p21_p21ch, "X1");
    EXPECT_FALSE(record.tf);
}

} // namespace
} // namespace orvela
