/*
 * Describes how code lists are shown: each function returns a list with its title, its columns
 * and, for the rates of non-forest stands, a row filter. Nothing is read here; the lambdas for
 * computed cells and for the filter run later, on the rows of whoever shows the view. Small
 * helpers build the column sets that several lists share, above all the run of site classes.
 */
#include "datasets/code_lists/descriptions.h"

#include "engine/species_groups.h"

namespace orvela {
namespace {

/// A figure that the regulation prints in some rows only.
Column figure(const QString& field, const QString& heading)
{
    return {.field = field, .heading = heading, .blankWhenZero = true};
}

// Shared by the deductions from forest land and those from forest stands, which are laid out
// alike.
Columns categoryColumns()
{
    return {{"kod", "Kód"}, {"txt", "Kategorie lesů"}, figure("proc", "V % do:"), {"kod_vls", "Kód VLS"}};
}

// The three coefficient lists that use this differ only in the name and heading of the middle
// column.
Columns coefficientColumns(const QString& field, const QString& heading)
{
    return {{"cp", "Položka"}, {field, heading}, {"txt", "Charakteristika"}};
}

} // namespace

// Takes the columns by value and adds to their end, so those given come first and anything that
// belongs after the classes must be appended to the result. With the prefix "%Bs" the third class
// is the field `b3` under the heading "%Bs3".
Columns withSiteClasses(Columns columns, const QString& headingPrefix)
{
    for (int siteClass = 1; siteClass <= siteClassCount; ++siteClass) {
        const QString digit = QString::number(siteClass);
        columns.push_back(figure("b" + digit, headingPrefix + digit));
    }
    return columns;
}

namespace views {

CodeListView dr_poz()
{
    return {lists::dr_poz,
            "Druh pozemku",
            {{"dr_p", "Kód druhu pozemku"}, {"dr_poz", "DRUH POZEMKU"}, {"kof", "Koeficient"}}};
}

CodeListView bpej540()
{
    return {lists::bpej540, "Ceny pozemků dle BPEJ (ESC)", {{"b", "Kód BPEJ"}, {"sazba", "Sazba Kč/m2"}}};
}

CodeListView st_poz()
{
    // The cell is computed: a `dr_p` of A shows as "A)". The explicit QString matters where
    // QStringBuilder is on, since `+` would then return an expression that refers to a temporary.
    // Having no field of its own, the column states its width.
    const auto letter = [](Row row) { return QString(row.text("dr_p") + ')'); };
    return {lists::st_poz,
            "Ceny stavebních pozemků (m2) (ESC)",
            {{.heading = "Kód", .value = letter, .width = 4}, {"dr_poz", "ZCSP"}, {"sazba", "Sazba Kč"}}};
}

CodeListView ost_poz()
{
    return {lists::ost_poz,
            "Ceny jiných pozemků (m2) (ESC)",
            {{"kod_ost", "Kód"}, {"txt", "Jiné pozemky "}, {"sazba", "Sazba Kč na m2"}}};
}

CodeListView ps_15()
{
    // Deductions and surcharges stand in separate columns, and the blanked zeros show which of
    // them a row has.
    return {lists::ps_15,
            "Úprava základních cen stavebních pozemků (ESC)",
            {{"kod", "Kód"},
             {"txt", "Důvod úpravy ceny stavebního pozemku"},
             figure("proc_s", "-%"),
             figure("proc_p", " +%")}};
}

CodeListView ps_17()
{
    return {lists::ps_17,
            "Úprava základních cen zemědělských pozemků (ESC)",
            {{"kod", "Kód"},
             {"txt", "Důvod úpravy ceny zemědělského pozemku"},
             figure("proc_s", "srážka v %"),
             figure("proc_p", " přirážka v %")}};
}

CodeListView ps_19()
{
    return {lists::ps_19, "Srážky z cen lesních pozemků podle kategorie lesů a vlivu vnějších faktorů (ESC)",
            categoryColumns()};
}

CodeListView avb_rv()
{
    Columns columns{{"skup", "SK"}, {"vek_od", "Od"}, {"vek_do", "Do"}};
    // Steps by 2 from 10 to 40 inclusive, which gives 16 columns, `v10` to `v40`.
    for (int avb = 10; avb <= 40; avb += 2)
        columns.push_back({"v" + QString::number(avb)});
    return {lists::avb_173,
            "Vztah mezi absolutní výškovou bonitou (AVB) a relativní bonitou (RB) (ESC - konec)", columns};
}

CodeListView ps1_25()
{
    return {lists::ps1_25, "Srážky z cen lesních porostů podle kategorie lesů a vlivu vnějších faktorů (ESC)",
            categoryColumns()};
}

CodeListView ps2_25()
{
    return {lists::ps2_25, "Srážky a přirážka cen lesních porostů podle kvalitativních znaků (ESC)",
            withSiteClasses(
                {{"kod", "Kód"}, {.field = "txt", .heading = "Kvalitativní znaky <->", .width = 25}}, "%Bs")};
}

CodeListView ps3_25()
{
    // Here `b1` to `b3` are not site classes, so they are headed one by one and not through
    // `withSiteClasses`.
    return {lists::ps3_25,
            "Srážky z cen lesních pozemků podle vlivu polohy (ESC)",
            {{"kod", "Kód"},
             {"txt", "Vliv polohy"},
             figure("b1", "% J"),
             figure("b2", "% LT"),
             figure("b3", "% LM")}};
}

CodeListView au()
{
    return {lists::au, "Hodnoty mýtní výtěže Au (ESC)", withSiteClasses({{"skup"}, {"obmyti"}}, "b")};
}

CodeListView saz37a()
{
    return {
        lists::saz37a, " Sazby zjednodušeného oceňování porostů, [Esc / Ctrl W] Konec, [F12] Tisk) ",
        withSiteClasses(
            {{"skup", "Číslo skupiny"}, {"vt", "Věková třída"}, {"drvn", "Dřeviny"}, {"vek", "Věk"}}, "b")};
}

CodeListView ssb()
{
    // The coefficient is pushed afterwards to stand to the right of the site classes.
    Columns columns = withSiteClasses({{"vskp", "Kód vyhlášky"}, {"skp", "Číslo skupiny"}}, "b");
    columns.push_back({"ssb", "Součinitel SB"});
    return {lists::ssb, "Srovnávací bonity a součinitel (ESC)", columns};
}

CodeListView kpz()
{
    return {lists::kpz,
            "Koeficienty vegetační pokryvnosti (ESC)",
            {{"cp", "Položka"}, {"interval", "OD - DO"}, {"kpdx", "Kvp"}}};
}

CodeListView ksv()
{
    return {lists::ksv, "Koeficienty sadovnického významu (ESC)", coefficientColumns("ksvx", "Ksv")};
}

CodeListView kz()
{
    return {lists::kz, "Koeficienty typu zeleně (ESC)", coefficientColumns("kzx", "Kz")};
}

CodeListView k5()
{
    return {lists::k5, "Polohové koeficienty  (ESC)", coefficientColumns("k5x", "K5")};
}

CodeListView lazenska_mista()
{
    // Without columns the list shows its fields under their own names.
    return {lists::lazenska_mista, "Typy lázeňských míst  (ESC)"};
}

// Both kinds of stand share one list; the flag `jeh` decides which rows belong to the view, and
// the title changes to match.
CodeListView v178_26(Stands stands)
{
    const bool coniferous = stands == Stands::Coniferous;
    // A row covers ten years, and only its number is stored: a `cis` of 5 gives 41 to 50, a `cis`
    // of 1 gives 1 to 10.
    const auto lastAge = [](Row row) { return row.number("cis") * 10; };
    const Columns ages{{.heading = "Věk od", .value = [=](Row row) { return lastAge(row) - 9; }, .width = 3},
                       {.heading = "do", .value = lastAge, .width = 3}};
    // The lambdas capture by value because they are kept in the returned view and outlive this
    // call.
    return {lists::p33,
            QString("Ceny nelesních porostů %1 v Kč/m2 podle SB (ESC-konec)")
                .arg(coniferous ? "JEHLIČNATÝCH" : "LISTNATÝCH"),
            withSiteClasses(ages, "SB 0"), [=](Row row) { return row.flag("jeh") == coniferous; }};
}

} // namespace views
} // namespace orvela
