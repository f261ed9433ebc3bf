/*
 * Opens the code lists and tables from the menu and checks what they show: title, number of rows
 * and a sample row for the plain lists, choice by group and an explanation for others. Two tests
 * go on to change something, a land price and the age coefficient, and check that it takes effect
 * in the regulation and is stored.
 */
#include "engine/forest.h"
#include "platform/tables/table.h"
#include "support/data_sets.h"
#include "support/program.h"

#include <QFile>

namespace orvela {
namespace {

using CodeLists = Program;

TEST_F(CodeLists, EveryBarShowsItsTable)
{
    // someRow is a whole row with its cells joined by "|", so a column added, dropped or formatted
    // differently makes the check fail. Blanks inside a cell count too, as in "  71-80".
    const struct {
        const char* bar;
        const char* title;
        int rows;
        const char* someRow;
    } views[] = {
        {"2.4.1", "Druh pozemku", 10, "10|lesní pozemek|1,000"},
        {"2.4.2", "Cena lesního pozemku", 180, "0C|hadcový BOR|1,98"},
        {"2.4.3", "BPEJ", 2199, "00100|14,62"},
        {"2.4.4", "stavebních pozemků (m2)", 22, "A)|Praha|2250,00"},
        {"2.4.5", "jiných pozemků", 13, "MAN|Sazba zadaná ručně|0,00"},
        {"2.4.6.1", "cen stavebních", 52, "1.2.1|Poloha v Praze|60|250"},
        {"2.4.6.2", "cen zemědělských", 42, "2.4|Přes 5 km|15|"},
        {"2.4.6.3", "pozemků podle kategorie", 20, "1.1|Pásmo ohrožení A|60|"},
        {"2.5.2", "AVB", 25, "DG|1|999|5|5|5|5|5|5|5|5|5|5|5|5|5|5|4|3"},
        {"2.5.3", "zajištěnou kulturu", 13, "Douglaska|24,01|25,57|27,02|27,90|28,65|28,65"},
        {"2.5.5.1", "porostů podle kategorie", 18, "1.5|Stupeň poškození IVa|-75|"},
        {"2.5.5.2", "kvalitativních znaků", 21,
         "5.1|Hniloba do výše 2 m|-11|-12|-13|-14|-15|-17|-19|-22|-26"},
        {"2.5.5.3", "vlivu polohy", 10, "13.4|Sklon přes 70 %|-26|-49|-57"},
        {"2.5.6", "mýtní výtěže", 34, "BR|80|9,77|7,49|4,98||||||"},
        {"2.5.7", "zjednodušeného", 54, "6|9|OLŠE, OSIKA, BŘÍZA|nad 160|10,50|8,70|6,70|5,00|3,20||||"},
        {"2.6.1", "Srovnávací bonity", 13, "11|10|1||2|3|4||5|6|7 8 9|0,70"},
        {"2.6.2", "pokryvnosti", 6, "2|81 - 90|0,90"},
        {"2.6.3", "sadovnického", 5, "1|1,00|Hustá stejnověká monokultura bez podrostu"},
        {"2.6.4", "typu zeleně", 9, "7|0,45|Výrobní a skladové areály"},
        {"2.6.5", "Polohové", 5, "5|0,85|Ostatní obce"},
        {"2.6.6", "lázeňských", 36, "1|Bechyně|B|Bechyně|601543"},
        {"2.6.7.1", "JEHLIČNATÝCH", 12, "21|30|19,25|17,05|14,80|12,95|10,10|10,05|10,00|9,95|9,90"},
        {"2.6.7.2", "LISTNATÝCH", 16, "1|10|14,00|14,00|14,00|13,95|13,95|13,95|13,90|13,90|13,90"},
        {"2.7.9", "BŘÍZA  - výnosové ceny", 9, "8|  71-80|58600|44900|29900||||||"},
        {"2.7.E", "Průměrná HOL", 17, "0| Holina|30000|27500|25000|22500|20000|17500|15000|12500|10000"},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.bar);
        menu(view.bar, [&](User& user) {
            user.sees(view.title);
            const QStringList rows = user.listed();
            EXPECT_EQ(rows.size(), view.rows);
            // The first ten rows go into the message, since contains alone would not tell what was
            // listed.
            EXPECT_TRUE(rows.contains(view.someRow)) << rows.mid(0, 10).join('\n').toStdString();
            user.press("Esc");
        });
    }
}

TEST_F(CodeLists, MissingTablesShowNothing)
{
    // A removal that failed would leave the table in place and the checks below without meaning,
    // hence the assertion.
    for (const char* name : {"CISEL/dr_poz.dbf", "CISEL/SLT_540.dbf", "CISEL/naz_drv.dbf", "CISEL/saz37a.dbf",
                             "SORTIM/polyrt.dbf", "VYNOS/MODELY/u_o_200_000.dbf"})
        ASSERT_TRUE(QFile::remove(folder.path(name)));
    for (const char* bar : {"2.4.1", "2.4.2", "2.5.1", "2.5.7", "2.P", "2.7.1"})
        menu(bar);
    // An empty setting is a second way for 2.7.1 to have nothing to show.
    workspace->settings.czmodel.clear();
    menu("2.7.1");
}

TEST_F(CodeLists, EditedLandPriceIsStoredAndUsedAtOnce)
{
    // Values a fresh record on each call and asks the workspace for its regulation anew, so the
    // second call sees the price as it stands after the edit.
    const auto unitPrice = [&] {
        Record record = forestRecord();
        record.p21_p21ch = "0G";
        zuvrank(record, workspace->regulation());
        return record.cena_pu;
    };
    EXPECT_EQ(unitPrice(), 3.14);
    menu("2.4.2", [](User& user) {
        user.sees("Cena lesního pozemku");
        // Esc drops the 9 typed over the first price; 7,5 is typed one row lower and stored by
        // Ctrl+W. The first row must therefore keep 1.98.
        user.type("9");
        user.press("Esc Down");
        user.type("7,5");
        user.press("Ctrl+W");
    });
    EXPECT_EQ(unitPrice(), 7.5);

    // Read from the file, because the unit price above only shows what the running program uses.
    const Table stored = Table::read(folder.path("CISEL/SLT_540.dbf"));
    EXPECT_EQ(std::pair(stored[0].number("cena_m2"), stored[1].number("cena_m2")), std::pair(1.98, 7.5));
}

TEST_F(CodeLists, SpeciesAreShownByGroup)
{
    menu("2.5.1", [](User& user) {
        user.sees("Názvy, zkratky a kódy dřevin");
        user.click("Modřín");
        EXPECT_THAT(user.listed("nazev"),
                    testing::ElementsAre("modřín opadavý (m. evropský)", "modříny ostatní"));
        // Row 1 is the second of the group. The detail fields follow the selection: MDX and 31,
        // run together.
        user.clickRow(1, "nazev");
        EXPECT_EQ(user.shown("zkratka") + user.shown("s55"), "MDX31");
        // Leaving the group puts the selection back on the first row of the full list, as SM
        // shows.
        user.click("Vše");
        EXPECT_EQ(user.listed("nazev").size(), 80);
        EXPECT_EQ(user.shown("zkratka"), "SM");
        user.click("Konec");
    });
}

TEST_F(CodeLists, GrowthTablesExplainThemselves)
{
    menu("2.P", [](User& user) {
        user.sees("Polynomy růstových tabulek");
        user.press("F3");
        user.sees("Užití polynomů");
        EXPECT_TRUE(user.reads("iv = (věk dřeviny / 5) - 3"));
        // The first Esc closes just the explanation: the list can still be read, and the second
        // Esc ends the command.
        user.press("Esc");
        EXPECT_TRUE(user.listed().first().startsWith("1|1|"));
        user.press("Esc");
    });
}

TEST_F(CodeLists, ConstantsSwitchOnTheAgeCoefficientForGood)
{
    EXPECT_FALSE(workspace->regulation().czak);
    menu("1.8", [](User& user) {
        user.sees("Konstanty a koeficienty");
        EXPECT_EQ(user.shown("czkp") + ' ' + user.shown("broadleafBark"), "0,005 0,86956");
        // Enter alone, with no field changed, is what switches czak on.
        user.press("Enter");
    });
    EXPECT_TRUE(workspace->regulation().czak);
    // The restart tells a stored setting from one that is merely held in memory.
    restart();
    EXPECT_TRUE(workspace->regulation().czak);
}

} // namespace
} // namespace orvela
