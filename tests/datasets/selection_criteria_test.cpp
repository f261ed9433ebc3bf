/*
 * Checks how a criterion built in a dialog or taken from the register cuts a subset out of a data
 * set. The fixture writes #Les.dbf with six records, one of them marked deleted; a scripted user
 * picks the set, puts the criterion together by access keys, names the subset and decides whether
 * the criterion is recorded. The tests then read back the subset's records, header and index and
 * the register sql.dbf. Menu 5.6.1 opens the builder and 5.6.2 the register, and both lead to the
 * same questions and name dialog.
 */
#include "datasets/yield_kinds.h"
#include "engine/block_record.h"
#include "platform/files/file_names.h"
#include "platform/tables/records.h"
#include "support/data_sets.h"
#include "support/program.h"

#include <QPushButton>

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Varies the four fields the criteria ask about and leaves the rest as in forestRecord, so that a
// record is selected or passed over for a reason visible in the call. The species is given as
// stored, two characters wide, with a blank before a single digit.
Record stand(const char* katastr, const char* species, const char* compartment, double area)
{
    Record record = forestRecord();
    record.katastr = katastr;
    record.s55 = species;
    record.x40 = compartment;
    record.p25 = area;
    return record;
}

class SelectionCriteria : public Program {
protected:
    SelectionCriteria()
    {
        // A clearing has species "00" and no age, so it lies in Křtiny but fails a criterion on
        // the species.
        Record clearing = stand("Křtiny", "00", "100", 800);
        clearing.veku = clearing.p18 = 0;
        Record meadow = stand("Babice", "", "", 500);
        meadow.dr_p = 7;
        Record felled = stand("Křtiny", " 1", "3", 9000);
        // Spruce, fir (10), beech (50) and a clearing in the forest, a meadow, and a deleted spruce.
        source = writeDataSet(*workspace, "#Les.dbf",
                              {stand("Křtiny", " 1", "1", 10000), stand("Babice", "10", "10", 2500),
                               stand("Křtiny", "50", "2", 4000), clearing, meadow, felled},
                              {.lhc = "LHC Křtiny", .rokp = 2020});
        // The mark is set on row 5 after writing, so the record's data stay in the file. It would
        // satisfy several of the criteria below, and its absence from the subsets shows that the
        // mark is respected. The table is closed before the program opens it.
        Table records = Table::open(source.path());
        records.rewrite([&] { records.setDeleted(5, true); });
        records.close();
    }

    /// The rows of the builder's list, and so on, are reached by these keys from the first row.
    static QString row(int index) { return QString("Home") + QString(" Down").repeated(index); }

    /// Works the area dialog and the picker of valuation data sets.
    static void pickValuation(User& user)
    {
        // Enter accepts the area offered first. Tests that need another area click it themselves
        // instead of calling this.
        user.sees("Vyberte oblast výběru dat");
        user.press("Enter");
        user.sees("Otevírání souboru");
        user.press("Down Enter");
    }

    /// Answers the two questions and accepts the proposed name.
    static void cutAndRecord(User& user, const QString& register_ = "Ano")
    {
        // To be called once the criterion has been accepted, for the first question appears then.
        // The parameter ends with an underscore because register is a keyword.
        user.answers("Chcete vytvořit nový soubor dle výběrových kritérií ?", "Ano");
        user.sees("Založení souboru z \"Query\" podmínek");
        user.press("Enter");
        user.answers("Chcete zapsat výběrové kritérium do registru podmínek ?", register_);
    }

    /// Types a name over the one in the name dialog, and presses OK.
    static void enterName(User& user, const QString& name)
    {
        // Selects the whole text first, so that a name refused before is replaced and not added
        // to.
        user.press("Home Shift+End");
        user.type(name);
        user.press("Enter");
    }

    // Lists the whole folder, so that a leftover or unexpected file fails a test just as an absent
    // one does.
    QStringList dataFiles() const { return filesMatching(workspace->path, "*"); }

    // Pairs of name and criterion in the order of the file, which lets the tests check that a new
    // one is added at the end.
    std::vector<std::pair<QString, QString>> criteria() const
    {
        const Table table = Table::read(workspace->pthc + "sql.dbf");
        std::vector<std::pair<QString, QString>> all;
        for (int row = 0; row < table.count(); ++row)
            all.emplace_back(table[row].text("ide"), table[row].text("sql"));
        return all;
    }

    // Writes to the register directly, past the builder, and so can store criteria longer or
    // deeper than a user could type. The table is closed for the program to open it afterwards.
    void addCriterion(const QString& name, const QString& criterion) const
    {
        Table table = Table::open(workspace->pthc + "sql.dbf");
        table.editRecord([&] {
            const int row = table.append();
            table.set(row, "ide", name);
            table.set(row, "sql", criterion);
        });
        table.close();
    }

    // Species in the order of the file; a subset must keep the order of its source.
    static std::vector<std::string> speciesOf(const DataSetFile& file)
    {
        std::vector<std::string> species;
        for (const Record& record : readRecords(file))
            species.push_back(record.s55);
        return species;
    }

    // Built from the workspace of the base class, which exists by then; the constructor's body
    // replaces it with what writeDataSet returns.
    DataSetFile source{*workspace, ownData, "#Les.dbf"};
};

TEST_F(SelectionCriteria, TextsSpeciesAndBracketsCutASubsetWithIndexAndHeader)
{
    menu("5.6.1", [](User& user) {
        pickValuation(user);
        user.sees("Zadání kritérií výběru  (SQL)");
        // The number of fields offered for a valuation set; a block offers 21.
        EXPECT_EQ(user.listed("pole").size(), 29);
        EXPECT_EQ(user.shown("soubor"), "#Les.dbf");
        EXPECT_FALSE(user.widget("hodnota").isEnabled());
        EXPECT_FALSE(user.widget("Přenes").isEnabled());

        user.press(row(2) + " Enter"); // " Katastr"
        EXPECT_EQ(user.shown("nazev"), "Katastr");
        EXPECT_TRUE(user.reads("Hodnotu vepište mezi uvozovky"));
        user.press("Alt+R");
        // Choosing a comparison opens the value box and moves the focus there, so the value can be
        // typed at once.
        EXPECT_EQ(user.focused(), "hodnota");
        user.type("Křtiny");
        user.press("Alt+S Alt+A Alt+L");
        // A species abbreviation becomes its code; a code of one digit stands after a blank.
        user.press(row(16) + " Enter Alt+R");
        user.type("sm");
        // Alt+B adds OR, and Enter takes the species field again, as it is still the current row
        // of the list.
        user.press("Alt+S Alt+B Enter Alt+R");
        user.type("BK");
        user.press("Alt+S Alt+P");
        // The blank in " 1" has to survive, so that value is compared as it is, while "50" is
        // wrapped in allt like the text of a cadastral area.
        EXPECT_EQ(user.shown("dotaz"),
                  R"( allt(KATASTR) = allt("Křtiny") AND ( S55 = " 1" OR S55 = allt("50") ))");
        user.press("Alt+O");
        cutAndRecord(user);
    });

    // The subset comes with an index and a header. The header is named by putting 1 in place of
    // the leading #, so #Les_Q.dbf goes with 1Les_Q.dbf.
    EXPECT_THAT(dataFiles(), UnorderedElementsAre("#Les.dbf", "#Les.CDX", "1Les.dbf", "#Les_Q.dbf",
                                                  "#Les_Q.CDX", "1Les_Q.dbf"));
    const DataSetFile subset(*workspace, ownData, "#Les_Q.dbf");
    // The deleted spruce in Křtiny is never copied.
    EXPECT_THAT(speciesOf(subset), ElementsAre(" 1", "50"));
    EXPECT_EQ(readHeader(subset.headerPath()), readHeader(source.headerPath()));
    EXPECT_EQ(Table::read(subset.path()).tags(), Table::read(source.path()).tags());
    EXPECT_EQ(Table::read(subset.path()).fields(), Table::read(source.path()).fields());
    EXPECT_THAT(criteria(),
                ElementsAre(std::pair<QString, QString>(
                    "#Les_Q", R"( allt(KATASTR) = allt("Křtiny") AND ( S55 = " 1" OR S55 = allt("50") ))")));
}

TEST_F(SelectionCriteria, TabGoesThroughTheBuildersControlsInTheirOrderAndEveryButtonHasAnAccessKey)
{
    menu("5.6.1", [](User& user) {
        pickValuation(user);
        user.sees("Zadání kritérií výběru");
        const auto tabs = [&] {
            QStringList order;
            // Starts on the field list and goes on until the focus is back there. The first step
            // is exempt from that test because the focus is still at the start. 16 stops are just
            // enough for the longer round below, and they end the loop if the focus never returns.
            for (int stop = 0; stop < 16 && (stop == 0 || user.focused() != "pole"); ++stop) {
                user.press("Tab");
                order << user.focused();
            }
            return order;
        };
        const QStringList buttons = {
            "ROVNO",      "NEROVNO", "VĚTŠÍ",     "MENŠÍ",     "VĚTŠÍ NEBO ROVNO", "MENŠÍ NEBO ROVNO",
            "A SOUČASNĚ", "NEBO",    "L.ZÁVORKA", "P.ZÁVORKA", "Zrušit operaci"};
        // The value box and "Přenes" are passed by until a comparison opens them.
        const QStringList closed = buttons + QStringList{"OK - Akceptovat", "Zpět - Neakceptovat", "pole"};
        // The 11 buttons, OK, Zpět and the list itself make 14 stops.
        EXPECT_EQ(tabs(), closed);
        // Alt+R opens the value box and puts the focus in it; Shift+Tab goes back to the list, so
        // that the second round starts where the first did.
        user.press("Alt+R Shift+Tab");
        EXPECT_EQ(user.focused(), "pole");
        const QStringList open = QStringList{"hodnota"} + buttons +
                                 QStringList{"Přenes", "OK - Akceptovat", "Zpět - Neakceptovat", "pole"};
        EXPECT_EQ(tabs(), open);
        // In Qt an & in a button's text marks the letter used with Alt.
        for (const QPushButton* button : user.window().findChildren<QPushButton*>())
            EXPECT_TRUE(button->text().contains('&')) << button->text().toStdString();
        user.press("Esc");
    });
}

TEST_F(SelectionCriteria, NumbersAndATypedDigitSelectAndTheLastTokenCanBeTakenBack)
{
    menu("5.6.1", [](User& user) {
        pickValuation(user);
        user.sees("Zadání kritérií výběru");
        user.press(row(15) + " Enter"); // " Plocha dřeviny"
        EXPECT_FALSE(user.reads("Hodnotu vepište mezi uvozovky"));
        // Alt+Z takes back the comparison just added; the field stays, and the value box is closed
        // again.
        user.press("Alt+V Alt+Z");
        EXPECT_EQ(user.shown("dotaz"), " P25");
        EXPECT_FALSE(user.widget("hodnota").isEnabled());
        user.press("Alt+T");
        user.type("2500");
        user.press("Alt+S Alt+A");
        // The digit typed between the quotes is spruce's code, not the beginning of 10 to 19.
        user.press(row(16) + " Enter Alt+N");
        user.type("1");
        user.press("Alt+S");
        EXPECT_EQ(user.shown("dotaz"), R"( P25 >= 2500 AND S55 <> " 1")");
        user.press("Alt+O");
        user.answers("Chcete vytvořit nový soubor dle výběrových kritérií ?", "Ano");
        user.sees("Založení souboru z \"Query\" podmínek");
        // Typed without selecting anything first: the proposed name is replaced by the first key.
        user.type("#Velke");
        user.press("Enter");
        user.answers("Chcete zapsat výběrové kritérium do registru podmínek ?", "Ne");
    });
    // Fir with 2500 and beech with 4000 pass. The spruce has area enough but the excluded species,
    // and the clearing with 800 and the meadow with 500 are too small.
    EXPECT_THAT(speciesOf(DataSetFile(*workspace, ownData, "#Velke.dbf")), ElementsAre("10", "50"));
    // The header is copied under the chosen name, not the proposed one.
    EXPECT_EQ(readHeader(workspace->path + "1Velke.dbf").lhc, "LHC Křtiny");
    EXPECT_THAT(criteria(), testing::IsEmpty());
}

TEST_F(SelectionCriteria, AnUnusableCriterionOrANameThatWouldReplaceAnotherFileIsRefused)
{
    // An operator without a value: the message says so, the builder stays with the criterion to be mended,
    // and nothing is asked or written.
    menu("5.6.1", [](User& user) {
        pickValuation(user);
        user.sees("Zadání kritérií výběru");
        user.press(row(10) + " Enter Alt+R Alt+O");
        user.answers("Výběrové kritérium nelze použít: za = chybí pole nebo hodnota.");
        user.sees("Zadání kritérií výběru");
        // The unfinished criterion is still there after the message.
        EXPECT_TRUE(user.shown("dotaz").endsWith(" =")) << user.shown("dotaz").toStdString();
        user.press("Alt+K");
    });
    // The name must keep the kind's prefix, may not be the source's, and follows the rule of new names.
    menu("5.6.1", [](User& user) {
        pickValuation(user);
        user.sees("Zadání kritérií výběru");
        user.press(row(9) + " Enter Alt+R");
        user.type("10");
        user.press("Alt+S Alt+O");
        user.answers("Chcete vytvořit nový soubor dle výběrových kritérií ?", "Ano");
        user.sees("Založení souboru z \"Query\" podmínek");
        EXPECT_EQ(user.shown("inpfil"), "#Les_Q");
        // "#les" differs from the source in case alone and is refused, so names are compared
        // without regard to case. "#..\Les" falls under the rule against dots, which keeps a path
        // to another folder out. After each refusal the dialog must be open again for the next
        // name.
        for (const auto& [name, message] :
             {std::pair("#les", "je zdrojem výběru a nelze jej nahradit"),
              std::pair("&Les_Q", "musí začínat znaky #"), std::pair("Les_Q", "musí začínat znaky #"),
              std::pair("#Les Q", "nesmí obsahovat mezery"), std::pair("#Les.Q", "nesmí obsahovat tečku"),
              std::pair("#..\\Les", "nesmí obsahovat tečku")}) {
            enterName(user, name);
            user.answers(message);
            user.sees("Založení souboru z \"Query\" podmínek");
        }
        // Going back from the name dialog ends the whole command, with nothing written.
        user.click("Zpět");
    });
    // "Zpět" in the builder ends the command.
    menu("5.6.1", [](User& user) {
        pickValuation(user);
        user.sees("Zadání kritérií výběru");
        // Here the criterion is complete, so it is the way back alone that prevents the question.
        user.press(row(9) + " Enter Alt+R Alt+S Alt+K");
    });
    // One check covers all three runs above: the folder still holds the source's files and nothing
    // else.
    EXPECT_THAT(dataFiles(), UnorderedElementsAre("#Les.dbf", "#Les.CDX", "1Les.dbf"));
    EXPECT_THAT(criteria(), testing::IsEmpty());

    // Brackets too deep to be evaluated end the command with a message, without a subset.
    const QString deep = QString(" (").repeated(12000) + " P25 > 0" + QString(" )").repeated(12000);
    // The 12,000 brackets are balanced around a valid comparison, so the depth is the one thing to
    // be refused. The criterion goes in through the register, ready made.
    addCriterion("#Hluboke", deep);
    menu("5.6.2", [](User& user) {
        pickValuation(user);
        user.sees("Prohlížení a editace registru kritérií (Query)");
        user.press("Alt+V");
        user.answers("Výběrové kritérium nelze použít: do sebe je vnořeno víc než 100 závorek.");
    });
    EXPECT_THAT(dataFiles(), UnorderedElementsAre("#Les.dbf", "#Les.CDX", "1Les.dbf"));
    // A refused criterion stays in the register unchanged.
    EXPECT_THAT(criteria(), ElementsAre(std::pair("#Hluboke", deep)));
}

TEST_F(SelectionCriteria, AProposalLongerThanTheBoxIsKeptWholeSoThatTheSourceStays)
{
    writeDataSet(*workspace, "#Polesi_Krtiny_s_dlouhym_jmenem.dbf", {stand("Křtiny", " 1", "1", 100)});
    menu("5.6.1", [](User& user) {
        user.sees("Vyberte oblast výběru dat");
        user.press("Enter");
        user.sees("Otevírání souboru");
        // #Les.dbf lies in the same folder, but these keys reach the long-named set, as the
        // proposal below confirms.
        user.press("Down Enter");
        user.sees("Zadání kritérií výběru");
        user.press(row(15) + " Enter Alt+V");
        user.type("0");
        user.press("Alt+S Alt+O");
        user.answers("Chcete vytvořit nový soubor dle výběrových kritérií ?", "Ano");
        user.sees("Založení souboru z \"Query\" podmínek");
        user.press("End");
        user.type("X"); // beyond what may be typed
        // Had the box cut the proposal by its last two characters, the _Q would be gone and the
        // name would be the source's own. The X is not taken, and the full name stays.
        EXPECT_EQ(user.shown("inpfil"), "#Polesi_Krtiny_s_dlouhym_jmenem_Q");
        user.press("Enter");
        user.answers("Chcete zapsat výběrové kritérium do registru podmínek ?", "Ne");
    });
    EXPECT_EQ(readRecords(DataSetFile(*workspace, ownData, "#Polesi_Krtiny_s_dlouhym_jmenem.dbf")).size(),
              1u);
    EXPECT_TRUE(fileExists(workspace->path + "#Polesi_Krtiny_s_dlouhym_jmenem_Q.dbf"));
}

TEST_F(SelectionCriteria, TheRegisterIsBrowsedEditedAndGrowsWithEachRecordedCriterion)
{
    // 31 characters and 30 times 11 more make 361, which is beyond what may be typed into the box.
    const QString longCriterion = " allt(KATASTR) = allt(\"Křtiny\")" + QString(" OR P25 > 1").repeated(30);
    addCriterion("#Stare", R"( allt(KATASTR) = allt("Babice"))");
    addCriterion("#Dlouhe", longCriterion);
    addCriterion("#Smazat", " P25 > 0");
    menu("5.6.2", [&](User& user) {
        pickValuation(user);
        user.sees("Prohlížení a editace registru kritérií (Query)");
        EXPECT_EQ(user.shown("ide"), "#Stare");
        EXPECT_EQ(user.shown("cislo"), "1");
        EXPECT_EQ(user.shown("pocet"), "3");
        EXPECT_FALSE(user.widget("sql").isEnabled());
        // The builder's criterion is longer than what may be typed, and is shown whole and kept.
        user.press("Alt+D");
        EXPECT_EQ(user.shown("sql"), longCriterion);
        // Opens the criterion for editing and goes to its end, where the x is refused without
        // cutting what is there.
        user.press("Alt+O Tab Ctrl+End");
        user.type("x");
        EXPECT_EQ(user.shown("sql"), longCriterion);
        // Together these keys end with #Smazat removed, as the register read at the end shows, and
        // two records are left.
        user.press("Alt+S Alt+Y");
        EXPECT_EQ(user.shown("pocet"), "2");
        // Past the last record nothing is shown; back on the first one, a changed criterion is taken.
        user.press("Alt+D Alt+D");
        // Record number 0 with empty boxes stands for no current record; Alt+P leads back to the
        // first one.
        EXPECT_EQ(user.shown("cislo"), "0");
        EXPECT_EQ(user.shown("ide"), "");
        user.press("Alt+P Alt+O Tab Ctrl+End");
        user.type(" OR S55 = \" 1\"");
        // Selecting takes the text just typed, with no separate step to save it, and the change is
        // stored in the record as well.
        user.press("Alt+V");
        user.answers("Chcete vytvořit nový soubor dle výběrových kritérií ?", "Ano");
        user.sees("Založení souboru z \"Query\" podmínek");
        user.press("Enter");
        user.answers("Chcete zapsat výběrové kritérium do registru podmínek ?", "Ano");
    });
    const QString changed = R"( allt(KATASTR) = allt("Babice") OR S55 = " 1")";
    // Babice gives the fir and the meadow without a species, and the added condition brings in the
    // spruce from Křtiny. The deleted spruce meets it too and is left out.
    EXPECT_THAT(speciesOf(DataSetFile(*workspace, ownData, "#Les_Q.dbf")), ElementsAre(" 1", "10", ""));
    // The deleted one is gone for good; the criterion is recorded again under the subset's name.
    EXPECT_THAT(criteria(), ElementsAre(std::pair("#Stare", changed), std::pair("#Dlouhe", longCriterion),
                                        std::pair(QString("#Les_Q"), changed)));
}

TEST_F(SelectionCriteria, AnEmptyRegisterOrNoRecordShownEndsTheCommandWithoutAQuestion)
{
    menu("5.6.2", [](User& user) {
        pickValuation(user);
        user.sees("Prohlížení a editace registru kritérií (Query)");
        EXPECT_EQ(user.shown("pocet"), "0");
        // With no record there is no criterion to use, so the command ends here; a question would
        // be left unanswered.
        user.press("Alt+V");
    });
    addCriterion("#A", " P25 > 0");
    menu("5.6.2", [](User& user) {
        pickValuation(user);
        user.sees("Prohlížení a editace registru kritérií (Query)");
        // The register has one record, and Alt+D goes past it, so nothing is shown when the
        // selection is asked for.
        user.press("Alt+D Alt+V");
    });
    EXPECT_THAT(dataFiles(), UnorderedElementsAre("#Les.dbf", "#Les.CDX", "1Les.dbf"));
}

TEST_F(SelectionCriteria, AYieldDataSetKeepsItsModelAndABlockItsHeader)
{
    writeDataSet(*workspace, "u#LESY^u_o_200_000.dbf",
                 {stand("Křtiny", " 1", "1", 100), stand("Babice", "10", "2", 200)}, {.lhc = "LHC Výnos"});
    menu("5.6.1", [](User& user) {
        user.sees("Vyberte oblast výběru dat");
        user.click("Oceńování dle metody ČSH");
        user.sees("Otevírání souboru ocenění porostu výnosovou metodou");
        user.press("Down Enter");
        user.sees("Zadání kritérií výběru");
        user.press(row(15) + " Enter Alt+M");
        user.type("150");
        user.press("Alt+S Alt+O");
        user.answers("Chcete vytvořit nový soubor dle výběrových kritérií ?", "Ano");
        user.sees("Založení souboru z \"Query\" podmínek");
        // The _Q goes before the ^, because the part from ^ on must stay at the end of the name.
        EXPECT_EQ(user.shown("inpfil"), "u#LESY_Q^u_o_200_000");
        // The first name lacks the ending, the second has another one, and the third has the right
        // ending but a second ^ before it, which is refused with a message of its own.
        for (const char* name : {"u#LESY_Q", "u#LESY_Q^u_o_150_030", "u#LES^Y^u_o_200_000"}) {
            enterName(user, name);
            user.answers(name == QString("u#LES^Y^u_o_200_000") ? "znak ^"
                                                                : "musí končit znaky ^u_o_200_000");
            user.sees("Založení souboru z \"Query\" podmínek");
        }
        enterName(user, "u#MALE^u_o_200_000");
        user.answers("Chcete zapsat výběrové kritérium do registru podmínek ?", "Ne");
    });
    const DataSetFile yield(*workspace, yieldOwn, "u#MALE^u_o_200_000.dbf");
    // Alt+M gives <, so of the areas 100 and 200 only the first is below 150.
    EXPECT_THAT(speciesOf(yield), ElementsAre(" 1"));
    // After the u the header's name has 1 in place of #, as with the other valuation sets.
    EXPECT_EQ(fileNameOf(yield.headerPath()), "u1MALE^u_o_200_000.dbf");
    EXPECT_EQ(readHeader(yield.headerPath()).lhc, "LHC Výnos");
    EXPECT_TRUE(fileExists(workspace->pthvd + "u#MALE^u_o_200_000.CDX"));

    // A block lists its 21 fields, and its subset gets a copy of its header too.
    Table block(orvela_srt().fields, orvela_srt().tags);
    const Records<BlockRecord> records(block);
    for (const char* species : {" 1", "50", " 1"})
        records.append(block, BlockRecord{.dr_p = 10, .ico = "123", .s55 = species});
    // saveAs is given the table alone, so the header is written separately, under the block's name
    // with a 2 before it.
    block.saveAs(workspace->path + "S_LES.dbf");
    saveHeader(workspace->path + "2S_LES.dbf", {.lhc = "LHC Blok"});
    menu("5.6.1", [](User& user) {
        user.sees("Vyberte oblast výběru dat");
        user.click("Výpočet sortimentace surového dříví dle d1,3");
        user.sees("Otevírání souboru");
        user.press("Down Enter");
        user.sees("Zadání kritérií výběru");
        const QStringList fields = user.listed("pole");
        EXPECT_EQ(fields.size(), 21);
        EXPECT_EQ(fields.front(), " Druh pozemku");
        EXPECT_EQ(fields[1], " Identifikace vlastníka");
        user.press(row(8) + " Enter Alt+R");
        // SM becomes " 1" as in a valuation set, which two of the three records carry.
        user.type("SM");
        user.press("Alt+S Alt+O");
        cutAndRecord(user, "Ne");
    });
    EXPECT_TRUE(fileExists(workspace->path + "S_LES_Q.CDX"));
    // The subset's header keeps the leading 2, so S_LES_Q.dbf goes with 2S_LES_Q.dbf.
    EXPECT_EQ(readHeader(workspace->path + "2S_LES_Q.dbf").lhc, "LHC Blok");
    EXPECT_EQ(Table::read(workspace->path + "S_LES_Q.dbf").count(), 2);
}

} // namespace
} // namespace orvela
