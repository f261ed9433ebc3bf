/*
 * Drives menu 3.7 through scripted dialogs and checks the files that the import leaves. A test
 * writes the transfer file itself, in place of the workbook, then answers the dialogs in their
 * fixed order: the start message, the view of the rows, the choice of a target and the plan data.
 * Rows end up as records in the target data set, behind those already there. A run that reaches
 * the view erases the transfer file, so a second import needs it written again.
 */
#include "imports.h"

namespace orvela {
namespace {

using testing::ElementsAre;

const QString heading = "x40,x41,y39,x411,p17,katastr,p21_p21ch,p25,zast,hs,obm,p18,p22,p28,bos,s55\r\n";

class LcrImport : public Imports {
protected:
    QString transferFile() const { return workspace->programFolder + "LCR_IMPORT/LCR_LHP.DAT"; }

    /// Starts the import, which sends the user to the workbook and then reads the transfer file.
    static void start(User& user) { user.answers("Proběhl import v Excelu do transformačního souboru"); }

    // Esc continues from this view, as its title says, while in the target dialog that comes next
    // the same key goes back.
    static void lookAtTheRows(User& user)
    {
        user.sees("Kontrolní opis importovaných dat LČR-LHP - (pokračování [ESC])");
        user.press("Esc");
    }

    // The ages are brought forward from the year `rokp`: with year - 3, a row of age 60 gets a
    // veku of 63.
    static void plan(User& user, int rokp)
    {
        user.sees("Změna údajů LHP");
        user.fill({"LČR Křtiny", "Habrůvka", QString::number(rokp), ""});
        user.press("Enter");
    }
};

TEST_F(LcrImport, RowsBecomeValuedRecordsWithTheAgesOfThePlan)
{
    // UTF-8, with quotes and decimal commas, and a cadastral code of no area.
    saveFile(transferFile(), (heading + "12,A,1,1,\"0,05\",67673,3K,\"0,05\",40,45,100,60,9,28,3,5\r\n"
                                        "3,\"B\",2,1,1.2,999999,5B,1.2,100,45,110,90,10,0,5,21\r\n")
                                 .toUtf8());
    Record earlier = forestRecord();
    earlier.veku = 70; // typed in the editor, against the plan age of 80
    const DataSetFile file = writeDataSet(*workspace, "&Les.dbf", {earlier});
    menu("3.7", [&](User& user) {
        start(user);
        lookAtTheRows(user);
        existingTarget(user);
        plan(user, year - 3);
    });

#ifdef Q_OS_WIN
    // There Windows finds the spreadsheet program by its name.
    EXPECT_THAT(launched,
                ElementsAre("Excel.exe|" + QDir::toNativeSeparators(workspace->pthc + "LCR_LHP.xls")));
#else
    EXPECT_THAT(launched, ElementsAre(QUrl::fromLocalFile(workspace->pthc + "LCR_LHP.xls").toString()));
#endif
    EXPECT_FALSE(fileExists(transferFile()));
    EXPECT_EQ(readHeader(workspace->pthc + "lhp.dbf"), (PlanHeader{"LČR Křtiny", "Habrůvka", year - 3}));

    // Row one: 0,05 times 10,000 gives a p17 of 500, and zast 40 percent of that a p25 of 200. The
    // age of 60 stays in p18, and veku adds the three years since the plan. Code 67673 has become
    // a name, and s55 is padded to two characters.
    Record first{.katastr = "Křtiny",
                 .dr_p = forestLand,
                 .ico = earlier.ico,
                 .x40 = "12",
                 .x411 = "1",
                 .x41 = "A",
                 .y39 = "1",
                 .s55 = " 5",
                 .p18 = 60,
                 .veku = 63,
                 .p22 = 9,
                 .p28 = 28,
                 .bos = 3,
                 .p17 = 500,
                 .p25 = 200,
                 .zast = 40,
                 .p21_p21ch = "3K",
                 .obm = 100,
                 .hs = 45,
                 .tf = true};
    // Row two: 1.2 gives 12000, and with a zast of 100 p25 is the same. Code 999999 finds no name,
    // so katastr stays unset, yet the row is imported.
    Record second{.dr_p = forestLand,
                  .ico = earlier.ico,
                  .x40 = "3",
                  .x411 = "1",
                  .x41 = "B",
                  .y39 = "2",
                  .s55 = "21",
                  .p18 = 90,
                  .veku = 93,
                  .p22 = 10,
                  .bos = 5,
                  .p17 = 12000,
                  .p25 = 12000,
                  .zast = 100,
                  .p21_p21ch = "5B",
                  .obm = 110,
                  .hs = 45,
                  .tf = true};
    Record again = earlier;
    prep(again, workspace->regulation(), {}); // with the ages as they are
    // The record that was there stays first, and the new ones follow in the order of their rows.
    EXPECT_THAT(readRecords(file), ElementsAre(stored(again), recomputed(first), recomputed(second)));
    EXPECT_EQ(readRecords(file)[0].veku, 70);
}

TEST_F(LcrImport, TheSameRowImportedTwiceGetsTheSameValues)
{
    // A site index without a site class, and a clearing that shares its storey with a stand.
    const QString rows = "4,C,1,1,2,67673,3K,2,70,45,100,60,9,28,0,5\r\n"
                         "4,C,1,1,2,67673,3K,2,30,45,100,0,0,0,0,96\r\n";
    const DataSetFile file(*workspace, importedData, "&Les.dbf");
    for (int import = 0; import < 2; ++import) {
        // The import of the round before has erased the file.
        saveFile(transferFile(), encoded(heading + rows));
        menu("3.7", [&](User& user) {
            start(user);
            lookAtTheRows(user);
            if (import == 0)
                newTarget(user, "Les");
            else
                existingTarget(user);
            plan(user, 0);
        });
    }
    const auto records = readRecords(file);
    // The indexes below reach 3, so the test must stop here unless both imports left their two
    // records.
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[2], records[0]);
    EXPECT_EQ(records[3], records[1]);
    EXPECT_TRUE(records[0].tf);
    // The row gives bos as 0, so the 3 is worked out from its p18 of 60 and p28 of 28.
    EXPECT_EQ(records[0].bos, 3) << "of spruce at 60 years and AVB 28";
    EXPECT_GT(records[0].kcs_ha, 0);
    // 20,000 m2 of the storey: 14,000 under the stand, 6,000 of the clearing, and no more.
    EXPECT_EQ(std::pair(records[0].p25, records[1].p25), std::pair(14000.0, 6000.0));
}

TEST_F(LcrImport, WithoutTheTransferFileNothingIsAsked)
{
    menu("3.7", [&](User& user) {
        start(user);
        user.answers("Data nejsou k dispozici");
    });
    // A heading without rows counts as no data, just like a missing file.
    saveFile(transferFile(), heading.toUtf8());
    menu("3.7", [&](User& user) {
        start(user);
        user.answers("Data nejsou k dispozici");
    });
}

TEST_F(LcrImport, GoingBackAfterTheViewKeepsTheRowsAndErasesTheFile)
{
    saveFile(transferFile(), encoded(heading + "12,A,1,1,0.05,67673,3K,0.05,40,45,100,60,9,28,3,5\r\n"));
    menu("3.7", [&](User& user) {
        start(user);
        lookAtTheRows(user);
        user.sees("Založení nového souboru pro IMPORT dat");
        user.press("Esc");
    });
    EXPECT_FALSE(fileExists(transferFile()));
    // The row reaches this table before the target is asked for, so going back does not lose it.
    EXPECT_EQ(Table::read(workspace->pthc + "LCR_LHP.dbf").count(), 1);
    EXPECT_THAT(filesMatching(workspace->path, "*"), testing::IsEmpty());
}

TEST_F(LcrImport, WithoutTheSpreadsheetProgramOnlyATransferFileMadeElsewhereIsRead)
{
    // `start` does not fit here, as its message follows a launch that worked. Without a transfer
    // file the failure message ends the run; with one, the rows are shown next.
    launchSucceeds = false;
    menu("3.7", [](User& user) { user.answers("Není nastavena správná cesta k adresáři MS Office"); });

    saveFile(transferFile(), encoded(heading + "12,A,1,1,0.05,67673,3K,0.05,40,45,100,60,9,28,3,5\r\n"));
    menu("3.7", [&](User& user) {
        user.answers("Není nastavena správná cesta k adresáři MS Office");
        lookAtTheRows(user);
        newTarget(user, "Les");
        plan(user, 0);
    });
    EXPECT_FALSE(fileExists(transferFile()));
    EXPECT_EQ(readRecords({*workspace, importedData, "&Les.dbf"}).size(), 1);
}

TEST_F(LcrImport, DamagedTransferFileIsNamed)
{
    saveFile(transferFile(), encoded(heading + "12,A,1,1,x,67673,3K,0.05,40,45,100,60,9,28,3,5\r\n"));
    menu("3.7", [&](User& user) {
        start(user);
        user.answers("LCR_LHP.DAT má na řádku 2 v poli p17 hodnotu \"x\"");
    });
    // A file that can't be read stays in place, unlike one whose rows were shown.
    EXPECT_TRUE(fileExists(transferFile()));
}

} // namespace
} // namespace orvela
