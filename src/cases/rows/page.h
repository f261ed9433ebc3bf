#pragma once

#include "cases/open_case.h"
#include "editor/page_of.h"
#include "stands/stand_rules.h"

namespace orvela {

/// Lets the user pick from a list beside the box, and puts the choice into the record; false if none was
/// made.
using Pick = std::function<bool(OpenCase& opened, const Box& box, Record& record)>;

/// The keys that open a box's list. The right mouse button does what the menu key does.
enum class PickKeys { Menu, F2, Both };

/// Makes the boxes of a detail page of valuation records.
struct Page : PageOf<Record> {
    Page(Form& form, OpenCase& opened) : PageOf<Record>{form, opened.current}, opened(opened) {}

    OpenCase& opened;

    /// Gives a box its list. A pick runs the rule, and has the record valued and written, at once.
    Box& offer(Box& box, PickKeys keys, const Pick& pick, const Rule& rule = {},
               AfterPick after = AfterPick::StaysInBox) const;
};

/// The cells of a row with its caption, box and unit, for `aligned`.
Items inputRow(const QString& caption, Box& box, const QString& unit = {});
Items resultRow(const QString& caption, Box& box, const QString& unit = {});

/// A row that belongs to another method of valuation.
Items greyed(Items row);

using ItemRows = std::vector<Items>;

QWidget& inputsBlock(const ItemRows& rows);

/// The block of results: groups of rows with a line between them, and the total at the foot.
QWidget& resultsBlock(const std::vector<ItemRows>& groups, Box& total);

/// The four blocks of a page, where the user expects them on every page.
struct Blocks {
    Item identification;
    Item inputs;
    Item slots;
    Item results;
};

Item arranged(const Blocks& blocks);

} // namespace orvela
