/*
 * Makes the boxes that describe a stand's place and species for any editor's page, together with
 * the species' pick list and grid column. The boxes are bound to record fields through the page,
 * while the abbreviation is always looked up from the code `s55` in the regulation and never
 * stored. `speciesAbbreviation` is the one lookup behind both the box and the column.
 */
#include "stands/stand_boxes.h"

#include "editor/pick_list.h"
#include "engine/block_record.h"
#include "engine/codes.h"
#include "records/code_lists.h"
#include "workspace/workspace.h"

#include <QLayout>

namespace orvela {

Item captioned(const QString& caption, const Item& box)
{
    QLayout& both = down({caption, box});
    both.setSpacing(1);
    return both;
}

Items pairRow(const QString& caption, Box& first, Box& second)
{
    // Three cells: the second box shares the last one with the slash, and the stretch takes up the
    // space left over.
    return {caption, first.wide(inputWidth), across({"/", second.wide(4), stretch})};
}

template <class R>
Items standBoxes(const PageOf<R>& page, const StandPlace& place)
{
    // The member's type is left open, so one lambda serves fields of different types. All four
    // boxes get the editor's `leaving`.
    const auto box = [&page, &place](auto R::*member) -> Box& {
        return page.input(member, {}, place.leaving);
    };
    // Made in the order in which Tab goes through them.
    Box& compartment = box(&R::x40).wide(place.compartmentWidth);
    Box& stand = box(&R::x41).wide(4);
    Box& group = box(&R::y39);
    Box& storey = box(&R::x411);
    if (place.storeyWidth > 0)
        storey.wide(place.storeyWidth);
    return {captioned("Oddělení", compartment), captioned("Porost", stand), captioned("Skupina", group),
            captioned("Etáž", storey)};
}

template <class R>
Items speciesRow(const PageOf<R>& page, Box& species, const Regulation& regulation, const SpeciesRow& look)
{
    // Holds the page's record by reference and tests it at each click, as there may be none by
    // then. A code made of blanks alone counts as missing and becomes "00"; any other code stays.
    species.onClick([&record = page.current.record] {
        if (record && withoutBlanksAround(record->s55).empty())
            record->s55 = "00";
    });
    // The regulation is captured by reference and has to outlive the page.
    const auto abbreviation = [&regulation](const R& r) { return speciesAbbreviation(regulation, r.s55); };
    Box& shown = page.shownText("zkratka", abbreviation, look.abbreviationLength);
    if (look.paired)
        return pairRow("Dřevina (kód / zkratka):", species, shown);
    return {"Dřevina (kód / zkratka):", species.wide(inputWidth), shown};
}

bool pickSpeciesCode(OpenLists& lists, const Workspace& workspace, const Box& box, std::string& s55)
{
    Cursor* rows = lists.find(lists::naz_drv);
    if (!rows)
        return false;
    // Moves to the present code before the list opens, so that the user starts from the species
    // already in the record.
    seekCode(*rows, "s55", QString::fromStdString(s55));
    PickList list{"Dřeviny",
                  {{"s55", "Kód"}, {"zkratka", "Zkratka"}, {"skup", "Skupina"}, {"nazev", "Název"}}};
    list.detail.columns = allColumns(rows->table());
    list.detail.window = workspace.brw();
    list.detail.enterCloses = true;
    const auto picked = pickBeside(box, *rows, list);
    // `s55` is written only after a pick; a list closed without one leaves the code as it was and
    // returns false.
    if (picked)
        s55 = picked->text("s55").toStdString();
    return picked.has_value();
}

QString speciesAbbreviation(const Regulation& regulation, std::string_view s55)
{
    return QString::fromStdString(regulation.abbreviationOf(s55).value_or(""));
}

Column speciesColumn(const Regulation& regulation, const QString& heading)
{
    // The column keeps a reference to the regulation, which must live as long as the grid. Each
    // row is looked up by its own `s55`.
    const auto abbreviation = [&regulation](Row row) {
        return Value(speciesAbbreviation(regulation, row.text("s55").toStdString()));
    };
    return {.heading = heading, .value = abbreviation, .width = 4};
}

// The record types that carry a stand.
template Items standBoxes(const PageOf<Record>&, const StandPlace&);
template Items speciesRow(const PageOf<Record>&, Box&, const Regulation&, const SpeciesRow&);
// `BlockRecord` needs its own pair of lines, since the template bodies can't be seen outside this
// file.
template Items standBoxes(const PageOf<BlockRecord>&, const StandPlace&);
template Items speciesRow(const PageOf<BlockRecord>&, Box&, const Regulation&, const SpeciesRow&);

} // namespace orvela
