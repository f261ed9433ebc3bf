/*
 * Chooses records in two steps: a menu gives a mode, and sep_imp or sep_ins turns that mode into a
 * filter and applies it. wantedRecords is the common middle, asking for details where the mode
 * needs them. sep_imp writes the result into the table as marks, while sep_ins returns the
 * matching rows and leaves the table alone. A missing filter means that the user went back, and an
 * empty one that all records are wanted.
 */
#include "datasets/selection/selection.h"

#include "datasets/selection/hand_selection.h"
#include "datasets/selection/interval_dialogs.h"
#include "platform/forms/choice.h"
#include "platform/forms/notices.h"
#include "platform/tables/order.h"
#include "platform/tables/record_layout.h"

#include <array>

namespace orvela {
namespace {

/// The captions are those of all records, by hand, parts, compartments and going back, in this order.
SelectionMode askMode(const QString& title, const std::vector<Choice>& choices)
{
    using enum SelectionMode;
    // The chosen caption's index picks the mode, so this order and that of the captions must
    // change together. The last index, 4, belongs to going back.
    constexpr std::array modes{All, ByHand, Parts, Compartments, None};
    return modes[choose(title, choices, std::ssize(modes) - 1)];
}

/// The records that the user wants; nothing after "Zpět".
std::optional<Filter> wantedRecords(const Table& table, SelectionMode mode,
                                    const std::function<Filter()>& byHand)
{
    switch (mode) {
    case SelectionMode::None:
    case SelectionMode::All:
        // None yields a filter that refuses all records, which is not the same as having no
        // filter.
        return [mode](Row) { return mode == SelectionMode::All; };
    case SelectionMode::ByHand:
        return byHand();
    case SelectionMode::Parts:
        return por_int(table);
    case SelectionMode::Compartments:
        return odd_int(table);
    case SelectionMode::Ages:
        return vek_int(table);
    }
    // The switch has no default, so a compiler can warn when a new mode is not handled.
    Q_UNREACHABLE();
}

} // namespace

SelectionMode sep()
{
    return askMode("Výběr / separace záznamů importu", {{"Převeď \"VŠECHNY\" záznamy"},
                                                        {"Převeď \"VŠECHNY MIMO OZNAČENÝCH\""},
                                                        {"Převeď skupinu \"ODD[-POROST-[PS]]\" ..."},
                                                        {"Převeď oddělení \"Od - Do\" ..."},
                                                        {"Zpět bez převodu"}});
}

SelectionMode sepsrt()
{
    using enum SelectionMode;
    // Ages comes after None here, so going back is not the last entry and its index, 4, is given
    // by hand below.
    constexpr std::array modes{All, ByHand, Parts, Compartments, None, Ages};
    return modes[choose("Výběr / separace záznamů pro sortimentaci dříví",
                        {{"Převeď \"VŠECHNY\" záznamy"},
                         {"Převeď \"VŠECHNY MIMO OZNAČENÝCH\""},
                         {"Převeď skupinu \"ODD[-POROST-[PS]]\" ..."},
                         {"Převeď oddělení \"Od - Do\" ..."},
                         {"Zpět bez převodu"},
                         {"Převeď věk \"Od - Do\" ..."}},
                        4)];
}

void sep_imp(Workspace& workspace, Table& table, SelectionMode mode, int firstRow)
{
    const auto byHand = [&] { return unmarkedForImport(workspace, table, firstRow); };
    // Going back and an empty list of parts both end up as an empty filter, and the table is then
    // left as it is. Mode None does have a filter, which refuses everything, so it marks all
    // records from firstRow on.
    const Filter keeps = wantedRecords(table, mode, byHand).value_or(Filter());
    if (!keeps)
        return;
    const int ind = table.fieldIndex("ind");
    const StoredField& mark = table.layout().columns()[ind];
    // The field's bytes in a blank record show what unmarked looks like, so rows can be compared
    // without converting their text.
    const std::string_view unmarked = mark.in(table.blankRecord());
    table.rewrite([&] {
        for (int row = firstRow; row < table.count(); ++row) {
            // A refused record gets "*". A kept one that still has a mark is written blank, so an
            // earlier selection does not linger. Rows before firstRow are not touched.
            const bool kept = keeps(table[row]);
            // Most records are kept, and are unmarked already.
            if (!kept || mark.field.type != FieldType::Character || mark.in(table[row].bytes()) != unmarked)
                table.set(row, ind, QString(kept ? "" : "*"));
        }
    });
}

SelectionMode sepv()
{
    return askMode("Doplňování konstant do vybraných záznamů a přepočet",
                   {{"Doplň konstantu do \"VŠECH\" záznamů"},
                    {"Doplň konstantu do \"VYBRANÝCH\" záznamů"},
                    {"Doplň konstantu do \"ODD[-POROST-[PS]]\" ..."},
                    {"Dopň konstantu do oddělení \"Od - Do\" ..."},
                    {"Zpět bez doplňování"}});
}

Rows sep_ins(Workspace& workspace, Table& table, SelectionMode mode)
{
    const auto wanted = wantedRecords(table, mode, [&] { return unmarkedForFill(workspace, table); });
    // Going back gives no rows, the same result as mode None, so the caller has nothing to fill.
    if (!wanted)
        return {};
    // Created after the dialogs, so that the notice does not appear while the user is still
    // choosing. It is a named variable so that it lasts until the rows have been gathered.
    const auto busy = busyWith(Work::Reading, table.count());
    // An empty filter is passed on as it is and takes all records, as happens when no part was
    // typed.
    return orderedRows(table, {}, *wanted);
}

} // namespace orvela
