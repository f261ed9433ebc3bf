/*
 * Drives the program through commands that write to disk and notes what stored data each step
 * leaves behind. Small builders turn window titles, texts and keys into scripts, and the command
 * lists combine these under a name and a bar. The fixture lays out the files the commands need and
 * keeps a copy of the folder. `runCommand` then takes the steps of the test's parameter one by one
 * and stops at the first error box, and `statesBetweenSteps` uses it to fingerprint the data after
 * each step. Since the copy is what `startAgain` puts back, `writeUsersFiles` has to run before
 * either of the two.
 */
#include "safety/writing_commands.h"

#include "datasets/data_set.h"
#include "engine/block_record.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "support/data_sets.h"
#include "support/turns.h"
#include "transfers/imports.h"

#include <QDir>
#include <QScopeGuard>

namespace orvela {
namespace {

using Renames = WritingCommand::Renames;

// Looks for the window first, then types, then presses the keys, so that a closing Enter accepts
// the text just typed: with the keys "Enter" and the text "Park", Park is typed and then
// confirmed.
Script in(const QString& title, const QString& keys, const QString& text = {})
{
    // Captures by value, because the script runs after the arguments of this call are gone.
    return [=](User& user) {
        user.sees(title);
        user.type(text);
        user.press(keys);
    };
}

Script answer(const QString& text, const QString& button = "Ano")
{
    return [=](User& user) { user.answers(text, button); };
}

// A key given here is pressed before the choice: `pick("Alt+I")` presses Alt+I, Down and Enter,
// plain `pick()` just Down and Enter. The file is chosen by its place in the list and not by name,
// so another file laid out in `writeUsersFiles` can change which one a command works on.
Script pick(const QString& kindKey = {})
{
    return in("Otevírání souboru", kindKey + " Down Enter");
}

Script pickYield(const QString& kindKey = {})
{
    return in("Otevírání souboru ocenění porostu výnosovou metodou", kindKey + " Down Enter");
}

Script inEditor(const QString& keys)
{
    return in("Výpočet ceny zjištěné", keys);
}

// Reaches the box by Tab alone, as a user at the keyboard would, and presses nothing if the box
// already has the focus.
Script typeInto(const QString& box, const QString& text)
{
    return [=](User& user) {
        for (int passed = 0; user.focused() != box; ++passed) {
            // The focus is checked once more after the hundredth Tab. Without this limit a box
            // that is missing or can't be reached would keep the loop going forever.
            if (passed == 100)
                throw ScriptStopped{"Tab does not lead to " + box};
            user.press("Tab");
        }
        user.fill({text});
    };
}

const Script confirmPlan = in("Změna údajů LHP", "Alt+O");

// An error box is known only by a title that begins with "Chyba" in upper or lower case. Having no
// modal window at all counts as no error.
bool showsError(const User& user)
{
    return user.modalWindow() && user.modalWindow()->windowTitle().startsWith("Chyba", Qt::CaseInsensitive);
}

/// False when the program reported an error, be it in the middle of the step.
bool take(const Script& step, User& user)
{
    // An error box that comes up in place of the expected window makes the script stop with an
    // exception. That is an outcome to report, so it is swallowed here; a script that stops with
    // no error box in sight doesn't fit the program, and its exception goes on to the caller.
    try {
        step(user);
    } catch (const ScriptStopped&) {
        if (!showsError(user))
            throw;
    }
    // The step may also have run to its end and brought up the error box with its last key.
    return !showsError(user);
}

} // namespace

// A file passes if it matches either state, each file for itself, so a mix of old and new files
// gives an empty list. With fingerprints 3 before and 5 after, a found 3 or 5 is accepted and a 4
// is listed. A file missing from one of the maps counts as 0 there.
QStringList neitherOldNorNew(const StoredData& found, const StoredData& before, const StoredData& after)
{
    QStringList names = differences(found, before);
    names.removeIf([&](const QString& name) { return found.value(name) == after.value(name); });
    return names;
}

// GoogleTest finds this function by the type of its argument and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const WritingCommand& command, std::ostream* out)
{
    *out << command.name;
}

// In "typing" each box is a step of its own, so that the state of the data is also taken between
// two boxes. An entry that gives no `Renames` gets `One`.
std::vector<WritingCommand> mainWritingCommands()
{
    return {
        {"recomputation", "5.1.1", {pick(), answer("přepočet ocenění"), confirmPlan}},
        {"pack", "4.1.1", {pick(), inEditor("Alt+R"), inEditor("Alt+K")}},
        {"upgrade", "4.1.3.2", {pick("Alt+I"), in("Směrování tisku", "Esc")}},
        {"merge", "3.3", {pick(), in("ke sloučení", "Alt+I Down Enter")}},
        {"typing",
         "4.1.1",
         {pick(), inEditor("Enter"), inEditor("Tab"), typeInto("parcela", "205"), typeInto("p25", "6000"),
          typeInto("p18", "60"), typeInto("p22", "9"), typeInto("p21_p21ch", "3S"), typeInto("s55", "BK"),
          inEditor("Alt+N"), inEditor("Tab"), typeInto("p25", "4000"), typeInto("s55", "SM"),
          inEditor("Alt+K")}},
    };
}

std::vector<WritingCommand> writingCommands()
{
    // Answers the question about an existing file. It comes up only because `writeUsersFiles` has
    // laid out targets such as "$Park.dbf", which the copy to Park meets.
    const Script overwrite = answer("již existuje");
    const Script byParcel = in("Vyberte typ pro tiskový výstup", "Alt+P");
    const Script pickBlock = in("sortimentačního bloku", "Down Enter");
    // `killedCommands` picks from these by name, so a command renamed here must be renamed there
    // too, or it drops out of that list without a message.
    const std::vector<WritingCommand> others{
        {"fill",
         "4.1.5.3",
         {pick(), in("Nastavte položku", "Esc", "Obm"), in("Vložení konstanty", "Enter", "120"),
          in("Doplňování konstant", "Enter")}},
        {"owner",
         "5.2.1",
         {pick(), answer("změnu majitele"), in("Registr majitelů", "Enter"), answer("změnu názvu"),
          in("Změna názvu LHP", "Enter", "Nový")}},
        {"creation",
         "4.1.2.1",
         {in("Založení souboru", "Enter", "Les"), overwrite, in("Registr majitelů", "Alt+O"), confirmPlan},
         Renames::SeveralWithUndo},
        {"simplifiedCopy",
         "4.1.8.1",
         {pick(), answer("zjednodušeným způsobem"), confirmPlan},
         Renames::SeveralWithUndo},
        {"nonForestCopy",
         "3.6",
         {in("Import pozemků", "Enter", "Park"), overwrite, pick(), answer("Počet převedených vět", "OK")},
         Renames::SeveralWithUndo},
        {"quickEdit",
         "4.1.5.1",
         {pick(), in("F4 - další záznam", "Tab Tab", "7"), in("F4 - další záznam", "F6"),
          in("F4 - další záznam", "F8"), in("F4 - další záznam", "Ctrl+W"), answer("přepočet ocenění"),
          confirmPlan}},
        {"owners",
         "2.1",
         {in("Registr majitelů", "Alt+P"), typeInto("nazev", "Zeman"), in("Registr majitelů", "Alt+O")}},
        {"managementSets",
         "2.2",
         {in("Hospodářské soubory", "Alt+P"), typeInto("nazev", "Bory"), in("Hospodářské soubory", "Alt+K")}},
        {"cadastralAreas",
         "2.3",
         {in("Katastry, okresy", "Tab Down Enter"), in("Katastry, okresy", "Alt+K")}},
        {"restore",
         "3.4",
         {in("Zadání adresáře", "Enter", "USERBAK"), answer("Kopirování ukončeno", "OK")},
         Renames::Several},
        {"subset",
         "5.6.1",
         {in("Vyberte oblast výběru dat", "Enter"), pick(),
          in("Zadání kritérií výběru", "Home Down Down Enter Alt+R"),
          in("Zadání kritérií výběru", "Alt+S Alt+O", "Křtiny"), answer("dle výběrových kritérií"),
          in("Query", "Enter"), answer("do registru podmínek")},
         Renames::SeveralWithUndo},
        {"worksheet", "3.2.1", {pick(), in("Převod do EXCELu", "Enter"), answer("Export proběhl OK", "OK")}},
        {"msDosExport", "3.5", {pick()}},
        {"characteristics",
         "5.8.1",
         {in("výpočet charakteristik", "Enter"), in("Práce s tabulkami databáze", "Enter")},
         Renames::Several},
        {"yieldCreation",
         "4.2.3",
         {in("Založení souboru", "Enter", "Les"), overwrite, in("Registr majitelů", "Alt+O"), confirmPlan},
         Renames::SeveralWithUndo},
        {"toYield", "4.2.6", {pick(), overwrite}, Renames::SeveralWithUndo},
        {"fromYield", "4.1.7", {pickYield()}, Renames::SeveralWithUndo},
        {"yieldDeletion",
         "4.2.5",
         {in("Odstranění souboru ocenění", "Down Enter"), in("Odstranění souboru ocenění", "Esc")},
         Renames::Several},
        {"yieldOwner", "5.2.2", {pickYield(), answer("změnu majitele"), in("Registr majitelů", "Enter")}},
        {"yieldUpgrade", "4.2.4.2", {pickYield("Alt+I"), in("Směrování tisku", "Esc")}},
        {"standImport",
         "3.1.1.1",
         {in("ZADÁNÍ IMPLICITNÍCH PROCENT", "Enter"), in("Založení nového souboru pro IMPORT", "Alt+I"),
          pick(), in("Otevírání souboru pro IMPORT dat", "Enter"), in("PRE_jis", "Esc"),
          in("Výběr / separace záznamů importu", "Enter")},
         Renames::SeveralWithUndo},
        {"standsIntoBlock",
         "3.1.1.4.1",
         {in("Založení nového souboru pro IMPORT dat sortimentace", "Enter", "Nový"),
          in("Registr majitelů", "Alt+O"), confirmPlan, in("Otevírání souboru pro IMPORT dat", "Enter"),
          in("Výběr / separace záznamů pro sortimentaci", "Enter"), in("Stanovení kvality", "Enter")},
         Renames::SeveralWithUndo},
        {"printFile", "4.1.3.2", {pick(), in("Směrování tisku", "Alt+A Enter"), byParcel}},
        {"blockCreation",
         "4.S.2",
         {in("Založení souboru sortimentace", "Enter", "Nový"), in("Registr majitelů", "Alt+O"), confirmPlan},
         Renames::SeveralWithUndo},
        {"blockImport",
         "4.S.5.1",
         {pick(), in("Výběr / separace záznamů pro sortimentaci", "Enter"), in("Stanovení kvality", "Enter"),
          in("Práce s tabulkami databáze", "Enter")},
         Renames::SeveralWithUndo},
        {"blockPrint", "4.S.3.1", {pickBlock, in("Směrování tisku", "Esc")}},
        {"blockEditing",
         "4.S.1",
         {pickBlock, in("Výpočet sortimentace dříví", "Ctrl+Tab Alt+T"),
          in("Výpočet sortimentace dříví", "Alt+R"), in("Výpočet sortimentace dříví", "Alt+K")}},
        {"blockRecompute",
         "4.S.6.2",
         {in("sortimentačních tabulek", "Esc"), in("cen pro sortimentaci", "Esc"), pickBlock,
          in("Práce s tabulkami databáze", "Enter")}},
        {"blockOwner",
         "5.2.3",
         {pickBlock, answer("změnu majitele"), in("Registr majitelů", "Enter"), answer("změnu názvu"),
          in("Změna názvu LHP", "Enter", "Nový")}},
        {"document",
         "4.1.3.2",
         {pick(), in("Směrování tisku", "Alt+W Enter"), byParcel, in("MS WORD", "Enter"),
          answer("proběhl OK", "OK")}},
        {"shares", "2.S.1", {in("Podíly sortimentů", "Tab", "7"), in("Podíly sortimentů", "Alt+U")}},
        {"prices", "2.C.1", {in("Ceník sortimentu", "Tab", "3500"), in("Ceník sortimentu", "Alt+U")}},
        {"assortmentNames",
         "2.U",
         {in("Uživatelské sortimenty", "Tab", "Výběr"), in("Uživatelské sortimenty", "Alt+U")}},
        {"sortimentByAge",
         "4.Z.1",
         {in("Volba zdroje dat", "Enter"), in("pro zjednodušenou sortimentaci", "Down Enter"),
          in("zjednodušené sortimentace", "Alt+N")}},
        {"lcrImport",
         "3.7",
         {answer("Proběhl import v Excelu", "OK"), in("Kontrolní opis importovaných dat LČR-LHP", "Esc"),
          in("Založení nového souboru pro IMPORT", "Alt+I"), pick(), confirmPlan},
         Renames::SeveralWithUndo},
        {"xmlImport",
         "3.1.2",
         {[](User& user) {
              // The plan lies in the data folder of the installation that runs.
              user.sees("Vyberte XML soubor pro import do ISLH:");
              // Worked out when the step runs, not when the list is built, since only `runCommand`
              // makes the installation the current directory. A text handed to `in` would be fixed
              // too early.
              user.type(QDir::toNativeSeparators(QDir::currentPath() + "/DATA/lesy_krtiny.xml"));
              user.press("Enter");
          },
          answer("lesy_kPP.FST, lesy_kJP.FST, lesy_kBZ.FST proběhl OK", "OK")},
         Renames::Several},
    };
    std::vector<WritingCommand> all = mainWritingCommands();
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

// The main commands come first, then the named ones in the order of `writingCommands`, not in that
// of the names below. That list contains the main commands as well, so naming one of them here
// would run it twice.
std::vector<WritingCommand> killedCommands()
{
    std::vector<WritingCommand> killed = mainWritingCommands();
    for (const WritingCommand& command : writingCommands()) {
        for (const char* name : {"toYield", "fromYield", "blockCreation", "blockImport", "standsIntoBlock",
                                 "subset", "characteristics", "shares", "prices", "lcrImport", "xmlImport"}) {
            // Compares the text; two `const char*` would be compared by address.
            if (command.name == std::string_view(name))
                killed.push_back(command);
        }
    }
    return killed;
}

// Needs a `recordCount` of at least 1, because the last record is changed below. The file names
// matter: the scripts type or choose them.
void Writing::writeUsersFiles(int recordCount)
{
    std::vector<Record> records(recordCount, forestRecord());
    records.back().dr_p = 7; // for the non-forest copy
    for (int row = 0; row < recordCount; ++row) {
        // Numbers the parcels from 1, so that the records, otherwise copies of one another, can be
        // told apart.
        records[row].parcela = std::to_string(row + 1);
        records[row].dr_zas_cel = 250; // for the sortimentation by age
    }
    const DataSetFile les = writeDataSet(*workspace, "#Les.dbf", records, {.lhc = "Křtiny"});
    for (const char* name : {"$Park.dbf", "§_#Les.dbf"})
        writeDataSet(*workspace, name, {forestRecord()}, {.lhc = "Starý"});

    // Works on a copy of the definition, from which two fields are taken out, so "&Stary.dbf" has
    // the same records as "#Les.dbf" in a table that lacks `xx` and `k34`.
    Fields older = orvela_def().fields;
    std::erase_if(older, [](const Field& field) { return field.name == "xx" || field.name == "k34"; });
    Table old(older);
    old.appendFrom(Table::read(les.path()));
    old.saveAs(workspace->path + "&Stary.dbf");

    writeDataSet(*workspace, "u#Les^u_o_200_000.dbf", records, {.lhc = "Křtiny"});
    makeFolder(workspace->pthvd);
    old.saveAs(workspace->pthvd + "u&Stary^u_o_200_000.dbf");
    // The header of a data set is a file of its own with a 2 in its name: here it replaces the &
    // of "u&Stary", while "S_Les.dbf" below gets it in front, as "2S_Les.dbf".
    saveHeader(workspace->pthvd + "u2Stary^u_o_200_000.dbf", {.lhc = "Starý"});

    // A block whose records the sortimentation changes: its results are not yet there.
    Table block(orvela_srt().fields, orvela_srt().tags);
    Records<BlockRecord>(block).append(
        block, {.dr_p = 10, .ico = "12345678", .s55 = " 1", .kval = 3, .vyc = "30", .celk = 120, .tv = true});
    block.saveAs(workspace->path + "S_Les.dbf");
    saveHeader(workspace->path + "2S_Les.dbf", {.lhc = "Křtiny"});

    addOwner(*workspace, {.ico = "1", .nazev = "Hora"});
    makeFolder(workspace->ptheusr);
    // The backup takes just the first row of each register, so restoring it changes any register
    // that has more rows than that.
    for (const char* name : {"majitele.dbf", "hs.dbf"})
        Table::read(workspace->pthc + name).copyRows({0}).saveAs(workspace->ptheusr + name);
    // The stand import runs the converter of the installation.
    QFile::copy(ORVELA_KNVY, folder.path(fileNameOf(ORVELA_KNVY)));
    // Six names follow the 6, and the last line has a value for each, split by @: ODD 7, ETAZ_PP
    // 0.5, VEK 60, DR_ZKR SM, DR_ZAS_CEL 100 and an empty NIC.
    saveFile(
        workspace->path + "lesPP.FST",
        "@\r\n&\r\n6\r\nODD\r\nETAZ_PP\r\nVEK\r\nDR_ZKR\r\nDR_ZAS_CEL\r\nNIC\r\n1\r\n7@0.5@60@SM@100@\r\n");
    saveFile(workspace->path + "lesy_krtiny.xml", encoded(twoStandGroups));
    // The comma separates the columns, so the values of p17 and p25, which have a decimal comma,
    // stand in quotes.
    saveFile(workspace->programFolder + "LCR_IMPORT/LCR_LHP.DAT",
             "x40,x41,y39,x411,p17,katastr,p21_p21ch,p25,zast,hs,obm,p18,p22,p28,bos,s55\r\n"
             "12,A,1,1,\"0,05\",67673,3K,\"0,05\",40,45,100,60,9,28,3,5\r\n");
    // Has to stay last: restoring removes every file that the copy doesn't know, so a file written
    // after this line would be gone after `startAgain`.
    start_.emplace(folder.path());
}

// A step counts as done only if no error box is up at its end. If the third step fails,
// `stepsDone` is 2 and `afterStep` has run twice.
Writing::Outcome Writing::runCommand(const std::function<void()>& afterStep)
{
    // As the real program does, this one runs in its installation.
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    // The guard above has already noted the former directory and goes back to it even if a script
    // throws.
    QDir::setCurrent(workspace->programFolder);

    Outcome outcome;
    menu(GetParam().bar, [&](User& user) {
        for (const Script& step : GetParam().steps) {
            if (!take(step, user))
                break;
            ++outcome.stepsDone;
            if (afterStep)
                afterStep();
        }
        // Closes whatever is still open, also when all steps went through, so a window that the
        // script forgot shows up in `messages` too. Each box is described before it is answered,
        // while it still exists.
        while (const QWidget* box = user.modalWindow()) {
            outcome.messages << describe(*box);
            user.answers("");
        }
    });
    return outcome;
}

std::vector<StoredData> Writing::statesBetweenSteps()
{
    // Begins with the untouched data, so there is one state more than steps: the three steps of
    // "recomputation" give four.
    std::vector<StoredData> states{stored()};
    // Any message means that the run was disturbed and its states are no measure for other runs.
    EXPECT_THAT(runCommand([&] { states.push_back(stored()); }).messages, testing::IsEmpty());
    // If the first and last states were equal, a later comparison with them could not tell a
    // finished command from one that never wrote.
    EXPECT_TRUE(states.front() != states.back()) << "the command stores nothing";
    startAgain();
    return states;
}

void Writing::startAgain()
{
    // The files go back before the restart, so that the new program starts from them. `start_` is
    // empty until `writeUsersFiles` has run.
    start_->restoreTo(folder.path());
    restart();
}

} // namespace orvela
