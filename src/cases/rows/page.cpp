/*
 * Holds what the detail pages share: opening a list from a box, and arranging boxes into rows,
 * blocks and a page. `offer` turns a pick into a key handler that changes the record, applies the
 * rule and may move on to the next box. The layout functions work from the inside out, with rows
 * gathered into cards and the cards put in place by `arranged`.
 */
#include "cases/rows/page.h"

#include "editor/cards.h"

#include <QGridLayout>
#include <QLabel>

namespace orvela {
namespace {

QWidget* widgetOf(const Item& item)
{
    const auto* widget = std::get_if<QWidget*>(&item.content);
    return widget ? *widget : nullptr;
}

} // namespace

Box& Page::offer(Box& box, PickKeys keys, const Pick& pick, const Rule& rule, AfterPick after) const
{
    // Naming `opened` and `form` in the capture keeps `this` out of it, so the handler doesn't
    // depend on the Page object. The pick and the rule are copied, while the box, the form and the
    // case must outlive the handler. It also needs a current record, which it dereferences
    // unchecked.
    const auto picker = [&opened = opened, &form = form, &box, pick, rule, after] {
        if (!pick(opened, box, *opened.current.record))
            return false;
        // The rule is applied and its verdict announced after every successful pick. Only the move
        // to the next box depends on `after`, and it is skipped when the announcement gives false.
        // The handler still returns true then, because a choice was made.
        if (opened.current.apply(rule).announce() && after == AfterPick::MovesOn)
            form.moveOnChecked();
        return true;
    };
    // Each test excludes the one other key, so `Both` passes the two of them.
    if (keys != PickKeys::F2)
        box.onMenu(picker);
    if (keys != PickKeys::Menu)
        box.onF2(picker);
    return box;
}

Items inputRow(const QString& caption, Box& box, const QString& unit)
{
    return {caption, box.wide(inputWidth), hint(unit)};
}

Items resultRow(const QString& caption, Box& box, const QString& unit)
{
    return {caption, box.bare().wide(resultWidth), hint(unit)};
}

Items greyed(Items row)
{
    for (const Item& item : row) {
        if (QWidget* widget = widgetOf(item))
            widget->setEnabled(false);
    }
    return row;
}

QWidget& inputsBlock(const ItemRows& rows)
{
    return card("Výpočetní veličiny", weighted(down({airy(rows), stretch}), {1, 0}));
}

QWidget& resultsBlock(const std::vector<ItemRows>& groups, Box& total)
{
    ItemRows rows;
    for (const ItemRows& group : groups) {
        // Looking at the gathered rows, not at the group's position, avoids a line at the very top
        // when the first group is empty.
        if (!rows.empty())
            rows.push_back({divider()});
        rows.insert(rows.end(), group.begin(), group.end());
    }
    QGridLayout& grid = airy(rows, 1);
    grid.setColumnStretch(0, 1); // the figures stand at the right edge
    grid.setColumnStretch(2, 0);

    total.named("total").bare().wide(resultWidth);
    return card("VÝPOČET", weighted(down({grid, stretch, banner("CELKOVÁ CENA:", total, "Kč")}), {1, 0, 0}),
                Tint::Results);
}

Item arranged(const Blocks& blocks)
{
    // Spare height goes to the inputs, so the slots stay at the foot. Below the identification,
    // the typed part and the results share the width 5 to 3.
    QLayout& typed = weighted(down({blocks.inputs, blocks.slots}), {1, 0});
    QLayout& body = weighted(across({typed, blocks.results}), {5, 3});
    return weighted(down({blocks.identification, body}), {0, 1});
}

} // namespace orvela
