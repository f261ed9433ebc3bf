/*
 * Runs the commands for sortiment blocks from the menu through their dialogs and checks the files
 * they leave: founding a block, importing one from a valuation data set, recomputing, printing,
 * changing the owner and deleting. The fixture first writes its own share, growth, price and name
 * tables into the workspace, so the expected sums can be worked out by hand. Where a test needs a
 * finished import, writeForest supplies the data set and importAll works the dialogs; readBlock
 * then fetches the stored records. The menu scripts name the dialogs in the order in which they
 * must appear. ShownWindows records the windows that may pass too quickly for such a script.
 */
#include "datasets/data_set.h"
#include "datasets/kinds.h"
#include "engine/block_record.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/records.h"
#include "records/layouts.h"
#include "support/data_sets.h"
#include "support/printouts.h"
#include "support/program.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Share tables, price lists and the names of the assortments, small enough to work by hand: half of the
/// volume is assortment 1 at 1,000 Kč/m3, half fuel at 200 Kč/m3, so a record yields 600 Kč/m3.
class Blocks : public Program {
protected:
    // Runs before each test, after the base class has made the workspace. Model SM3 gets rows for
    // the diameters 18 and 32, each with 500 ‰ in the first assortment and 500 ‰ in the last.
    // Birch has no share row here, and several tests rely on that.
    Blocks()
    {
        writeShares("P_ORVELA_SEBUN.dbf", {{"SM3", "18"}, {"SM3", "32"}}, 500);
        // Spruce of site class 3: d1,3 = 4 + iv cm, 100 + 20 iv m3/ha with bark
        Fields growth{{"n1", FieldType::Numeric, 2}, {"n2", FieldType::Numeric, 1}};
        for (int n = 3; n <= 17; ++n)
            growth.push_back({QString("n%1").arg(n), FieldType::Numeric, 13, 7});
        Table polynomials(growth);
        const int row = polynomials.append();
        // n3 and n4 carry 4 + 1 iv, n8 and n9 carry 100 + 20 iv. At iv = 13 that makes 17 cm and
        // 360 m3/ha.
        for (const auto& [field, value] :
             {std::pair("n1", 1.0), {"n2", 3.0}, {"n3", 4.0}, {"n4", 1.0}, {"n8", 100.0}, {"n9", 20.0}})
            polynomials.set(row, field, value);
        polynomials.saveAs(workspace->pthsr + "polyrt.dbf");
        writePrices("X_ORVELA_102009.dbf", 1000);
        Table names({{"sortim", FieldType::Character, 10}});
        for (const char* name :
             {"Kmen", "Sloup", "K6", "K5", "K4", "K3", "K2", "K1", "Vláknina", "Tyč", "Palivo"})
            names.set(names.append(), 0, QString(name));
        names.saveAs(workspace->pthsr + "sortim.dbf");
    }

    // The parameter first is the share of the first assortment in thousandths; the last one, n12,
    // gets the rest up to 1000, and n3 to n11 are not set. So 500 halves a volume, and 1000 sends
    // all of it to the first assortment.
    void writeShares(const QString& name, const std::vector<std::pair<QString, QString>>& rows, int first)
    {
        Fields fields{{"n1", FieldType::Character, 3}};
        for (int n = 2; n <= 12; ++n)
            fields.push_back({QString("n%1").arg(n), FieldType::Numeric, 4});
        fields.push_back({"n13", FieldType::Character, 3});
        Table table(fields);
        for (const auto& [model, diameter] : rows) {
            const int row = table.append();
            table.set(row, "n13", model);
            table.set(row, "n1", diameter);
            table.set(row, "n2", double(first));
            table.set(row, "n12", double(1000 - first));
        }
        table.saveAs(workspace->pthsr + name);
    }

    // Only the first assortment and fuel get a price, the same for spruce and birch. A second call
    // under the same name replaces the list, which is how a test changes the prices after an
    // import.
    void writePrices(const QString& name, double first)
    {
        Fields fields{{"skup", FieldType::Character, 2}, {"drevina", FieldType::Character, 2}};
        for (const char* price :
             {"j12", "sl", "j3_6", "j3_5", "j3_4", "j3_3", "j3_2", "j3_1", "tyc", "vl", "pal"})
            fields.push_back({price, FieldType::Numeric, 8, 2});
        Table table(fields);
        for (const auto& [group, species] : {std::pair("SM", "01"), std::pair("BR", "64")}) {
            const int row = table.append();
            table.set(row, "skup", QString(group));
            table.set(row, "drevina", QString(species));
            table.set(row, "j12", first);
            table.set(row, "pal", 200.0);
        }
        table.saveAs(workspace->pthsr + name);
    }

    std::vector<BlockRecord> readBlock(const QString& name) const
    {
        return orvela::readBlock(*workspace, name);
    }

    QStringList dataFiles() const { return filesMatching(workspace->path, "*"); }

    /// Spruce of 300 m3, with 120 m3 to fell for renewal and 30 to thin, and a birch; a meadow beside.
    void writeForest()
    {
        // The volumes differ so that each import shows its own figure: 300 in all, 120 and 30 for
        // the two fellings, 150 for both together. At 31 cm the stand falls into the share class
        // 32.
        Record spruce = forestRecord();
        spruce.dr_zas_cel = 300;
        spruce.dr_to = 120;
        spruce.dr_tv = 30;
        spruce.tloustka = 31;
        spruce.objem = 250;
        spruce.d1_3 = 27;
        // The birch finds no share row, so it adds its 40 m3 to a block but no money. The meadow
        // after it must not reach a block at all: the tests count two records.
        Record birch = forestRecord();
        birch.x40 = "2";
        birch.s55 = "64";
        birch.dr_zas_cel = 40;
        birch.tloustka = 8;
        Record meadow{.parcela = "7", .dr_p = 7, .p25 = 500, .k34 = 1};
        writeDataSet(*workspace, "#LES.dbf", {spruce, birch, meadow}, {.lhc = "LHC Křtiny", .rokp = 2020});
    }

    /// Works 4.S.5 to its end, taking all records and the qualities as the keys set them; "Zpět" at their end
    /// leaves the quality dialog by that button.
    static void importAll(const QString& bar, const QString& qualityKeys = "Enter")
    {
        // The block must not exist yet, since the question about overwriting would then follow the
        // choice of the file and the script doesn't answer it.
        menu(bar, [&](User& user) {
            user.sees("Otevírání souboru");
            user.press("Down Enter");
            user.sees("Výběr / separace záznamů pro sortimentaci dříví");
            user.click("Převeď \"VŠECHNY\" záznamy");
            user.sees("Stanovení kvality");
            // remove changes a string in place, hence the copy. The keys "Tab 4 Zpět" are thus
            // pressed as "Tab 4", and the button is clicked afterwards.
            user.press(QString(qualityKeys).remove(" Zpět"));
            if (qualityKeys.endsWith("Zpět"))
                user.click("Zpět");
            user.sees("Práce s tabulkami databáze");
            user.click("Pokračujte");
        });
    }
};

TEST_F(Blocks, AnOwnBlockIsMadeWithOneRecordAndItsPlan)
{
    menu("4.S.2", [&](User& user) {
        user.sees("Založení souboru sortimentace dřeva");
        // A name with a dot is refused and the dialog stays open for another one. The spaces
        // around LES are cut off, so the file becomes S_LES.dbf.
        user.type("Les.1");
        user.press("Enter");
        user.answers("nesmí obsahovat tečku");
        user.press("Ctrl+A");
        user.type(" LES ");
        user.press("Enter");
        user.sees("Registr majitelů");
        user.press("Alt+P");
        user.fill({"00123", "Obec Křtiny"});
        user.press("Alt+O");
        user.sees("Změna údajů LHP");
        user.fill({"LHO Blansko"});
        user.press("Enter");
    });
    // The match covers the whole folder, so the refused name may leave nothing behind. The header
    // has the name of its block with a 2 in front.
    EXPECT_THAT(dataFiles(), UnorderedElementsAre("S_LES.dbf", "S_LES.CDX", "2S_LES.dbf"));
    EXPECT_THAT(readBlock("S_LES.dbf"), ElementsAre(BlockRecord{.dr_p = 10, .ico = "00123", .s55 = "00"}));
    EXPECT_EQ(readHeader(workspace->path + "2S_LES.dbf").lhc, "LHO Blansko");
}

TEST_F(Blocks, EachVolumeOfAValuationDataSetMakesItsBlock)
{
    writeForest();
    // Each command takes another volume of the same data set and names its block by it, so none
    // meets the file of the one before.
    for (const char* bar : {"4.S.5.1", "4.S.5.2", "4.S.5.3", "4.S.5.4", "4.S.5.5"})
        importAll(bar);

    const struct {
        const char* name;
        double celk, sum;
    } blocks[] = {
        {"SI_#LES_PZ.dbf", 300, 180000},
        {"SI_#LES_TE.dbf", 150, 90000},
        {"SI_#LES_TO.dbf", 120, 72000},
        {"SI_#LES_TV.dbf", 30, 18000},
        // iv = 80 / 5 - 3 = 13: 17 cm, so class 18, and 360 m3 with bark on the hectare, 327.27 under it;
        // half of that, 163.64, at 1,000 Kč and as much at 200.
        {"SI_#LES_RT.dbf", 327.27, 196368},
    };
    // At 150 m3 the split gives 75 × 1,000 + 75 × 200 = 90,000 Kč. The comparisons are exact, so a
    // volume such as 360 / 1.1 has to be stored rounded, as 327.27.
    for (const auto& [name, celk, sum] : blocks) {
        SCOPED_TRACE(name);
        const auto records = readBlock(name);
        // Ends the test on a wrong count, before the rows are indexed.
        ASSERT_EQ(records.size(), 2);
        const BlockRecord& spruce = records[0];
        EXPECT_EQ(spruce.celk, celk);
        EXPECT_EQ(spruce.sum, sum);
        // The share row splits evenly, so the first assortment and fuel must get the same volume.
        EXPECT_EQ(spruce.m_i, spruce.m_vi);
        EXPECT_EQ(std::tuple(spruce.kval, spruce.ts), std::tuple(3, true));
        EXPECT_EQ(spruce.I, "Kmen");
        EXPECT_EQ(readHeader(workspace->path + "2" + name).lhc, "LHC Křtiny");
    }
    const BlockRecord rt = readBlock("SI_#LES_RT.dbf")[0];
    EXPECT_EQ(std::tuple(rt.vyc, rt.dr_zas_cel, rt.m_z, rt.te, rt.tv),
              std::tuple(std::string("17"), 360.0, std::string("9"), true, false));
    const BlockRecord pz = readBlock("SI_#LES_PZ.dbf")[0];
    // zpen is the yield of one cubic metre: 180,000 / 300 = 600.
    EXPECT_EQ(std::tuple(pz.vyc, pz.tv, pz.te, pz.zpen), std::tuple(std::string("31"), true, false, 600.0));
    // The birch found no share row.
    EXPECT_EQ(std::tuple(readBlock("SI_#LES_PZ.dbf")[1].kval, readBlock("SI_#LES_PZ.dbf")[1].tv),
              std::tuple(2, false));

    // A second import of the same volume asks before it overwrites. After the refusal the command
    // ends, for the script expects no further dialog.
    menu("4.S.5.1", [&](User& user) {
        user.sees("Otevírání souboru");
        user.press("Down Enter");
        user.answers("Soubor SI_#LES_PZ.dbf již existuje, přepsat Ano / Ne?", "Ne");
    });
}

TEST_F(Blocks, BackWithoutTransferLeavesThePreparedBlockWithoutAWord)
{
    writeForest();
    menu("4.S.5.1", [&](User& user) {
        user.sees("Otevírání souboru");
        user.press("Down Enter");
        user.sees("Výběr / separace záznamů pro sortimentaci dříví");
        user.click("Zpět bez převodu");
    });
    // The volumes are already in the block when the selection is left; the sums are still 0
    // because sortimenting comes after the quality dialog.
    const auto records = readBlock("SI_#LES_PZ.dbf");
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(std::tuple(records[0].celk, records[0].sum), std::tuple(300.0, 0.0))
        << "prepared, not sortimented";
}

TEST_F(Blocks, ASelectionByAgeLeavesTheYoungerStandsOutAndSortimentsTheRest)
{
    // Three spruces that differ in number and age. The young one has the same volume as the first,
    // so only x40 and the count tell that it was left out.
    Record spruce = forestRecord();
    spruce.dr_zas_cel = 300;
    spruce.tloustka = 31;
    Record young = spruce;
    young.x40 = "2";
    young.veku = 30;
    Record old = spruce;
    old.x40 = "3";
    old.veku = 110;
    old.dr_zas_cel = 100;
    writeDataSet(*workspace, "#LES.dbf", {spruce, young, old});

    menu("4.S.5.1", [&](User& user) {
        user.sees("Otevírání souboru");
        user.press("Down Enter");
        user.sees("Výběr / separace záznamů pro sortimentaci dříví");
        user.click("Převeď věk \"Od - Do\" ...");
        user.sees("Výběr intervalu věku");
        // Only the lower limit is typed. The upper one keeps its preset, which has to let the
        // stand of 110 years through.
        user.fill({"50"});
        user.press("Enter");
        user.sees("Stanovení kvality");
        user.press("Enter");
        user.sees("Práce s tabulkami databáze");
        user.click("Pokračujte");
    });
    const auto records = readBlock("SI_#LES_PZ.dbf");
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(std::tuple(records[0].x40, records[0].celk, records[0].sum),
              std::tuple(std::string("1"), 300.0, 180000.0));
    EXPECT_EQ(std::tuple(records[1].x40, records[1].celk, records[1].sum),
              std::tuple(std::string("3"), 100.0, 60000.0));
}

TEST_F(Blocks, EachQualityBoxSetsTheGroupItNamesAndBackTakesThePresets)
{
    writeForest();
    // The boxes of acacia and birch stand in this order, the ninth and the tenth.
    importAll("4.S.5.1", "Tab Tab Tab Tab Tab Tab Tab Tab 7 Tab 4 Enter");
    // Eight tabs lead from the first box to the ninth, which gets 7, and one more to the tenth,
    // which gets 4. With the two boxes exchanged the birch would read 7.
    EXPECT_EQ(readBlock("SI_#LES_PZ.dbf")[1].kval, 4);
    importAll("4.S.5.2", "Tab Tab Tab Tab Tab Tab Tab Tab 7 Tab 4 Zpět");
    // The same values are typed here, but the button ends the dialog, and the birch has its preset
    // 2 instead of the 4. Another volume is imported so that the command makes a file of its own.
    EXPECT_EQ(readBlock("SI_#LES_TE.dbf")[1].kval, 2);
}

TEST_F(Blocks, WithoutTheActiveShareTableNothingIsMade)
{
    writeForest();
    removeFile(workspace->pthsr + "P_ORVELA_SEBUN.dbf");
    menu("4.S.5.1", [&](User& user) {
        user.sees("Otevírání souboru");
        user.press("Down Enter");
        user.answers("P_ORVELA_SEBUN.dbf");
    });
    // The mask also matches a name with the header's 2 in front, so neither a block nor its header
    // may appear.
    EXPECT_THAT(filesMatching(workspace->path, "*SI_*"), testing::IsEmpty());
}

TEST_F(Blocks, BlocksAreDeletedOneAfterAnotherAndTheirHeadersStay)
{
    writeForest();
    importAll("4.S.5.1");
    importAll("4.S.5.3");
    menu("4.S.4", [&](User& user) {
        // The list comes back after each deletion with another file marked, so the same key
        // deletes both blocks, and the third time it is empty.
        for (int deleted = 0; deleted < 2; ++deleted) {
            user.sees("Odstranění souborů");
            user.press("Enter"); // the first of those left is marked
        }
        user.sees("Odstranění souborů");
        EXPECT_THAT(user.listed(), testing::IsEmpty());
        user.click("Zpět");
    });
    EXPECT_THAT(filesMatching(workspace->path, "*SI_*"),
                UnorderedElementsAre("2SI_#LES_PZ.dbf", "2SI_#LES_TO.dbf"));
}

TEST_F(Blocks, TheGlobalRecomputeTakesTheChosenTablesForTheRun)
{
    writeForest();
    importAll("4.S.5.1");
    // One row that gives all 1000 ‰ to the first assortment: 300 m3 × 1,000 Kč = 300,000 instead
    // of 180,000.
    writeShares("P_JINY.dbf", {{"SM3", "32"}}, 1000);
    const auto recompute = [&](const QString& bar, const std::function<void(User&)>& end) {
        menu(bar, [&](User& user) {
            user.sees("Otevírání souboru sortimentačních tabulek");
            // The row is looked up by name, so the order of the list doesn't matter. A name that
            // isn't listed gives -1 and ends this script before a click on a wrong row.
            const int row = static_cast<int>(user.listed().indexOf("P_JINY.dbf"));
            ASSERT_GE(row, 0);
            user.clickRow(row);
            user.click("OK");
            user.sees("Otevírání souboru cen pro sortimentaci");
            user.click("Zpět"); // the delivered price list
            user.sees("Otevírání souboru sortimentačního bloku");
            user.press("Alt+I Down Enter");
            end(user);
        });
    };
    recompute("4.S.6.2", [](User& user) {
        user.sees("Práce s tabulkami databáze");
        user.click("Pokračujte");
    });
    // All 300 m3 in the first assortment at 1,000 Kč
    EXPECT_EQ(readBlock("SI_#LES_PZ.dbf")[0].sum, 300000);
    EXPECT_EQ(workspace->filpod, "P_JINY.dbf");
    // The chosen table is active only while the program runs; a restart goes back to the saved
    // setting.
    restart();
    EXPECT_EQ(workspace->filpod, "P_ORVELA_SEBUN.dbf");

    // Without its price list the command has to name the file and stop, and the sum stored by the
    // run before must still be there.
    removeFile(workspace->pthsr + "X_ORVELA_102009.dbf");
    recompute("4.S.6.1", [](User& user) { user.answers("X_ORVELA_102009.dbf"); });
    EXPECT_EQ(readBlock("SI_#LES_PZ.dbf")[0].sum, 300000);
}

TEST_F(Blocks, TheSimplifiedSortimentationReadsABlockAsTheDataSetItCameFrom)
{
    writeForest();
    importAll("4.S.5.1");
    // Runs the simplified sortimentation from one source and returns its output as lines of x40,
    // s55, assortment and volume. Both runs write orvela_srtz.dbf, so the lines have to be taken
    // before the next run.
    const auto splitFrom = [&](const QString& source, const QString& keys) {
        menu("4.Z.1", [&](User& user) {
            user.sees("Volba zdroje dat zjednodušené sortimentace");
            user.click(source);
            user.sees("Otevírání souboru");
            user.press(keys);
            user.sees("Vyberte typ pro tiskový výstup zjednodušené sortimentace");
            user.click("Netiskni nic");
        });
        const Table output = Table::read(workspace->pthsr + "orvela_srtz.dbf");
        QStringList rows;
        for (int row = 0; row < output.count(); ++row)
            rows << output[row].text("x40") + ' ' + output[row].text("s55") + ' ' + output[row].text("i1") +
                        QString(" %1").arg(output[row].number("m1"));
        return rows;
    };
    const QStringList fromDataSet =
        splitFrom("Z oceňovacího bloku (vlastní nebo importovaná data LHP)", "Home Enter");
    const QStringList fromBlock =
        splitFrom("Ze sortimentačního bloku d1,3  (vlastní nebo importovaná data LHP)", "Alt+I Down Enter");
    // Two empty outputs would be equal as well, so one of them is first shown to have rows.
    EXPECT_FALSE(fromBlock.isEmpty());
    EXPECT_EQ(fromBlock, fromDataSet);
}

TEST_F(Blocks, AfterAKindsAccessKeyTabLeavesTheKeysInTheFileList)
{
    for (const char* name : {"SI_A.dbf", "SI_B.dbf"})
        saveDataSet({*workspace, importedBlocks, name}, emptyRecords(importedBlocks), {});
    // Each sequence must end on SI_B.dbf, the second of the two files, which Down reaches only
    // when the file list has the focus. The third goes one box further and returns by Shift+Tab.
    // Both questions are refused, so the files are the same for the next round.
    for (const char* keys :
         {"Alt+I Tab Down Enter", "Alt+I Down Enter", "Alt+I Tab Tab Shift+Tab Down Enter"}) {
        menu("5.2.3", [&](User& user) {
            user.sees("Otevírání souboru sortimentačního bloku");
            user.press(keys);
            user.answers("Budete opravdu provádět změnu majitele v souboru: SI_B.dbf ?", "Ne");
            user.answers("Budete opravdu provádět změnu názvu LHP/LHC v souboru: SI_B.dbf ?", "Ne");
        });
    }
}

TEST_F(Blocks, TheOwnerAndThePlanOfABlockAreChangedInItsFiles)
{
    writeForest();
    importAll("4.S.5.2");
    addOwner(*workspace, {.ico = "00001", .nazev = "Nový vlastník"});
    menu("5.2.3", [&](User& user) {
        user.sees("Otevírání souboru sortimentačního bloku");
        user.press("Alt+I Down Enter");
        user.answers("Budete opravdu provádět změnu majitele v souboru: SI_#LES_TE.dbf ?", "Ano");
        user.sees("Registr majitelů");
        user.press("Enter");
        user.answers("Budete opravdu provádět změnu názvu LHP/LHC v souboru: SI_#LES_TE.dbf ?", "Ano");
        user.sees("Změna názvu LHP / LHC");
        user.press("Ctrl+A");
        user.type("Nový plán");
        user.press("Enter");
    });
    // The owner is kept in the records of the block and the plan's name in its header file, so the
    // command has to write to both.
    for (const BlockRecord& record : readBlock("SI_#LES_TE.dbf"))
        EXPECT_EQ(record.ico, "00001");
    EXPECT_EQ(readHeader(workspace->path + "2SI_#LES_TE.dbf").lhc, "Nový plán");
}

TEST_F(Blocks, BothPrintoutsGiveTheBlockTotalsToATextFileAndADocument)
{
    writeForest();
    importAll("4.S.5.1");
    // Other prices: the printout by the spatial division sortiments anew, that by species prints what it
    // finds.
    writePrices("X_ORVELA_102009.dbf", 2000);
    const auto print = [&](const QString& bar, const QString& destinationKeys) {
        menu(bar, [&](User& user) {
            user.sees("Otevírání souboru sortimentačního bloku");
            user.press("Alt+I Down Enter");
            user.sees("Směrování tisku");
            user.press(destinationKeys + " Enter");
            if (destinationKeys == "Down") {
                user.sees("generování dat do tvaru MS WORD");
                user.press("Enter");
                user.answers("Výstup do souboru SI_#LES_PZ.DOC proběhl OK  ");
            }
        });
    };
    // This printout has to come first: it must still find the stored 180,000, while the one after
    // it writes its new sums into the block. Both use the same text file, which is therefore read
    // in between.
    print("4.S.3.2", "Alt+A");
    const QStringList bySpecies = linesOfTextFile(workspace->pth + "PS_SI_#LES_PZ.PRN1");
    EXPECT_TRUE(bySpecies.filter("180 000,00").size() >= 1) << bySpecies.join('\n').toStdString();
    print("4.S.3.1", "Alt+A");
    const QStringList byStand = linesOfTextFile(workspace->pth + "PS_SI_#LES_PZ.PRN1");
    // 150 m3 at 2,000 Kč and 150 at 200
    EXPECT_TRUE(byStand.filter("330 000,00").size() >= 1) << byStand.join('\n').toStdString();
    EXPECT_EQ(readBlock("SI_#LES_PZ.dbf")[0].sum, 330000);
    print("4.S.3.1", "Down");
    // The command itself runs in either case; only reading the document back depends on what the
    // machine offers.
    if (readsPdfAndDocuments) {
        const QStringList document = linesOfDocument(workspace->pthsr + "SI_#LES_PZ.DOC");
        EXPECT_TRUE(document.filter("330 000,00").size() >= 1) << document.join('\n').toStdString();
    }
}

/// The captions of the windows in the order in which they are shown; the busy notice is "busy".
class ShownWindows : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so a window that closes
    // by itself is caught too. The object has to be made before the command starts, and it goes on
    // collecting until it leaves its scope.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    /// Those shown after the one of this caption.
    QStringList after(const QString& caption) const { return captions_.mid(captions_.indexOf(caption) + 1); }

protected:
    // Child widgets get Show events as well, hence the test for a window. The busy notice is known
    // by the text of one of its labels, the others by their caption. Returning false passes the
    // event on, so the program runs as it does without the filter.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const auto* window = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && window && window->isWindow()) {
            const bool busy = std::ranges::any_of(window->findChildren<QLabel*>(), [](const QLabel* label) {
                return label->text().startsWith("Prosím o chvíli strpení");
            });
            captions_ << (busy ? "busy" : window->windowTitle().trimmed());
        }
        return false;
    }

private:
    QStringList captions_;
};

TEST_F(Blocks, SortimentingALargeBlockShowsTheBusyNoticeAtOnce)
{
    // Enough records for the pass to take more than half a second on a slow computer.
    Table table(orvela_srt().fields, orvela_srt().tags);
    // The records go straight into a table of the block's layout, which spares the import of so
    // large a data set. Each has 120 m3 in class 32 and so yields 120 × 600 = 72,000 Kč.
    const Records<BlockRecord> records(table);
    for (int row = 0; row < 40'000; ++row)
        records.append(table,
                       {.dr_p = 10, .ico = "12345678", .s55 = " 1", .kval = 3, .vyc = "32", .celk = 120});
    table.saveAs(workspace->path + "S_Velky.dbf");
    saveHeader(workspace->path + "2S_Velky.dbf", {.lhc = "Křtiny"});
    const QString picker = "Otevírání souboru sortimentačního bloku";

    const ShownWindows recomputed;
    menu("4.S.6.2", [&](User& user) {
        for (const char* chooser :
             {"Otevírání souboru sortimentačních tabulek", "Otevírání souboru cen pro sortimentaci"}) {
            user.sees(chooser);
            user.press("Esc");
        }
        user.sees(picker);
        user.press("Down Enter");
        user.sees("Práce s tabulkami databáze");
        user.click("Pokračujte");
    });
    // ElementsAre fixes the whole sequence: the notice follows the picker directly, and no other
    // window comes between.
    EXPECT_THAT(recomputed.after(picker), ElementsAre("busy", "Práce s tabulkami databáze"));
    // The last record tells whether the pass went through to the end.
    EXPECT_EQ(readBlock("S_Velky.dbf").back().sum, 72000);

    // A second recorder is needed because after looks for the first window with the caption; the
    // first recorder would begin at the picker of the recompute.
    const ShownWindows printed;
    menu("4.S.3.1", [&](User& user) {
        user.sees(picker);
        user.press("Down Enter");
        user.sees("Směrování tisku");
        user.press("Esc");
    });
    EXPECT_THAT(printed.after(picker), ElementsAre("busy", "Směrování tisku (do souboru / na tiskárnu)"));
}

TEST_F(Blocks, SharesThatDontMakeTheWholeAreNamedOnceAndThePrintoutTellsBothVolumes)
{
    writeForest();
    Table shares = Table::read(workspace->pthsr + "P_ORVELA_SEBUN.dbf");
    shares.set(1, "n12", 400.0); // SM3 of 32 cm: 500 + 400
    shares.set(0, "n2", -100.0); // SM3 of 18 cm: -100 + 500
    shares.saveAs(workspace->pthsr + "P_ORVELA_SEBUN.dbf");
    // Both rows are named, although the spruce of 31 cm uses only that of 32: the check goes over
    // the table, not over the stands in the block.
    const QString named = "SM3, tl. st. 18: suma 400 ‰, záporný podíl\n  SM3, tl. st. 32: suma 900 ‰\n";

    menu("4.S.5.1", [&](User& user) {
        user.sees("Otevírání souboru");
        user.press("Down Enter");
        user.answers(named);
        user.sees("Výběr / separace záznamů pro sortimentaci dříví");
        user.click("Převeď \"VŠECHNY\" záznamy");
        user.sees("Stanovení kvality");
        user.press("Enter");
        user.sees("Práce s tabulkami databáze");
        user.click("Pokračujte");
    });
    const BlockRecord spruce = readBlock("SI_#LES_PZ.dbf")[0];
    // 300 m3 × 500 ‰ = 150 and 300 × 400 ‰ = 120. The shares are not scaled up to the whole, so 30
    // m3 are in no assortment.
    EXPECT_EQ(std::tuple(spruce.celk, spruce.m_i, spruce.m_vi), std::tuple(300.0, 150.0, 120.0))
        << "the shares as they stand";

    menu("4.S.3.1", [&](User& user) {
        user.sees("Otevírání souboru sortimentačního bloku");
        user.press("Alt+I Down Enter");
        user.answers(named);
        user.sees("Směrování tisku");
        user.press("Alt+A Enter");
    });
    const QStringList lines = linesOfTextFile(workspace->pth + "PS_SI_#LES_PZ.PRN1");
    const QString text = lines.join('\n');
    // The birch has no share row: its 40 m3 are in the block, in none of its assortments.
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Hmota bloku: 340,00 m3"));
    // The assortments hold 150 + 120 = 270 m3, the block 300 + 40 = 340.
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Hmota sortimentů: 270,00 m3"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("\nCELKEM 340,00 150,00"));
}

} // namespace
} // namespace orvela
