/*
 * Describes how grids show valuation records: which columns each listing has, how it is ordered
 * and filtered, and what the head of the list counts. The descriptions hold functions that refer
 * to the opened case and the editor, so both must outlive them. Column sets are shared between
 * listings, and the order of the listings follows the sort options. Names of land kinds are looked
 * up in the code list whenever a cell asks for them.
 */
#include "cases/case_lists.h"

#include "datasets/sort_options.h"
#include "stands/stand_boxes.h"

namespace orvela {
namespace {

Column species(const OpenCase& opened, const QString& heading)
{
    return speciesColumn(opened.regulation, heading);
}

Column landKind(OpenCase& opened)
{
    // Keeps a reference to the opened case and searches the code list at each call, so the name
    // follows the code in the row.
    const auto name = [&opened](Row row) { return landKindName(opened.lists, int(row.number("dr_p"))); };
    return {.heading = "Druh pozemku", .value = name, .width = 26};
}

Columns forestView(const OpenCase& opened)
{
    return {{"x40", "ODD"},
            {"x41", "POR"},
            {.field = "y39", .heading = "PS", .width = 6},
            {"x411", "ET"},
            species(opened, "DRV")};
}

Columns parcelView(const OpenCase& opened)
{
    return {
        {"parcela", "PARC"}, {"podlomeni", "POD"}, {"dil", "DÍL"}, species(opened, "DRV"), {"dr_p", "DP"}};
}

} // namespace

std::vector<Listing> caseListings(OpenCase& opened)
{
    const Column tree = species(opened, "Dřevina");
    const Columns general{{"x40", "ODD"}, {"x41", "Porost"}, {"y39", "Skupina"}, {"x411", "Etáž"},
                          tree,           {"s55", "Kód"},    {"veku", "Věk"}};
    const Columns parcels{
        {"parcela", "Parcela"}, {"podlomeni", "Podlomení"}, {"dil", "Díl"},     {"kn", "Kn"},
        {"x40", "Oddělení"},    {"x41", "Porost"},          {"y39", "Skupina"}, tree};
    const Columns cadastres{{"katastr", "Katastr"},
                            {"lv", "List vlastnictví"},
                            {"x40", "ODD"},
                            {"x41", "POR"},
                            {"y39", "PS"},
                            {"x411", "Etáž"},
                            tree};
    const Columns owners{{"ico", "Vlastník"}, {"katastr", "Katastr"}};
    const Columns landKinds{
        {"dr_p", "Kód"}, landKind(opened), {"parcela", "Parcela"}, {"podlomeni", "Podl."}, {"dil", "Díl"},
        {"x40", "ODD"},  {"x41", "POR"},   {"y39", "Skupina"},     {"x411", "Etáž"},       tree};
    // Caption and order come from the sort option, so a listing can't disagree with it. Without a
    // filter argument the listing gets an empty one.
    const auto by = [](const SortOption& option, const Columns& columns, Filter filter = {}) {
        return Listing{.caption = option.caption, .order = option.tag, .columns = columns, .filter = filter};
    };
    // Bound by position: sortOptions must have exactly nine entries, or this does not compile.
    // Entries that change places there would still compile and give a listing the wrong columns,
    // so the names here and the list returned below must follow.
    const auto& [porost, parcela, majet, s55, entered, ico, dr_p, tf, vek] = sortOptions;
    Listing byStands = by(porost, general);
    byStands.goesToFirstEntered = true;
    // Shares its columns with the listing by stands, but returns to the last record instead of
    // going to the first entered.
    Listing inOrderOfEntry = by(entered, general);
    inOrderOfEntry.returnsToLast = true;
    return {
        byStands,
        by(parcela, parcels),
        by(majet, cadastres),
        by(s55, general),
        inOrderOfEntry,
        by(ico, owners),
        by(dr_p, landKinds),
        by(tf, general, incompleteRecords(opened.set.table)),
        by(vek, general),
    };
}

std::vector<Columns> quickViews(const OpenCase& opened)
{
    // The positions must match the QuickView enum, where forestQuickView is 0 and parcelQuickView
    // is 1.
    return {forestView(opened), parcelView(opened)};
}

ListHead caseHead(const Editor& editor, const OpenCase& opened, bool showsPlan)
{
    // The counts are given as functions, not as numbers, so the head can ask again after records
    // are added or removed.
    return {.first = {"Celkem vět:", "recc", [&editor] { return double(editor.recc()); }},
            .second = {"Neúplných vět: ", "reccdel", [&opened] { return double(opened.current.count()); }},
            .showsPlan = showsPlan};
}

QString landKindName(OpenLists& codeLists, int dr_p)
{
    // Not by moving the list's cursor: this is asked while painting, and the pick list may be open.
    if (const Cursor* kinds = codeLists.find(lists::dr_poz)) {
        // Searches row by row through the table and leaves the cursor where it is. The first row
        // with the code decides; a list that can't be found gives an empty name, like an unknown
        // code.
        for (const int row : kinds->rows()) {
            if (kinds->table()[row].number("dr_p") == dr_p)
                return kinds->table()[row].text("dr_poz");
        }
    }
    return {};
}

} // namespace orvela
