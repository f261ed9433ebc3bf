#pragma once

#include "cases/open_case.h"
#include "platform/forms/form.h"

namespace orvela {

/// Lets the user pick from a list beside the box, and puts the choice into the record; false if none was
/// made.
using Pick = std::function<bool(OpenCase& open, const Box& box, Record& record)>;

/// The keys that open a box's list. The right mouse button does what the menu key does.
enum class PickKeys { Menu, F2, Both };

/// The widths of boxes, in characters, that keep the columns of a page straight.
constexpr int inputWidth = 9;
constexpr int resultWidth = 13;

/// Makes the boxes of a detail page. Tab goes through them in the order in which they are made.
struct Page {
    Form& form;
    OpenCase& open;

    /// A box that runs the rule when it is left, and then has the record valued and written.
    template <class T>
    Box& input(T Record::*member, const Rule& rule = {}) const
    {
        return inputOf(bound(open.current.record, member), rule);
    }

    /// Gives a box its list. A pick runs the rule, and has the record valued and written, at once.
    Box& offer(Box& box, PickKeys keys, const Pick& pick, const Rule& rule = {}) const;

    template <class T>
    Box& shown(T Record::*member) const
    {
        return form.box(bound(open.current.record, member)).readOnly().grouped();
    }

    Box& shown(const QString& name, std::function<double(const Record&)> number, int decimals) const;
    Box& shownText(const QString& name, std::function<QString(const Record&)> text, int length) const;

    /// Hides the items, but keeps their room, unless there is a record of which the condition holds.
    void showWhen(const Items& items, const std::function<bool(const Record&)>& condition) const;

private:
    Box& inputOf(Binding binding, const Rule& rule) const;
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
