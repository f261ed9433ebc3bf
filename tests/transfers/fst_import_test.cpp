#include "imports.h"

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
        pickFst(user, "pp.fst", "lesPP.FST");
        user.sees("PRE_jis");
        user.press("Esc");
        user.sees("Výběr / separace záznamů importu");
        user.press(selection);
    }

    static void newPlan(User& user, int rokp)
    {
        user.sees("Změna údajů LHP");
        user.fill({"LHO Křtiny", "Habrůvka", QString::number(rokp), ""});
        user.press("Enter");
    }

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

    static void setFlags(Record& record)
    {
        record.t1 = record.t2 = record.t3 = record.t4 = record.t5 = record.t6 = record.t7 = record.t8 = true;
    }
};

TEST_F(FstImports, XmlPlanBecomesRecordsOfANewDataSetAndThenOfAnExistingOne)
{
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
    spruce.kp = "1.1";
    spruce.psp = -80;
    spruce.p18 = 60;
    spruce.veku = 64;
    spruce.p17 = 3500;
    spruce.p22 = 9;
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

TEST_F(FstImports, DeductionsAreRefusedAboveTheirMaximumAndUsedBelowIt)
{
    source("lesPP.FST", standFile());
    menu("3.1.1.1", [&](User& user) {
        user.sees("ZADÁNÍ IMPLICITNÍCH PROCENT SRÁŽEK PŘI PŘEVODU");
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
    Table::open(file.path()).setDeleted(0, true);

    importStands(standFile(), [](User& user) { existingTarget(user); });
    source("lesPP.FST", standFile({{"ODD", "13"}}));
    menu("3.1.1.1", [&](User& user) {
        startStands(user, [](User& user) { existingTarget(user); });
        takeAllStands(user, "Esc"); // "Zpět bez převodu"
    });

    const auto records = readRecords(file);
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
    importStands(standFile(), [](User& user) { existingTarget(user, "Alt+Z Down Enter"); });
    const Record record = readRecords(file).at(1);
    EXPECT_GT(record.z_au, 0) << "only the simplified method gives a forest record a rate";
    EXPECT_EQ(record, valued(record, ValuationMethod::Simplified));
}

TEST_F(FstImports, ValueTooWideForItsFieldLeavesTheRecordIncompleteAndUnvalued)
{
    importStands(standFile({{"VEK", "1000"}}), [](User& user) {
        newTarget(user, "Les");
        newPlan(user, 0);
    });
    const Record record = readRecords({*workspace, importedData, "&Les.dbf"}).at(0);
    EXPECT_FALSE(record.tf);
    EXPECT_EQ(record.p18, 0);
    EXPECT_EQ(record.cena_p, 0);
    EXPECT_EQ(record.kcs_ha, 0);
}

TEST_F(FstImports, BrokenFileImportsNothingEvenBesideAnOlderConversion)
{
    Table older = Table::read(deliveredFolder() + "CISEL/LCR_LHP.dbf").copyStructure(); // any table at all
    older.append();
    older.saveAs(workspace->path + "PRE_jis.dbf");
    source("lesBZ.FST", "@\r\n&\r\n1\r\nODD\r\n2\r\n7\r\n");
    menu("3.1.1.2", [&](User& user) {
        newTarget(user, "Les");
        pickFst(user, "bzl.fst", "lesBZ.FST");
        user.answers("Váš imporovaný soubor dat neobsahuje data bezlesí");
    });
    EXPECT_THAT(readRecords({*workspace, importedData, "&Les.dbf"}), IsEmpty());
}

TEST_F(FstImports, ReplacedDataSetStaysUntilTheImportWritesAndNamesStayInTheirFolder)
{
    const DataSetFile file = writeDataSet(*workspace, "&Les.dbf", {forestRecord()});
    menu("3.1.1.3", [&](User& user) {
        user.sees("Založení nového souboru pro IMPORT dat");
        typeSafeName(user, "Les");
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
    EXPECT_EQ(record.p25, 2500);
    EXPECT_EQ(record.p21_p21ch, "X1");
    EXPECT_FALSE(record.tf);
}

} // namespace
} // namespace orvela
