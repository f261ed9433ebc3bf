#pragma once

#include "editor/open_lists.h"
#include "editor/page_of.h"
#include "engine/regulation.h"
#include "platform/forms/column.h"

// The boxes of a stand that every editor shows alike, over the page of its record type (`Record`,
// `BlockRecord`); `stand_boxes.cpp` makes them for both types. The rules of the boxes are the editors' own,
// made of `stand_rules.h`.

namespace orvela {

class Workspace;

/// A box under its caption.
Item captioned(const QString& caption, const Item& box);

/// Two boxes in one row, as in "Věk LHP / věk aktuální".
Items pairRow(const QString& caption, Box& first, Box& second);

/// Where the boxes of the stand's place differ between editors.
struct StandPlace {
    int compartmentWidth = 6;
    int storeyWidth = 0; ///< 0: as wide as the field
    Leaving leaving = Leaving::Values;
};

/// The stand's place in the forest: compartment, stand, stand group and storey, each under its caption.
template <class R>
Items standBoxes(const PageOf<R>& page, const StandPlace& place = {});

/// Where the species row differs between editors.
struct SpeciesRow {
    int abbreviationLength = 3;
    bool paired = true; ///< the abbreviation stands after a "/", as in `pairRow`
};

/// The species box that the editor made with its rule, and the species' abbreviation after it. A click into
/// the box while there is no species puts "00" there.
template <class R>
Items speciesRow(const PageOf<R>& page, Box& species, const Regulation& regulation,
                 const SpeciesRow& look = {});

/// The list of the species beside the box, on the present code; false if none was picked. Without the
/// species list, nothing is picked.
bool pickSpeciesCode(OpenLists& lists, const Workspace& workspace, const Box& box, std::string& s55);

/// Empty for a code that is not in the list.
QString speciesAbbreviation(const Regulation& regulation, std::string_view s55);

/// The abbreviation of the row's species, for a grid.
Column speciesColumn(const Regulation& regulation, const QString& heading);

} // namespace orvela
