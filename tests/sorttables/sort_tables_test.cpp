/*
 * Tests the editors and choosers of share tables, price lists, assortment names and simplified
 * rates, and the simplified sortimentation that uses those rates. A test typically reads a table
 * before a menu command, drives the dialogs and compares the stored file afterwards. The choice of
 * the active tables is kept in the workspace, and some tests call restart to see whether it was
 * saved. The tests of the simplified sortimentation first put in their own rates with writeRates,
 * so that the printed and stored figures can be worked out by hand.
 */
#include "engine/sortiment_by_age.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/reports/names.h"
#include "platform/reports/painted_pages.h"
#include "platform/reports/report_layout.h"
#include "platform/tables/table.h"
#include "sorttables/help_texts.h"
#include "support/data_sets.h"
#include "support/printouts.h"
#include "support/program.h"

#include <QColor>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <map>

namespace orvela {
namespace {

class SortTables : public Program {
protected:
    // Reads the file anew on each call, so that the state before a command can be set against the
    // state after it.
    Table table(const QString& name) const { return Table::read(workspace->pthsr + name); }

    /// The first row of a model code and class in the share table.
    int shareRow(const Table& shares, const QString& code, const QString& diameter) const
    {
        // The diameter is compared trimmed, as the field may be padded with spaces. A result of -1
        // tells that no row has this code and class.
        for (int row = 0; row < shares.count(); ++row) {
            if (shares[row].text("n13") == code && shares[row].text("n1").trimmed() == diameter)
                return row;
        }
        return -1;
    }

    // Eleven fields by their position, as text, so that two rows compare in one check and a
    // failure prints them whole. The diameter is checked apart from them.
    QStringList sharesOf(const Table& shares, int row) const
    {
        QStringList values;
        for (int field = 1; field <= 11; ++field)
            values << QString::number(shares[row].number(field));
        return values;
    }

    /// Replaces the rates of the simplified sortimentation.
    void writeRates(const std::vector<SortimentRate>& rows) const
    {
        // Takes over only the structure of the stored table, so the columns stay as the program
        // reads them while the old rates go. The new rows keep the order in which they are given.
        Table rates = Table::read(workspace->pthc + "zsortd.dbf").copyStructure();
        for (const SortimentRate& rate : rows) {
            const int row = rates.append();
            rates.set(row, "vek", rate.vek);
            rates.set(row, "prc", rate.prc);
            rates.set(row, "sort", QString::fromStdString(rate.sort));
            rates.set(row, "n1", rate.n1);
            rates.set(row, "n2", rate.n2);
            rates.set(row, "n3", rate.n3);
            rates.set(row, "trz", rate.trz);
        }
        rates.saveAs(workspace->pthc + "zsortd.dbf");
    }

    static QColor textColour(User& user, const QString& box)
    {
        return user.widget(box).palette().color(QPalette::Text);
    }
};

TEST_F(SortTables, AShareRowOffItsSumIsStoredExportedAndCopiedToAnotherQuality)
{
    const Table before = table("P_ORVELA_SEBUN.dbf");
    // The same diameter is looked up in qualities 1 and 2 of spruce, because the test copies a row
    // from the one to the other.
    const int sm1 = shareRow(before, "SM1", "30");
    const int sm2 = shareRow(before, "SM2", "30");
    menu("2.S.1", [&](User& user) {
        user.sees("Podíly sortimentů sortimentačních skupin dřevin");
        EXPECT_TRUE(user.reads("Podíly sortimentů skupiny dřevin: SM"));
        EXPECT_EQ(user.shown("sum"), "1 000");
        EXPECT_EQ(textColour(user, "sum"), QColor(Qt::blue));
        EXPECT_FALSE(user.reads("Pozor, suma podílů není rovna 1000 !"));
        // Fourteen steps down from row 0 reach row 14. The line after makes sure that this is the
        // diameter 30 before a value is typed into it.
        user.press("Down Down Down Down Down Down Down Down Down Down Down Down Down Down");
        EXPECT_EQ(user.listed().at(14).section('|', 0, 0).trimmed(), "30");
        user.type("7");
        user.press("Tab");
        // The shares made 1000 before, so with 7 in place of the old first share the sum is 1000 -
        // old + 7. The warning and the red colour don't keep the row from being stored.
        EXPECT_EQ(user.shown("sum"), QString::number(1000 - before[sm1].number("n2") + 7));
        EXPECT_TRUE(user.reads("Pozor, suma podílů není rovna 1000 !"));
        EXPECT_EQ(textColour(user, "sum"), QColor(Qt::red));
        // Načti picks up the shares of the current row and Přenes puts them into the row chosen
        // later, so the loading has to come before the change to quality 2.
        user.click("Načti");
        EXPECT_EQ(user.shown("sazx"), "30");
        user.click("[Kvalita 2]");
        user.clickRow(14, "shares");
        user.click("Přenes");
        user.click("Ukončení editace podílů");
    });
    const Table after = table("P_ORVELA_SEBUN.dbf");
    EXPECT_EQ(after[sm1].number("n2"), 7);
    EXPECT_EQ(sharesOf(after, sm2), sharesOf(after, sm1));
    EXPECT_EQ(after[sm2].text("n1").trimmed(), "30");

    const QStringList lines = QString::fromLatin1(readFile(workspace->pthsr + "sortab.dat")).split("\r\n");
    // Each exported row ends with a line break, so the split leaves an empty piece after the last
    // one: count + 1.
    EXPECT_EQ(lines.size(), after.count() + 1);
    EXPECT_TRUE(lines[sm1].startsWith("30    7")) << lines[sm1].toStdString();
}

TEST_F(SortTables, GroupsWithFewerQualitiesGreyTheRest)
{
    const struct {
        const char* bar;
        int qualities;
    } groups[] = {{"2.S.1", 8}, {"2.S.2", 7}, {"2.S.3", 3}, {"2.S.4", 4}};
    // With 3 qualities, as in 2.S.3, the buttons 1 to 3 must be enabled and 4 to 8 grey.
    for (const auto& group : groups) {
        menu(group.bar, [&](User& user) {
            user.sees("Podíly sortimentů");
            for (int k = 1; k <= 8; ++k)
                EXPECT_EQ(user.widget(QString("[Kvalita %1]").arg(k)).isEnabled(), k <= group.qualities) << k;
            user.press("Esc");
        });
    }
}

TEST_F(SortTables, PricesAreCarriedFromOneGroupToAnotherAndCopiedForTheCalculator)
{
    const Table before = table("X_ORVELA_102009.dbf");
    menu("2.C.1", [](User& user) {
        user.sees("Ceník sortimentu dřevin");
        EXPECT_TRUE(user.reads("SMRK"));
        EXPECT_EQ(user.shown("filcenx"), "ORVELA_102009");
        EXPECT_EQ(user.shown("sor1"), "I.a II.Jak");
        for (const QString& row : user.listed())
            EXPECT_EQ(row.section('|', 1, 1).trimmed(), "SM");
        // The loaded prices have to outlive this dialog: they are put down in the editor of
        // another group, which a separate command opens.
        user.click("Načti ceny dřeviny");
        user.click("Ukončení editace ceníku");
    });
    menu("2.C.3", [](User& user) {
        user.sees("Ceník sortimentu dřevin");
        user.click("Přenes do dřeviny");
        user.click("Ukončení editace ceníku");
    });
    menu("2.C.E", [&](User& user) {
        user.sees("Ceník sortimentu dřevin");
        EXPECT_TRUE(user.reads("VŠECHNY"));
        // The editor of all groups lists the whole table, one line for each row, where that of
        // 2.C.1 lists only the rows of SM.
        EXPECT_EQ(user.listed().size(), before.count());
        user.press("Esc");
    });
    const Table after = table("X_ORVELA_102009.dbf");
    int pine = 0;
    // Nothing is clicked in the list of either editor, so the prices go from the first row of SM
    // to the first row of BO.
    while (after[pine].text("skup") != "BO")
        ++pine;
    for (const char* field : {"j12", "sl", "j3_3", "pal"})
        EXPECT_EQ(after[pine].number(field), before[0].number(field)) << field;
    // Compared byte by byte, so the copy has to be made after the last change of prices is stored.
    EXPECT_EQ(readFile(workspace->pthsr + "cendrv.dbf"), readFile(workspace->pthsr + "X_ORVELA_102009.dbf"));
}

TEST_F(SortTables, TheArrowBringsBackTheImplicitNames)
{
    // The table is closed again before the menu opens, so that the editor finds the changed name
    // in the file.
    Table names = Table::open(workspace->pthsr + "sortim.dbf");
    names.set(0, "sortim", "Výběr");
    names.close();
    menu("2.U", [](User& user) {
        user.sees("Uživatelské sortimenty pro podílovou sortimentaci");
        EXPECT_EQ(user.listed().front().trimmed(), "Výběr");
        user.click("Implicitní názvy");
        user.click("Ukončení editace sortimentů");
    });
    const QStringList lines = QString::fromLatin1(readFile(workspace->pthsr + "sortim.txt")).split("\r\n");
    // Eleven names, each ended by a line break, and the empty piece after the last.
    EXPECT_EQ(lines.size(), 12);
    // The name stands twice in its line. It has ten characters and fills its column, so no space
    // parts the two.
    EXPECT_EQ(lines[0], "I.a II.JakI.a II.Jak");
}

TEST_F(SortTables, LoadingRatesKeepsTheAgesOfTheTableAndAMissingFileKeepsTheOldRates)
{
    // Ages 1 and 250 are the outermost that still load. The rows with 0, -5 and 251 lie just
    // outside and are dropped, without the rest of the file being refused.
    saveFile(workspace->pthsr + "ZS_Test.DAT",
             "vek,prc,sort,n1,n2,n3,trz\r\n0,1,a,0,0,0,0\r\n-5,2,b,0,0,0,0\r\n"
             "1,3.5,c,1.25,2,3,4\r\n250,4,d,0,0,0,0\r\n251,5,e,0,0,0,0\r\n");
    menu("1.Z", [](User& user) {
        user.sees("Otevírání souboru pro zjednodušenou sortimentaci");
        EXPECT_EQ(user.listed(), (QStringList{"ZS_Test.DAT", "ZS_ZSort.DAT"}));
        user.press("Home Enter");
    });
    // Reads the stored rates on each call, so the same check serves after a load and after a
    // refusal. A row is shown as its sort and age: c1 is the sort c at the age of 1.
    const auto ages = [this] {
        const Table rates = Table::read(workspace->pthc + "zsortd.dbf");
        QStringList ages;
        for (int row = 0; row < rates.count(); ++row)
            ages << rates[row].text("sort") + QString::number(rates[row].number("vek"));
        return ages;
    };
    EXPECT_EQ(ages(), (QStringList{"c1", "d250"}));
    const Table loaded = Table::read(workspace->pthc + "zsortd.dbf");
    EXPECT_EQ(loaded[0].number("prc"), 3.5) << "in any locale";
    EXPECT_EQ(loaded[0].number("n1"), 1.25);
    restart();
    EXPECT_EQ(workspace->filsortz, "ZS_Test.DAT");

    // With the active file gone, 2.Z names it and ends, and the rates loaded before stay in use.
    removeFile(workspace->pthsr + "ZS_Test.DAT");
    menu("2.Z", [](User& user) { user.answers("ZS_Test.DAT"); });
    EXPECT_EQ(ages(), (QStringList{"c1", "d250"}));

    // Saved as a Czech spreadsheet saves it: with semicolons, or with decimal commas in quotes.
    const struct {
        const char* text;
        const char* message;
    } damaged[] = {
        {"vek;prc;sort;n1;n2;n3;trz\r\n20;60;VI;1;2;3;4\r\n",
         "ZS_Bad.DAT je poškozen: v 1. řádku sazeb není v poli vek číslo, ale „20;60;VI;1;2;3;4“."},
        {"vek,prc,sort,n1,n2,n3,trz\r\n20,60,VI,1,2,3,4\r\n\r\n20,\"12,5\",V,1,2,3,4\r\n",
         "ZS_Bad.DAT je poškozen: v 2. řádku sazeb není v poli prc číslo, ale „12,5“."},
    };
    // In the first file a line without commas is one single field, so the message quotes all of it
    // under vek. In the second the empty line isn't counted, which makes the bad line the 2nd of
    // the rates. The good line before it isn't kept either: a refused file changes neither the
    // rates nor the active name.
    for (const auto& each : damaged) {
        saveFile(workspace->pthsr + "ZS_Bad.DAT", each.text);
        menu("1.Z", [&](User& user) {
            user.sees("Otevírání souboru pro zjednodušenou sortimentaci");
            user.press("Home Enter");
            user.answers(each.message);
        });
        EXPECT_EQ(ages(), (QStringList{"c1", "d250"}));
        EXPECT_EQ(workspace->filsortz, "ZS_Test.DAT");
    }
}

TEST_F(SortTables, ANewShareTableCopiesTheActiveOneWithItsDescriptionInEveryRow)
{
    menu("5.S", [](User& user) {
        user.sees("Založení souboru sortimentačních podílů");
        // A space, a dot and a slash inside the name are refused in turn. The dialog stays open
        // with the refused text, which Ctrl+A marks for replacing. The spaces around Nove are just
        // cut off.
        for (const char* name : {"a b", "a.b", "a/b"}) {
            user.press("Ctrl+A");
            user.type(name);
            user.press("Enter");
            user.answers("Jméno souboru nesmí");
        }
        user.press("Ctrl+A");
        user.type(" Nove ");
        user.press("Enter");
        user.sees("Popis obsahu uživatelského modelu sazeb");
        user.press("Ctrl+End");
        user.type(" Vlastní.");
        user.click("Ukončení editace");
        user.sees("Otevírání souboru sortimentačních tabulek");
        EXPECT_TRUE(user.listed().contains("P_Nove.dbf"));
        user.press("Esc");
    });
    const Table copy = table("P_Nove.dbf");
    EXPECT_EQ(copy.count(), table("P_ORVELA_SEBUN.dbf").count());
    for (const int row : {0, copy.count() - 1})
        EXPECT_TRUE(copy[row].text("txt").endsWith(" Vlastní.")) << row;
    // The new table is listed in the chooser, but leaving it with Esc keeps the active one.
    EXPECT_EQ(workspace->filpod, "P_ORVELA_SEBUN.dbf");
}

TEST_F(SortTables, WithoutItsActiveTableANewPriceListIsNotCreated)
{
    // Names an active price list that doesn't exist. The command has to report it and stop before
    // it creates X_Novy.dbf.
    workspace->filsort = "X_Chybi.dbf";
    menu("5.C", [](User& user) {
        user.sees("Založení souboru cen sortimentů");
        user.type("Novy");
        user.press("Enter");
        user.answers("X_Chybi.dbf");
    });
    EXPECT_FALSE(fileExists(workspace->pthsr + "X_Novy.dbf"));
}

TEST_F(SortTables, AChosenPriceListIsSavedAndShownWithTheOtherActiveModels)
{
    // The copy sorts before the delivered list, so that Home marks it in the chooser.
    copyFile(workspace->pthsr + "X_ORVELA_102009.dbf", workspace->pthsr + "X_Jiny.dbf");
    menu("1.C", [](User& user) {
        user.sees("Otevírání souboru cen pro sortimentaci");
        user.press("Home Enter");
        user.sees("Nastavené modely sortimentace a výnosového ocenění");
        EXPECT_EQ(user.shown("filsort"), "X_Jiny.dbf");
        // After a choice the window sets off the box of the model just chosen by its background.
        // Opened from 0.Z, where nothing was chosen, it shows both boxes in the same colour.
        EXPECT_NE(user.widget("filsort").palette().color(QPalette::Base),
                  user.widget("filpod").palette().color(QPalette::Base));
        user.press("Esc");
    });
    // The new program run knows the choice only if it was saved.
    restart();
    menu("0.Z", [](User& user) {
        user.sees("Nastavené modely sortimentace a výnosového ocenění");
        EXPECT_EQ(user.shown("filsort"), "X_Jiny.dbf");
        EXPECT_EQ(user.shown("filpod"), "P_ORVELA_SEBUN.dbf");
        EXPECT_EQ(user.shown("filsortz"), "ZS_ZSort.DAT");
        EXPECT_EQ(user.shown("czmodel"), "u_o_200_000.dbf");
        EXPECT_EQ(user.widget("filsort").palette().color(QPalette::Base),
                  user.widget("filpod").palette().color(QPalette::Base));
        user.press("Esc");
    });
}

TEST_F(SortTables, AChooserErasesATableWithItsMemosAndBackKeepsTheActiveOne)
{
    // The .fpt file holds the memo texts that belong to the .dbf. Both are copied, so that the
    // test can see whether erasing the table takes the pair.
    for (const char* extension : {".dbf", ".fpt"})
        copyFile(workspace->pthsr + "P_ORVELA_SEBUN" + extension, workspace->pthsr + "P_Stary" + extension);
    menu("1.S", [](User& user) {
        user.sees("Otevírání souboru sortimentačních tabulek");
        // The delivered table is the first in the list, so one step down marks P_Stary.dbf.
        user.press("Home Down");
        user.click("Zrušit tabulky");
        user.answers("Opravdu chcete zrušit sazby: P_Stary.dbf ?", "Ano");
        EXPECT_EQ(user.listed(), QStringList{"P_ORVELA_SEBUN.dbf"});
        user.press("Esc");
    });
    EXPECT_FALSE(fileExists(workspace->pthsr + "P_Stary.dbf"));
    EXPECT_FALSE(fileExists(workspace->pthsr + "P_Stary.fpt"));
    EXPECT_EQ(workspace->filpod, "P_ORVELA_SEBUN.dbf");
}

TEST_F(SortTables, TheQualityHelpStartsOnTheGroupOfTheSpecies)
{
    // A species code has two characters, with a space before a single digit. Codes far apart can
    // share a group, as 45 and 96 do with DUB, and 00 opens on SMRK.
    const std::pair<const char*, const char*> cases[] = {{"20", "BOROVICE"}, {"51", "BUK"},  {" 5", "SMRK"},
                                                         {"96", "DUB"},      {"00", "SMRK"}, {"45", "DUB"}};
    for (const auto& [s55, group] : cases) {
        // The help is called directly and not from a menu, since it takes the species as its
        // argument.
        drive([&] { kvalita(*workspace, s55); },
              [&](User& user) {
                  user.sees("Kvalita porostu");
                  EXPECT_TRUE(qobject_cast<QRadioButton*>(&user.widget(group))->isChecked()) << s55;
                  EXPECT_TRUE(user.reads("KATEGORIZACE KVALITY DLE SEBUNA"));
                  user.press("Esc");
              });
    }
}

TEST_F(SortTables, TheSimplifiedSortimentationSplitsEachStandByTheRatesOfItsAge)
{
    // The stands of 100 years meet two rates and are split 20 : 80 between III/3 and V. Ages 20
    // and 140 match the age of a rate, 141 and 230 take that of 200, and 21 finds none.
    writeRates({{100, 20, "III/3", 60, 30, 10, 500},
                {100, 80, "V", 60, 30, 10, 700},
                {20, 100, "VI", 60, 30, 10, 400},
                {140, 100, "III/4", 60, 30, 10, 600},
                {200, 100, "III/5", 60, 30, 10, 800}});

    const auto stand = [](int veku, double volume, const char* s55) {
        Record record = forestRecord();
        record.veku = veku;
        record.dr_zas_cel = volume;
        record.s55 = s55;
        record.p25 = 5000;
        return record;
    };
    writeDataSet(*workspace, "#Les.dbf",
                 {stand(100, 10, " 1"), stand(20, 5, "20"), stand(21, 5, "20"), stand(140, 5, "50"),
                  stand(141, 5, "50"), stand(230, 5, "50"), stand(100, 0, " 1")},
                 {.lhc = "LHC Křtiny"});

    menu("4.Z.1", [](User& user) {
        user.sees("Volba zdroje dat zjednodušené sortimentace");
        user.click("Z oceňovacího bloku (vlastní nebo importovaná data LHP)");
        user.sees("Otevírání souboru ocenění pro zjednodušenou sortimentaci");
        user.press("Home Enter");
        user.sees("Vyberte typ pro tiskový výstup zjednodušené sortimentace");
        user.click("Netiskni nic");
    });

    const Table output = table("orvela_srtz.dbf");
    QStringList rows;
    for (int row = 0; row < output.count(); ++row)
        rows << output[row].text("i1") + ':' + QString::number(output[row].number("veku")) + ':' +
                    QString::number(output[row].number("p25"));
    // The stored age is four fifths of the stand's, rounded: 100 gives 80, and 141 gives 112.8,
    // hence 113. The area is on the first row of a stand and 0 on its second, the one for V, so a
    // total of the column counts the stand once.
    EXPECT_EQ(rows, (QStringList{"III/3:80:5000", "V:80:0", "VI:16:5000", "III/4:112:5000", "III/5:113:5000",
                                 "III/5:184:5000"}))
        << "21 takes no rate, and a stand without stock is skipped";
    // celk keeps the 10 m3 of the stand, and 6.6 of them enter the split: 20 % of 6.6 is 1.32.
    // Then 1.32 × 66 = 87.12, and with the rate's trz of 500 this gives 87.12 × 5 = 435.6.
    EXPECT_EQ(output[0].number("m1"), 1.32);
    EXPECT_EQ(output[0].number("dr_zas_cel"), 6.6);
    EXPECT_EQ(output[0].number("n1"), 87.12);
    EXPECT_EQ(output[0].number("c1"), 435.6);
    EXPECT_EQ(output[0].number("celk"), 10);
    EXPECT_EQ(output[2].text("s55"), "20");

    // The stands here are given no dr_to, so the command for that volume finds nothing to split
    // and has to say so.
    menu("4.Z.2", [](User& user) {
        user.sees("Volba zdroje dat");
        user.click("Z oceňovacího bloku (vlastní nebo importovaná data LHP)");
        user.sees("Otevírání souboru ocenění");
        user.press("Home Enter");
        user.answers("Soubor neobsahuje data TO");
    });

    // The printout names the owner from the register, as long after the command's set-up as it prints.
    addOwner(*workspace, {.ico = "12345678", .nazev = "Lesy Křtiny"});
    menu("4.Z.1", [](User& user) {
        user.sees("Volba zdroje dat zjednodušené sortimentace");
        user.click("Z oceňovacího bloku (vlastní nebo importovaná data LHP)");
        user.sees("Otevírání souboru ocenění pro zjednodušenou sortimentaci");
        user.press("Home Enter");
        user.sees("Vyberte typ pro tiskový výstup zjednodušené sortimentace");
        // Enter takes the preset type of printout, and Down in the next dialog moves to the output
        // as a document.
        user.press("Enter");
        user.sees("Směrování tisku");
        user.press("Down Enter");
        user.sees("generování dat do tvaru MS WORD");
        user.press("Enter");
        user.answers("proběhl OK");
    });
    if (readsPdfAndDocuments) {
        const QStringList document = linesOfDocument(workspace->pth + "#Les.DOC");
        EXPECT_FALSE(document.filter("Lesy Křtiny").isEmpty()) << document.join('\n').toStdString();
    }
}

TEST_F(SortTables, TheSimplifiedSummariesTotalEveryAssortmentAndAddUpAreasOnlyOfWholeStands)
{
    if (!readsPdfAndDocuments)
        GTEST_SKIP() << "the printouts are read from their documents";
    // V has a rate at two ages, so its total has to gather rows that come from different stands
    // and have different prices.
    writeRates(
        {{100, 20, "III/3", 100, 0, 0, 500}, {100, 80, "V", 100, 0, 0, 700}, {60, 100, "V", 100, 0, 0, 400}});
    const auto stand = [](const char* x41, int veku, double p25) {
        Record record = forestRecord();
        record.x41 = x41;
        record.veku = veku;
        record.dr_zas_cel = 10;
        record.p25 = p25;
        return record;
    };
    // A is split between III/3 and V, while B, at 57 years, takes the rate of 60 and goes to V
    // whole.
    writeDataSet(*workspace, "#Les.dbf", {stand("A", 100, 5000), stand("B", 57, 3000)});

    const auto print = [&](const QString& option) {
        // Otherwise a run that writes nothing would hand back the document of the run before.
        QFile::remove(workspace->pth + "#Les.DOC");
        menu("4.Z.1", [&](User& user) {
            user.sees("Volba zdroje dat zjednodušené sortimentace");
            user.click("Z oceňovacího bloku (vlastní nebo importovaná data LHP)");
            user.sees("Otevírání souboru ocenění pro zjednodušenou sortimentaci");
            user.press("Home Enter");
            user.sees("Vyberte typ pro tiskový výstup zjednodušené sortimentace");
            user.click(option);
            user.sees("Směrování tisku");
            user.press("Down Enter");
            user.sees("generování dat do tvaru MS WORD");
            user.press("Enter");
            user.answers("proběhl OK");
        });
        return linesOfDocument(workspace->pth + "#Les.DOC");
    };
    const auto lineOf = [](const QStringList& lines, const QString& label) {
        // A total must be printed exactly once. In any other case the number of lines found is
        // returned, which fails the comparison and shows in its message.
        const QStringList found = lines.filter(label);
        return found.size() == 1 ? found.front() : "(" + QString::number(found.size()) + " lines)";
    };

    // III/3 comes from one row, V from two; the areas of the stands are 5,000 and 3,000 m2.
    const QStringList summary = print("Dle \"Dřeviny a sortimentu\" - Sumář");
    const QString text = summary.join('\n');
    EXPECT_EQ(lineOf(summary, "Celkem SM, III/3"), "Celkem SM, III/3 1,32 87,12 435,60")
        << text.toStdString();
    // A gives 6.6 × 80 % = 5.28 and B 6.6, together 11.88. In money that is 348.48 × 7 + 435.60 ×
    // 4 = 4,181.76. The line has no area, as the areas of stands can't be divided among
    // assortments.
    EXPECT_EQ(lineOf(summary, "Celkem SM, V"), "Celkem SM, V 11,88 784,08 4 181,76") << text.toStdString();
    // The area is 5,000 + 3,000 = 8,000: A counts once, although it has two rows. The volume is
    // 1.32 + 11.88 = 13.20.
    EXPECT_EQ(lineOf(summary, "Celkem za dřevinu SM"), "Celkem za dřevinu SM 8 000 13,20 871,20 4 617,36")
        << text.toStdString();

    const QStringList recapitulation = print("Dle \"Sortimentů\" - Rekapitulace");
    EXPECT_EQ(lineOf(recapitulation, "Celkem za sortiment V"), "Celkem za sortiment V 11,88 784,08 4 181,76")
        << recapitulation.join('\n').toStdString();
    // The filter heeds the case, so CELKEM finds the grand total and passes over the lines with
    // Celkem. The figures must equal those of the summary by species, which groups the same rows
    // differently.
    EXPECT_EQ(lineOf(recapitulation, "CELKEM"), "CELKEM 8 000 13,20 871,20 4 617,36")
        << recapitulation.join('\n').toStdString();
}

TEST_F(SortTables, EachModelCodeOfTheDeliveredShareTablePrintsOnOnePage)
{
    // As the share editor prints the rows of one model code: those not all fuel.
    const Table shares = table("P_ORVELA_SEBUN.dbf");
    const ReportLayout layout = readLayout(workspace->pthc, "prt_saz");
    // Gathers the row numbers under their trimmed model code, in the order of the table, so that
    // each report below gets the rows of one code.
    std::map<QString, Rows> byModel;
    for (int row = 0; row < shares.count(); ++row) {
        if (shares[row].number("n12") != 1000)
            byModel[shares[row].text("n13").trimmed()].push_back(row);
    }
    // With no model at all the loop would pass without checking a page.
    ASSERT_FALSE(byModel.empty());
    for (const auto& [model, rows] : byModel) {
        // The layout is filled from the rows and from names given beside them; here the name of
        // the table is a constant.
        const Report report(layout, shares, rows,
                            namesFrom({{"table", constant(QString("P_ORVELA_SEBUN.dbf"))}}));
        EXPECT_EQ(PaintedPages(report).count(), 1) << model.toStdString() << ", " << rows.size() << " rows";
    }
}

} // namespace
} // namespace orvela
