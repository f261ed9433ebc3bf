/*
 * Builds the whole menu as data. ocemen returns the pads from left to right, each with its bars,
 * and popups nest further bars to any depth; MainWindow hands the result to its menu bar and runs
 * the command of the bar that is chosen. The short functions before it make the bars, one for each
 * kind, and the commands. A command takes a workspace and nothing else, so a function that needs
 * another argument is wrapped in a lambda that already holds it. Nothing in the menu runs while it
 * is being built, except the calls that supply the code-list views.
 */
#include "shell/menu.h"

#include "datasets/area_check/area_check.h"
#include "datasets/code_lists/constants.h"
#include "datasets/code_lists/species_view.h"
#include "datasets/code_lists/views.h"
#include "datasets/creation.h"
#include "datasets/criteria/selection_criteria.h"
#include "datasets/enumerations/area_lists.h"
#include "datasets/enumerations/characteristics.h"
#include "datasets/maintenance.h"
#include "datasets/quick_edit/constant_fill.h"
#include "datasets/quick_edit/definition.h"
#include "datasets/quick_edit/quick_edit.h"
#include "datasets/recomputation.h"
#include "datasets/registers/cadastral_areas.h"
#include "datasets/registers/management_sets.h"
#include "datasets/registers/owner_register.h"
#include "datasets/registers/restore.h"
#include "datasets/yield_commands.h"
#include "printing/annexes.h"
#include "printing/print_file_viewer.h"
#include "shell/documents.h"
#include "shell/info.h"
#include "shell/settings.h"
#include "shell/web_links.h"
#include "shell/yield_model.h"
#include "sortblocks/block_editor.h"
#include "sortblocks/block_files.h"
#include "sortblocks/block_printouts.h"
#include "sortblocks/global_recompute.h"
#include "sortblocks/stand_import.h"
#include "sortblocks/valuation_import.h"
#include "sorttables/active_tables.h"
#include "sorttables/assortment_names.h"
#include "sorttables/calculator.h"
#include "sorttables/help_texts.h"
#include "sorttables/new_tables.h"
#include "sorttables/price_editor.h"
#include "sorttables/rate_files.h"
#include "sorttables/share_editor.h"
#include "sorttables/simplified_sortimentation.h"
#include "transfers/fst_import.h"
#include "transfers/lcr_import.h"
#include "transfers/line_break_addon.h"
#include "transfers/ms_dos_export.h"
#include "transfers/spreadsheet_export.h"
#include "transfers/xml_reader.h"
#include "valuation/case_editor.h"
#include "yield/yield_editor.h"

namespace orvela {
namespace {

// The usual bar. Its kind sends the command through MainWindow::execut, which binds Alt+F10,
// Alt+F11 and Alt+F12 for as long as the command runs and names them in the caption. The command
// may be left out: the bar then has an empty one, which MainWindow::run tests for and passes over.
Bar bar(const QString& prompt, Command command = {})
{
    return {Bar::Kind::Dispatched, prompt, std::move(command)};
}

// Differs from bar in the kind alone, but that changes how the command runs: MainWindow calls run
// at once, so the picture, calendar and calculator keys aren't bound and the caption stays as it
// was. The simplified sortimentation by age and the calculator of 4.K use it. A failure is still
// reported in the same way.
Bar direct(const QString& prompt, Command command = {})
{
    return {Bar::Kind::Direct, prompt, std::move(command)};
}

// Holds the place and number of an entry that can't be used. It has no command, so even if it were
// chosen there would be nothing to run.
Bar greyed(const QString& prompt)
{
    return {Bar::Kind::Greyed, prompt};
}

// A line between groups of bars. It has no prompt or command, and it has no number, so adding or
// removing one leaves the prompts around it as they are.
Bar separator()
{
    return {Bar::Kind::Separator};
}

Bar popup(const QString& prompt, const QString& status, Bars bars)
{
    // The values follow the order of the members of Bar, and the empty braces stand in the place
    // of the command: a popup opens its bars and runs nothing itself. Leaving them out would shift
    // the status text into the command's place.
    return {Bar::Kind::Popup, prompt, {}, status, std::move(bars)};
}

// Makes one command for each source of volume, so that the bars of 4.S.5 share a single import.
// The volume is captured by value because the command lives on in the menu after this function has
// returned; a reference to the parameter would dangle by the time the user chooses the bar.
Command blockImport(ImportVolume volume)
{
    return [volume](Workspace& workspace) { importFromValuation(workspace, volume); };
}

// The counterpart of blockImport for stands read from files. It takes the same ImportVolume, but
// the menu offers four values here and five there: the growth tables are a choice only for data
// that come from a valuation.
Command standsIntoBlock(ImportVolume volume)
{
    return [volume](Workspace& workspace) { importStandsIntoBlock(workspace, volume); };
}

// All printed annexes go through one function and differ in this value alone. The yield annexes
// have values of their own, so land under 4.1.3 is Annex::Land and land under 4.2.4 is
// Annex::YieldLand; mixing them up would compile and print the wrong one.
Command annex(Annex which)
{
    return [which](Workspace& workspace) { printAnnex(workspace, which); };
}

// The view arrives by reference, often straight from a call in the menu, and may be gone once the
// bar is made. The lambda therefore keeps its own copy, which lasts as long as the command. The
// view is described when the menu is built, while showCodeList runs only when the bar is chosen.
Command showing(const CodeListView& view)
{
    return [view](Workspace& workspace) { showCodeList(workspace, view); };
}

/// A command that is told the chosen bar's position in its popup, counted from 1, and its prompt.
using GroupCommand = void (*)(Workspace&, int position, const QString& prompt);

/// One bar for each of the thirteen species groups, and a fourteenth.
Bars groupBars(const QString& number, const QString& lastPrompt, GroupCommand command = nullptr)
{
    // The list under construction also serves as the counter: its size gives each bar its position
    // and its key, so both follow from the order in which bars are added. No bar may be put in
    // front or between without changing the numbers that the commands receive.
    Bars bars;
    const auto add = [&](const QString& prompt) {
        // Taken before the bar is added, hence the 1: the first bar finds an empty list and gets
        // position 1, the last finds thirteen and gets 14.
        const int position = static_cast<int>(bars.size()) + 1;
        // Captured by value, because position and prompt are gone when add returns, and the
        // command is called much later.
        const auto run = [=](Workspace& workspace) { command(workspace, position, prompt); };
        // Without a function the bar gets an empty command. The test is needed here, since the
        // lambda itself is never empty: wrapped as it is, it would call a null pointer when
        // chosen.
        bars.push_back(bar(prompt, command ? Command(run) : Command()));
    };
    // The same order as speciesGroupLabels, so that a position is also the number of the species
    // group: BOROVICE is 3 in both. Reordering the names here would make a command open the data
    // of another group under the right-looking prompt.
    for (const char* group : {"SMRK", "JEDLE", "BOROVICE", "DOUGLASKA", "MODŘÍN", "DUB", "BUK", "JASAN",
                              "BŘÍZA", "AKÁT", "OLŠE", "OSIKA", "TOPOL"}) {
        // A hexadecimal digit keeps the key to one character. AKÁT is the tenth: the list holds 9
        // bars, 9 + 1 = 10 is written as "A", and with the number "2.7" the prompt begins "
        // 2.7.A.". TOPOL, the thirteenth, gets "D".
        const QString key = QString::number(bars.size() + 1, 16).toUpper();
        add(QString(" %1.%2.  Skupina dřevin %3 ").arg(number, key, group));
    }
    // The caller writes this prompt in full, with its key. The key has to be E, the digit after D,
    // to carry on the series. The bar gets position 14 like any other, and the command has to know
    // what that stands for.
    add(lastPrompt);
    return bars;
}

// Brings censort into the shape of a GroupCommand by dropping the prompt, which it doesn't take.
// The position passes through unchanged, so censort is called with 1 to 13 for the single groups
// and with 14 for the bar that stands for all of them. showYieldPrices needs no such wrapper.
void editPrices(Workspace& workspace, int position, const QString&)
{
    censort(workspace, position);
}

// SplitVolume is a type apart from ImportVolume, though several of their choices sound alike, so
// the compiler won't let a value of one reach the commands of the other. The menu puts these
// commands into direct bars.
Command splitting(SplitVolume volume)
{
    return [volume](Workspace& workspace) { zs_vyp(workspace, volume); };
}

// The group is one of the four sortimentation groups, 1 SM, 2 BO, 3 DB and 4 BK, and not a species
// group as in groupBars, where BO is 3, DB is 6 and BK is 7. A number from one series must not be
// used in the other.
Command shares(int group)
{
    return [group](Workspace& workspace) { editShares(workspace, group); };
}

} // namespace

// The indentation is the shape of the menu.
// clang-format off
std::vector<Pad> ocemen()
{
    // The numbers in the prompts are plain text, apart from those that groupBars works out.
    // Moving, adding or removing a bar renumbers nothing, so its neighbours have to be changed by
    // hand. A function that takes just the workspace is named directly; one with more arguments is
    // called from a lambda, as new_fil is with the kind of data. That holds for an optional
    // argument too: multfile is called both with and without a pattern, and a bare function name
    // couldn't carry that choice. The last pad has no bars, since the end of the program is a
    // separate callback of MainWindow.
    return {
        {" Info ", 'I', " Informační servis pro uživatele / ORVELA", {
            bar("0.1. Účinnost vyhlášek", showDecrees),
            bar("0.2. Informační podpora ORVELA (IPZ)", hlpipz),
            bar("0.3. Prohlížení info a doplňků k manuálu", zob_info),
            bar("0.4. Autoři aplikace ORVELA", about),
            separator(),
            popup("0.I. Informační podpora sortimentace", "Navod k sortimentaci", {
                bar("0.I.1. Zadávání taxačních údajů) ", inpsort),
                bar("0.I.2. Kategorizace kvality ", [](Workspace& w) { kvalita(w); }),
            }),
            bar("0.Z. Zobrazení nastavených modelů", [](Workspace& w) { nastav(w); }),
            separator(),
            bar("0.O. Odkazy na webové stránky", url_seek),
        }},
        {" Nastavení ", 'N', "Nastavení adresáře a velikosti písma v zobrazení dat typu 'List' ", {
            bar("1.1. Adresáře", setFolders),
            bar("1.2. Velikost objektů", setFont),
            bar("1.3. Původní velikost objektů", resetFont),
            bar("1.4. Původní nastavení adresářů (Inst.)", resetFolders),
            bar("1.5. Počet tiskových řádků na stránku ", pocr),
            greyed("1.6. Nastavení barvy řádků v číselnících"),
            greyed("1.7. Volba identifikace \"zdroje\" v tisku příloh "),
            bar("1.8. Konstanty/koeficienty ", kofkonst),
            separator(),
            popup("1.9. Volba modelu výnosového oceňování ", "Typ modelu ČSH", {
                bar("1.9.1. Modely ČSH (obmýtí) ", chooseYieldModel),
                greyed("1.9.2. Modely ČSH (časové okno)"),
                bar("1.9.3. Charakteristika aktivního modelu ČSH ", openYieldModelWorkbook),
            }),
            separator(),
            bar("1.C. Volba ceníku surového dříví ", filsrt),
            bar("1.S. Volba sortimentační tabulky ", filpod),
            bar("1.Z. Volba sazeb zjednodušené sortimentace ", filsrtz),
            separator(),
            bar("1.W. Webové stránky - nastavení adresy URL", url_inp),
        }},
        {" Číselníky ", 'l', "Zadávání a identifikace zdrojových údajů a zobrazení číselníkových dat", {
            bar("  2.1. Vlastníci / Nájemci", majitele),
            bar("  2.2. Hospodářské soubory", hs),
            bar("  2.3. Katastrální území", katastr),
            separator(),
            popup("  2.4. Pozemky ", "Vyhláškové tabulky a údaje týkající se pozemků", {
                bar(" 2.4.1. Druhy pozemků ", showing(views::dr_poz())),
                bar(" 2.4.2. Ceny lesních pozemků", v178_18),
                bar(" 2.4.3. Ceny zemědělských pozemků ", showing(views::bpej540())),
                bar(" 2.4.4. Ceny stavebních pozemků ", showing(views::st_poz())),
                bar(" 2.4.5. Ceny jiných pozemků ", showing(views::ost_poz())),
                popup(" 2.4.6. Úpravy základních cen pozemků ",
                      "Vyhláškové tabulky a údaje týkající se úprav cen pozemků", {
                    bar(" 2.4.6.1. Stavební pozemky ", showing(views::ps_15())),
                    bar(" 2.4.6.2. Zemědělské pozemky ", showing(views::ps_17())),
                    bar(" 2.4.6.3. Lesní pozemky      ", showing(views::ps_19())),
                }),
            }),
            popup("  2.5. Lesní porosty  ", "Vyhláškové tabulky a údaje týkající se porostů", {
                bar(" 2.5.1. Názvy a skupiny dřevin ", naz_drv),
                bar(" 2.5.2. Bonitní stupně ve vztahu AVB a RB ", showing(views::avb_rv())),
                bar(" 2.5.3. Náklady na zajištěnou kulturu ", obm_drv),
                greyed(" 2.5.4. Ceny lesních porostů do 1 ha  "),
                popup(" 2.5.5. Úpravy základních cen porostů  ", " Volba typu srážek/přirážek pro porosty", {
                    bar("2.5.5.1. Porost dle kategorizace lesů ", showing(views::ps1_25())),
                    bar("2.5.5.2. Porost dle kvalitativních znaků porostu", showing(views::ps2_25())),
                    bar("2.5.5.3. Porost dle vlivu polohy (podmínky přibližování)", showing(views::ps3_25())),
                }),
                bar(" 2.5.6. Hodnoty mýtní výtěže Au ", showing(views::au())),
                bar(" 2.5.7. Hodnoty sazeb zjednodušeného oceňování ", sazby),
            }),
            popup("  2.6. Nelesní porosty  ", "Vyhláškové tabulky a údaje týkající se nelesních porostů", {
                bar(" 2.6.1. Srovnávací bonity a součinitel", showing(views::ssb())),
                bar(" 2.6.2. Koeficienty vegetační pokryvnosti", showing(views::kpz())),
                bar(" 2.6.3. Koeficienty sadovnického významu  ", showing(views::ksv())),
                bar(" 2.6.4. Koeficienty typu zeleně  ", showing(views::kz())),
                bar(" 2.6.5. Polohové koeficienty ", showing(views::k5())),
                bar(" 2.6.6. Typy lázeňských míst ", showing(views::lazenska_mista())),
                popup(" 2.6.7. Ceny nelesních porostů  ", "Vyhláškové tabulky ", {
                    bar("2.5.4.1. Jehličnaté porosty ", showing(views::v178_26(views::Stands::Coniferous))),
                    bar("2.5.4.2. Listnaté porosty", showing(views::v178_26(views::Stands::Broadleaved))),
                }),
            }),
            separator(),
            popup("  2.7. Výnosové hodnoty skupin dřevin  ", "Základní výnosové ceny v Kč na 1ha",
                  groupBars("2.7", " 2.7.E.  Průměrná HOL, BZL", showYieldPrices)),
            separator(),
            popup("  2.C. Ceníky surového dříví  ", "Ceny sortimentů Kč/m3 b.k.",
                  groupBars("2.C", " 2.C.E.  Všechny skupiny dřevin ", editPrices)),
            popup("  2.S. Podíly sortimentů  ", "Uživatelské sazby sortimentů", {
                bar(" 2.S.1.  Sortimentační skupina dřevin SM ", shares(1)),
                bar(" 2.S.2.  Sortimentační skupina dřevin BO ", shares(2)),
                bar(" 2.S.3.  Sortimentační skupina dřevin DB ", shares(3)),
                bar(" 2.S.4.  Sortimentační skupina dřevin BK ", shares(4)),
            }),
            bar("  2.U. Uživatelské názvy sortimentů ", editAssortmentNames),
            bar("  2.P. Polynomy růstových tabulek ", showGrowthTables),
            separator(),
            bar("  2.Z. Sazby zjednodušené sortimentace ", editRates),
        }},
        {" Převody dat ", 'P', "Systém práce se zdrojovými soubory taxačních veličin v různém typu uložení", {
            popup("3.1. Import dat (XML, ISLH, LHP) ",
                  "Import dat ze souborů různého typu uložení taxačních veličin", {
                popup("3.1.1. Ze souborů IS LH (Standard)", "Import dat ze souborů ISLH", {
                    bar("3.1.1.1. Porosty - PP.FST  ", pre_islh),
                    bar("3.1.1.2. Bezlesí - BZL.FST ", pre_bzlx),
                    bar("3.1.1.3. Jiné pozemky - JP.FST ", pre_jp),
                    popup("3.1.1.4. Sortimentace - PP.FST ", "Import dat ze souborů ISLH", {
                        bar("3.1.1.4.1. Dle porostní zásoby (PZ) ", standsIntoBlock(ImportVolume::GrowingStock)),
                        bar("3.1.1.4.2. Dle těženího etátu  (TE) ", standsIntoBlock(ImportVolume::FellingBudget)),
                        bar("3.1.1.4.3. Dle těžby obnovní   (TO) ", standsIntoBlock(ImportVolume::RegenerationFelling)),
                        bar("3.1.1.4.4. Dle těžby výchovné  (TV) ", standsIntoBlock(ImportVolume::Thinning)),
                    }),
                }),
                bar("3.1.2. Ze souborů XML (výměnný formát) do IS LH", xml_ishl),
            }),
            popup("3.2. Export dat (EXCEL)  ", " Převody oceňovacích dat a výsledků do EXCELu", {
                bar(" 3.2.1. Použití definovaného přenosu do \"EXCELu\" ", exportSpreadsheet),
                separator(),
                bar(" 3.2.2. Definování vlastního přenosu do \"EXCELu\" ", e_def),
            }),
            separator(),
            bar("3.3. Slučování souborů dat  ", mergeDataSets),
            bar("3.4. Import vlastníků, katastrů, HS a Quick ", restoreRegisters),
            separator(),
            bar("3.5. Export dat pro MS-DOS", exportForMsDos),
            bar("3.6. Export neles. pozemků pro neles. porosty", copy_nlp),
            separator(),
            bar("3.7. Import dat LHP ze souborů *.XLS od LČR ", pre_lcr),
        }},
        {" Výpočty ", 'V', "Vlastní oceňování včetně tiskových výstupů", {
            popup("4.1. Věcné oceňování ",
                  " Datová oblast pro oceňování dle věkových hodnotových faktorů (VHF)", {
                bar(" 4.1.1. Cena zjištěná dle cenového předpisu ", editCase),
                popup(" 4.1.2. Založení oceňovacího případu ", " Standardní / do jednoho hektaru", {
                    bar(" 4.1.2.1. Standardní oceňování", [](Workspace& w) { new_fil(w, ownData); }),
                    bar(" 4.1.2.2. Oceňování nelesního porostu ",
                        [](Workspace& w) { new_fil(w, nonForestStands); }),
                    bar(" 4.1.2.3. Oceňování zjednodušeným způsobem ",
                        [](Workspace& w) { new_fil(w, simplifiedData); }),
                }),
                popup(" 4.1.3. Tiskové výstupy", " Tiskové výstupy - základní přílohy posudku", {
                    bar(" 4.1.3.1. Příloha \"Tisk pozemků\" ", annex(Annex::Land)),
                    bar(" 4.1.3.2. Příloha \"Tisk porostů\" ", annex(Annex::Stands)),
                    bar(" 4.1.3.3. Příloha \"Tisk celkem (+ věcné břemeno)\"", annex(Annex::Total)),
                    bar(" 4.1.3.4. Příloha \"Tisk porostů zjednodušeným způsobem\"", annex(Annex::SimplifiedStands)),
                }),
                bar(" 4.1.4. Odstranění oceňovacího případu", deleteDataSets),
                popup(" 4.1.5. Rychlá editace (\"Quick\" data)  ", " Rychlá editace taxačních údajů", {
                    bar(" 4.1.5.1. Použití definovaného formuláře \"QUICK\" ", quickEdit),
                    separator(),
                    bar(" 4.1.5.2. Definování vlastního formuláře \"QUICK\"  ", q_def),
                    bar(" 4.1.5.3. Vložení konstanty do všech záznamů ", q_kon),
                }),
                bar(" 4.1.6. Kontrola výměr parcel / porostů (pouze lesní pozemky)", checkAreas),
                bar(" 4.1.7. Konverze souborů oceněných ČSH do VHF", new_filkr),
                popup(" 4.1.8. Přepočet pro zjednodušený způsob ocenění",
                      "Nastavení typu přepočtu oceňovacího případu", {
                    bar("4.1.8.1. Přepočet věku k počátku LHP a výpočet",
                        [](Workspace& w) { recomputeSimplified(w, AgeMode::FromPlan); }),
                    bar("4.1.8.2. Výpočet se zadaným věkem (z oprav a změn)",
                        [](Workspace& w) { recomputeSimplified(w, AgeMode::Entered); }),
                }),
            }),
            popup("4.2. Výnosové oceňování ", " Datová oblast pro oceňování lesa výnosovou metodou", {
                bar(" 4.2.1. Ocenění porostu metodou ČSH (obmýtí)", editYield),
                greyed(" 4.2.2. Ocenění porostu metodou ČSH (časové okno)"),
                bar(" 4.2.3. Založení oceňovacího případu ", new_filv),
                popup(" 4.2.4. Tiskové výstupy výnosového ocenění porostu",
                      " Tiskové výstupy - základní přílohy posudku", {
                    bar(" 4.2.4.1. Příloha \"Tisk pozemků\" ", annex(Annex::YieldLand)),
                    bar(" 4.2.4.2. Příloha \"Tisk porostů\"  ", annex(Annex::YieldStands)),
                    bar(" 4.2.4.3. Příloha \"Tisk celkem (+ věcné břemeno)\"", annex(Annex::YieldTotal)),
                }),
                bar(" 4.2.5. Odstranění oceňovacího případu", deleteYieldDataSets),
                bar(" 4.2.6. Konverze souborů oceněných VHF do ČSH", new_filk),
            }),
            separator(),
            popup("4.S. Sortimentace surového dříví dle d1,3 ", " Datová oblast pro výpočet sortimentace", {
                bar(" 4.S.1. Výpočet sortimentačního bloku", editBlock),
                bar(" 4.S.2. Založení sortimentačního bloku ", new_fils),
                popup(" 4.S.3. Tiskové výstupy sortimentačního bloku", "Způsob přepočtu sortimentace", {
                    bar("4.S.3.1. Tisk dle prostorového rozdělení lesa", print_srt),
                    bar("4.S.3.2. Tisk dle sumarizace dřevin", print_drv),
                }),
                bar(" 4.S.4. Odstranění sortimentačního bloku", deleteBlocks),
                popup(" 4.S.5. Načtení dat z oceňování pro sortimentaci ",
                      "Import dat ze souborů oceňování", {
                    bar("4.S.5.1. Dle porostní zásoby (PZ) ", blockImport(ImportVolume::GrowingStock)),
                    bar("4.S.5.2. Dle těžebního etátu (TE) ", blockImport(ImportVolume::FellingBudget)),
                    bar("4.S.5.3. Dle těžby obnovní   (TO) ", blockImport(ImportVolume::RegenerationFelling)),
                    bar("4.S.5.4. Dle těžby výchovné  (TV) ", blockImport(ImportVolume::Thinning)),
                    bar("4.S.5.5. Dle růstových tabulek (RT) ", blockImport(ImportVolume::GrowthTables)),
                }),
                popup(" 4.S.6. Globální přepočet sortimentačního bloku ", "Způsob přepočtu sortimentace", {
                    bar("4.S.6.1. Přepočet dle růstových tabulek (m2)", recomputeBlock),
                    bar("4.S.6.2. Přepočet dle zadané hmoty (m3)", recomputeBlock),
                }),
            }),
            popup("4.Z. Zjednodušená sortimentace dle věku  ", " Datová oblast pro výpočet sortimentace", {
                direct(" 5.Z.1. Z objemu porostní zásoby (PZ)", splitting(SplitVolume::Stock)),
                direct(" 5.Z.2. Z objemu těžby obnovní (TO)", splitting(SplitVolume::Regeneration)),
                direct(" 5.Z.3. Z objemu těžby výchovné (TV)", splitting(SplitVolume::Thinning)),
                direct(" 5.Z.4. Z objemu těžebního etátu (TV+TO) ", splitting(SplitVolume::Fellings)),
                direct(" 5.Z.5. Z objemu růstových tabulek (RT)", splitting(SplitVolume::GrowthTables)),
            }),
            direct("4.K. Kalkulátor dle Sebuna (WinXP-32Bit)", kalkul),
        }},
        {" Servis", 'S', "Pomocné výpočty, přepočty a servisní funkce", {
            popup("5.1. Změna počátku LHP a přepočet ", "Nastavení typu přepočtu oceňovacího případu", {
                bar("5.1.1. Přepočet věku k počátku LHP a výpočet",
                    [](Workspace& w) { recomputeDataSet(w, AgeMode::FromPlan); }),
                bar("5.1.2. Výpočet se zadaným věkem (z oprav a změn)",
                    [](Workspace& w) { recomputeDataSet(w, AgeMode::Entered); }),
            }),
            popup("5.2. Změna vlastníka - IČ a LHP/LHC ", "Změna identifikace (vlastník/uživatel) ", {
                bar("5.2.1. Změna u souboru VHF ", changeOwnerAndPlanName),
                bar("5.2.2. Změna u souboru ČSH ", changeYieldOwner),
                bar("5.2.3. Změna u souboru SORTIMENTACE ", [](Workspace& w) {
                    // Two lambdas, two moments: the outer one is the command, and the inner one is
                    // passed on for changeOwnerAndPlanNameIn to call. It gets the function fils
                    // and not a result worked out beforehand, and the workspace comes in as a
                    // parameter, so nothing is captured. This is what points the shared change of
                    // owner and plan name at the sortimentation.
                    changeOwnerAndPlanNameIn(w, [](const Workspace& each) { return fils(each); });
                }),
            }),
            bar("5.3. Konverze indexů z nižších verzí ", rebuildIndex),
            bar("5.4. Konverze formátu XML na TXT mod (CR+LF) ", startLineBreakAddon),
            greyed("5.5. Konverze výpočtu ČSH dle modelu "),
            separator(),
            popup("5.6. Zadání podmínek výběrů z dat souborů", "Výběrová kriteria ", {
                bar("5.6.1. Vytvoření nových kriterií", newCriteria),
                bar("5.6.2. Použití již vytvořených kriterií ", savedCriteria),
            }),
            bar("5.7. Zadání náhledu tisku", [](Workspace& workspace) { multfile(workspace); }),
            separator(),
            popup("5.8. Charakteristiky lesního majetku  ", "Činnost s charakteristikami lesního majetku", {
                bar("5.8.1. Výpočet charakteristiky", computeCharacteristics),
                bar("5.8.2. Prohlížení charakteristiky ", [](Workspace& workspace) { multfile(workspace, "*.chr"); }),
                bar("5.8.3. Tisk charakteristik Wordem ", printCharacteristics),
                bar("5.8.4. Grafické zobrazení charakteristiky ", showCharacteristicsChart),
            }),
            popup("5.9. Charakteristiky ve výčtech ", " Výčty HS, SLT a KÚ", {
                bar(" 5.9.1. Výčet HS  v souboru  ", [](Workspace& workspace) { showAreaList(workspace, vyc_hs); }),
                bar(" 5.9.2. Výčet SLT v souboru ", [](Workspace& workspace) { showAreaList(workspace, vyc_sl); }),
                bar(" 5.9.3. Výčet KÚ  v souboru ", [](Workspace& workspace) { showAreaList(workspace, vycet_ka); }),
            }),
            separator(),
            popup("5.O. Externí MS OFFICE", "MS OFFICE", {
                bar("5.O.1. MS Excel", openWorksheet),
                bar("5.O.2. MS Word ", openDocument),
            }),
            bar("5.G. Externí grafika", jpg),
            separator(),
            bar("5.C. Založení nového ceníku surového dříví ", new_fil_srt),
            bar("5.S. Založení nových podílů sortimentů", new_fil_pod),
            separator(),
            greyed("5.D. Download z webu do TXT"),
        }},
        {" Manuál (F1) ", 'H', " Nápověda aplikace ORVELA ", {
            bar("6.1. Zobrazení nápovědy aplikace ORVELA", hlp),
        }},
        {" Konec aplikace ", 'K'},
    };
}
// clang-format on

} // namespace orvela
