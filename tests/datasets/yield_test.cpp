/*
 * Runs the menus for yield data sets with scripted keys and checks what they leave on disk. The
 * tests write sample sets or create them through the menu, then compare folder listings, records,
 * headers and, where nothing may change, raw bytes. The yield folder and the ordinary data folder
 * are listed apart, so a file that lands in the wrong one shows up. The active model comes from
 * the configuration, and changing it takes a restart.
 */
#include "cases.h"
#include "datasets/yield_kinds.h"
#include "engine/forest.h"
#include "platform/files/file_names.h"
#include "platform/tables/table.h"

#include <QApplication>
#include <QEvent>

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Adds to Cases a listing of the yield folder, two sample records with prices worked out by hand,
// and a switch of the active model.
class YieldDataSets : public Cases {
protected:
    QStringList yieldFiles() const { return filesMatching(workspace->pthvd, "*"); }

    /// Spruce of class 3 at 60 on 6000 m2 of site type 3K, stocked 9. By hand: the sample model gives
    /// 133,800 Kč/ha, so the stand is worth 133,800 x 0.6 x 0.9 = 72,252 Kč, and the land 2.32 x 6000 =
    /// 13,920.
    static Record spruce()
    {
        Record record = forestRecord();
        record.veku = record.p18 = 60;
        record.p25 = 6000;
        record.p22 = 9;
        // A price of 1 that outlived a conversion would stand out against the expected 72,252 and
        // 13,920.
        record.kcs_ha = record.cena_p = 1; // of another method
        return record;
    }

    /// A meadow with its price, which no conversion touches.
    static Record pricedMeadow()
    {
        Record record = meadow();
        record.parc_m2 = 500;
        record.p21_p21ch = "52901";
        record.psd = -20;
        // The prices agree with each other: 5.4 less 20 % is 4.32, and 4.32 x 500 m2 is 2160.
        record.kcs_ha = 5.4;
        record.cena_pu = 4.32;
        record.cena_p = record.cena_p_v = 2160;
        record.ki = record.kopr = record.xx = 1;
        return record;
    }

    // The name is saved before the restart, so that the restarted program finds it in the
    // configuration. An empty name stands for no model chosen.
    void setModel(const QString& name)
    {
        workspace->saveConfig([&](Settings& settings) { settings.czmodel = name; });
        restart();
    }
};

/// The bytes of each record of a .dbf file, the deletion mark included.
QList<QByteArray> recordBytes(const QString& path)
{
    const QByteArray file = readFile(path);
    // Joins two bytes, the low one first: 0x41 0x01 gives 65 + 256 = 321. The casts keep a byte
    // above 127 from being taken as negative where char is signed.
    const auto word = [&](int at) {
        return static_cast<quint8>(file[at]) | static_cast<quint8>(file[at + 1]) << 8;
    };
    // A .dbf header holds its own length in bytes 8 and 9 and the record length in bytes 10 and
    // 11. The file must have a complete header, and the record length must be above zero for the
    // loop below to advance.
    const int headerSize = word(8), recordSize = word(10);
    QList<QByteArray> records;
    // Only whole records are taken, so the single end mark that may follow the last one is left
    // out.
    for (qsizetype at = headerSize; at + recordSize <= file.size(); at += recordSize)
        records << file.mid(at, recordSize);
    return records;
}

TEST_F(YieldDataSets, EachMethodCreatesItsOwnKindUnderTheActiveModel)
{
    // Creation goes through the register of owners, so there must be an owner to pick; his ico is
    // expected in the new record below.
    addOwner(*workspace, {.ico = "12345678", .nazev = "Obec Křtiny"});
    menu("4.2.3", [](User& user) {
        user.sees("Založení souboru");
        // The blanks around the name must not reach the file names, which are expected as plain
        // "LESY".
        user.type("  LESY ");
        user.press("Enter");
        user.sees("Registr majitelů");
        user.press("Alt+O");
        user.sees("Změna údajů LHP");
        user.fill({"LHC Křtiny", "Habrůvka"});
        user.press("Alt+O");
    });
    menu("4.2.3", [](User& user) {
        user.sees("Založení souboru");
        user.type("LESY");
        // Moves from the first method to the second, whose files begin with "w#". The same name
        // can be used again because the prefix keeps the two sets apart.
        user.press("Tab Down");
        EXPECT_TRUE(user.reads("w#"));
        user.press("Enter");
        user.sees("Registr majitelů");
        user.press("Alt+O");
        user.sees("Změna údajů LHP");
        user.press("Alt+O");
    });

    // One creation makes three files: the records, their index, and the header with 1 in place of
    // "#".
    EXPECT_THAT(yieldFiles(), UnorderedElementsAre("u#LESY^u_o_200_000.dbf", "u#LESY^u_o_200_000.CDX",
                                                   "u1LESY^u_o_200_000.dbf", "w#LESY^u_o_200_000.dbf",
                                                   "w#LESY^u_o_200_000.CDX", "w1LESY^u_o_200_000.dbf"));
    const DataSetFile rotation(*workspace, yieldOwn, "u#LESY^u_o_200_000.dbf");
    // A new set isn't empty: it starts with one record that carries the chosen owner and a few
    // preset values.
    EXPECT_THAT(readRecords(rotation),
                ElementsAre(Record{.dr_p = 10, .ico = "12345678", .s55 = "00", .kopr = 1, .ki = 1, .xx = 1}));
    // The last two values weren't typed in: the first year is preset and the second stays 0.
    EXPECT_EQ(readHeader(rotation.headerPath()), (PlanHeader{"LHC Křtiny", "Habrůvka", year, 0}));
    EXPECT_THAT(dataFiles(), testing::IsEmpty());
}

TEST_F(YieldDataSets, ConversionThereAndBackValuesTheForestAndKeepsTheLandItems)
{
    // Four different values, so that a header field lost or swapped on the way there or back
    // shows.
    const PlanHeader plan{"LHC Křtiny", "Habrůvka", 2013, 2022};
    const DataSetFile source = write("#LESY.dbf", {spruce(), pricedMeadow()}, plan);
    // Kept to prove at the end of the first conversion that the source file was only read.
    const QByteArray sourceBytes = readFile(source.path());

    menu("4.2.6", [](User& user) { pick(user); });
    const DataSetFile yield(*workspace, yieldOwn, "u#LESY^u_o_200_000.dbf");
    EXPECT_THAT(yieldFiles(), UnorderedElementsAre("u#LESY^u_o_200_000.dbf", "u#LESY^u_o_200_000.CDX",
                                                   "u1LESY^u_o_200_000.dbf"));
    const auto valued = readRecords(yield);
    ASSERT_EQ(valued.size(), 2U);
    // The total is the stand plus the land: 72,252 + 13,920 = 86,172. The price per hectare stays
    // in kcs_ha_v, before area and stocking are applied.
    EXPECT_EQ(std::tuple(valued[0].kcs_ha, valued[0].kcs_ha_v, valued[0].cena_pu, valued[0].cena_p,
                         valued[0].cena_p_v, valued[0].tf),
              std::tuple(72'252.0, 133'800.0, 2.32, 13'920.0, 86'172.0, true));
    // The meadow is compared as raw bytes, which also shows a change in padding or in the deletion
    // mark that a comparison of values could miss.
    EXPECT_EQ(recordBytes(yield.path())[1], recordBytes(source.path())[1]);
    EXPECT_EQ(readHeader(yield.headerPath()), plan);
    EXPECT_EQ(readFile(source.path()), sourceBytes);

    menu("4.1.7", [](User& user) {
        user.sees("Otevírání souboru ocenění porostu výnosovou metodou");
        user.press("Down Enter");
    });
    // The returned set keeps the "^" in its name, so it lies beside the source "#LESY.dbf" instead
    // of replacing it. The source files are still in the folder, hence a superset.
    EXPECT_THAT(dataFiles(), testing::IsSupersetOf({"#LESY^.dbf", "#LESY^.CDX", "1LESY^.dbf"}));
    const DataSetFile back(*workspace, ownData, "#LESY^.dbf");
    // The expected price is computed by the engine under the workspace's own regulation, not
    // written here as a figure.
    Record byRegulation = spruce();
    zuvrank(byRegulation, workspace->regulation());
    const auto returned = readRecords(back);
    ASSERT_EQ(returned.size(), 2U);
    EXPECT_EQ(std::pair(returned[0].kcs_ha, returned[0].cena_p), std::pair(byRegulation.kcs_ha, 13'920.0));
    // Shows that the stand was valued again; a yield price merely carried back would be 72,252.
    EXPECT_NE(returned[0].kcs_ha, 72'252);
    EXPECT_EQ(recordBytes(back.path())[1], recordBytes(source.path())[1]);
    EXPECT_EQ(readHeader(back.headerPath()), plan);
}

TEST_F(YieldDataSets, RefusalsWriteNothing)
{
    write("#LESY.dbf", {spruce()});
    const DataSetFile yield = write("u#A^u_o_200_000.dbf", {spruce()}, {.lhc = "Křtiny"});
    // Without its header the set serves the last three cases, where the program has to report the
    // missing file.
    removeFile(yield.headerPath());
    // The cases empty, cut or remove the model and its index, so the contents of both are kept to
    // be put back after each case.
    const QString model = workspace->pthv + "u_o_200_000.dbf";
    const QString modelIndex = indexPathOf(model);
    const QByteArray modelBytes = readFile(model), indexBytes = readFile(modelIndex);

    // A case may first spoil something in `prepare`, then opens the menu item `bar` and plays
    // `script`. Most cases expect no new file, so `written` is left empty.
    const struct {
        const char* what;
        const char* bar;
        std::function<void()> prepare;
        Script script;
        QStringList written; ///< beside the set "u#A"
    } cases[] = {
        {"a name with a dot",
         "4.2.3",
         {},
         [](User& user) {
             user.sees("Založení souboru");
             user.type("A.B");
             user.press("Enter");
             user.answers("tečku");
             user.press("Esc");
         }},
        {"a name with a caret",
         "4.2.3",
         {},
         [](User& user) {
             user.sees("Založení souboru");
             user.type("A^B");
             user.press("Enter");
             user.answers("znak ^");
             user.press("Esc");
         }},
        {"a name with a blank",
         "4.2.3",
         {},
         [](User& user) {
             user.sees("Založení souboru");
             user.type("A B");
             user.press("Enter");
             user.answers("nesmí obsahovat mezery");
             // Clears the field and confirms it, to get the refusal of an empty name from the same
             // dialog.
             user.press("Ctrl+A Backspace Enter");
             user.answers("nesmí být prázdné");
             user.press("Esc");
         }},
        {"a name that leaves the folder",
         "4.2.3",
         {},
         [](User& user) {
             user.sees("Založení souboru");
             user.type("../A");
             user.press("Enter");
             // The dots are refused first, so this name gets the same answer as "A.B".
             user.answers("tečku");
             user.press("Esc");
         }},
        {"creation, no model chosen", "4.2.3", [&] { setModel(""); },
         [](User& user) { user.answers("Není zvolen model"); }},
        {"conversion, no model chosen", "4.2.6", [&] { setModel(""); },
         [](User& user) { user.answers("menu 1.9.1"); }},
        {"creation, model missing", "4.2.3", [&] { setModel("jiny.dbf"); },
         [](User& user) { user.answers("jiny.dbf neexistuje"); }},
        {"conversion, model empty", "4.2.6", [&] { Table::read(model).copyStructure().saveAs(model); },
         [](User& user) { user.answers("neobsahuje žádné hodnoty"); }},
        {"conversion, model damaged", "4.2.6", [&] { QFile::resize(model, modelBytes.size() / 2); },
         [](User& user) { user.answers("menu 1.9.1"); }},
        {"creation, model without its index", "4.2.3", [&] { removeFile(modelIndex); },
         [](User& user) { user.answers("u_o_200_000.CDX chybí"); }},
        {"the editor, model missing", "4.2.1", [&] { removeFile(model); },
         [](User& user) { user.answers("menu 1.9.1"); }},
        {"the editor, header missing",
         "4.2.1",
         {},
         [](User& user) {
             user.sees("výnosovou metodou");
             user.press("Down Enter");
             user.answers("u1A^u_o_200_000.dbf s údaji LHP / LHC neexistuje");
             // The missing header is reported but doesn't stop the editor, which opens after the
             // message.
             user.sees("Výpočet výnosové ceny");
             user.press("Alt+K");
         }},
        {"conversion back, header missing",
         "4.1.7",
         {},
         [](User& user) {
             user.sees("výnosovou metodou");
             user.press("Down Enter");
             // The conversion goes on after the message and writes a full set, header included,
             // which is why this case lists three files.
             user.answers("u1A^u_o_200_000.dbf s údaji LHP / LHC neexistuje");
         },
         {"#A^.dbf", "#A^.CDX", "1A^.dbf"}},
        {"an annex, header missing",
         "4.2.4.2",
         {},
         [](User& user) {
             user.sees("výnosovou metodou");
             user.press("Down Enter");
             user.answers("neexistuje");
             // The message is followed by the choice of print output, and Esc leaves there.
             user.sees("Směrování tisku");
             user.press("Esc");
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Listed before `prepare` runs, so that whatever appears later counts as written by the
        // case.
        const QStringList dataBefore = dataFiles();
        if (each.prepare)
            each.prepare();
        menu(each.bar, each.script);
        // The header removed at the start must not come back, nor may any other file appear beside
        // the set.
        EXPECT_THAT(yieldFiles(), UnorderedElementsAre("u#A^u_o_200_000.dbf", "u#A^u_o_200_000.CDX"));
        QStringList written = dataFiles();
        // Takes the earlier files away from the present list, leaving the new ones.
        for (const QString& name : dataBefore)
            written.removeOne(name);
        EXPECT_THAT(written, testing::UnorderedElementsAreArray(each.written));
        for (const QString& name : each.written)
            removeFile(workspace->path + name);
        // The files go back before setModel, so that its restart meets a whole model and the next
        // case starts from a sound state.
        saveFile(model, modelBytes);
        saveFile(modelIndex, indexBytes);
        setModel("u_o_200_000.dbf");
    }
    EXPECT_EQ(readHeader(DataSetFile(*workspace, ownData, "#A^.dbf").headerPath()), PlanHeader{});
}

TEST_F(YieldDataSets, DeletionAndTheOwnerChangeWorkInTheYieldFolder)
{
    addOwner(*workspace, {.ico = "87654321", .nazev = "Hora"});
    // Three sets with similar names, two in the yield folder and one in the data folder. The owner
    // change and the deletion must each hit a single one.
    write("u#A^u_o_200_000.dbf", {spruce(), pricedMeadow()});
    write("w&B^u_o_150_030.dbf", {spruce()});
    write("#A.dbf", {spruce()});

    menu("5.2.2", [](User& user) {
        user.sees("výnosovou metodou");
        user.press("Down Enter");
        user.answers("změnu majitele v souboru: u#A^u_o_200_000.dbf", "Ano");
        user.sees("Registr majitelů");
        user.press("Enter");
    });
    // Both records get the new owner, the meadow as well as the forest.
    for (const Record& record : readRecords(DataSetFile(*workspace, yieldOwn, "u#A^u_o_200_000.dbf")))
        EXPECT_EQ(record.ico, "87654321");

    menu("4.2.5", [](User& user) {
        user.sees("Odstranění souboru ocenění porostu metodou  ČSH");
        // Switches the list to the other method, which has just the "w&B" set.
        user.press("Alt+M");
        EXPECT_THAT(user.listed(), ElementsAre("w&B^u_o_150_030.dbf"));
        // sendEvent delivers the event at once, so the list can be checked right after it.
        user.act([&] { // as when the user comes back from another window
            QEvent activated(QEvent::WindowActivate);
            QApplication::sendEvent(&user.window(), &activated);
        });
        // Coming back to the window returns the list to the first method. That is why Alt+M is
        // pressed again below: without it, Down Enter would pick "u#A".
        EXPECT_THAT(user.listed(), ElementsAre("u#A^u_o_200_000.dbf"));
        user.press("Alt+M");
        user.press("Down Enter");
        user.sees("Odstranění souboru");
        user.click("Zpět");
    });
    // Records, index and header of "w&B" are all gone, while the other method's set is untouched.
    EXPECT_THAT(yieldFiles(),
                UnorderedElementsAre("u#A^u_o_200_000.dbf", "u#A^u_o_200_000.CDX", "u1A^u_o_200_000.dbf"));
    EXPECT_THAT(dataFiles(), UnorderedElementsAre("#A.dbf", "#A.CDX", "1A.dbf"));
}

} // namespace
} // namespace orvela
