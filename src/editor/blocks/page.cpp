/*
 * Connects the boxes of an editor page to the current record and arranges the page's blocks.
 * Inputs pass an edit to the record together with a rule, while shown figures, texts and
 * conditions are lambdas that look the record up when they run. They hold references to the open
 * editor's state, which must outlive the form.
 */
#include "editor/blocks/page.h"

#include "platform/forms/look.h"

#include <QBoxLayout>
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

Box& Page::inputOf(Binding binding, const Rule& rule) const
{
    auto& current = open.current;
    // An input is locked while there is no record or a deleted one. The rule is captured by value
    // because the check runs after this call has returned.
    return form.box(std::move(binding))
        .readOnlyWhen([&current] { return !current.isEditable(); })
        .check([&current, rule] { return current.apply(rule); });
}

Box& Page::offer(Box& box, PickKeys keys, const Pick& pick, const Rule& rule) const
{
    const auto picker = [&open = open, &box, pick, rule] {
        // A pick that returns false ends here: no rule is applied and nothing is announced.
        if (!pick(open, box, *open.current.record))
            return false;
        open.current.apply(rule).announce();
        return true;
    };
    // A value other than F2 and Menu passes both tests and gets both ways in.
    if (keys != PickKeys::F2)
        box.onMenu(picker);
    if (keys != PickKeys::Menu)
        box.onF2(picker);
    return box;
}

Box& Page::shown(const QString& name, std::function<double(const Record&)> number, int decimals) const
{
    // The reference follows the record as it changes; without a record there is no number, rather
    // than a 0.
    const auto value = [&record = open.current.record, number = std::move(number)] {
        return record ? std::optional(number(*record)) : std::nullopt;
    };
    return form.box(shownNumber(value, resultWidth, decimals)).named(name);
}

Box& Page::shownText(const QString& name, std::function<QString(const Record&)> text, int length) const
{
    const auto value = [&record = open.current.record, text = std::move(text)] {
        return record ? text(*record) : QString();
    };
    // Qualified, since the member of the same name hides the free function.
    return form.box(orvela::shownText(value, length)).named(name);
}

void Page::showWhen(const Items& items, const std::function<bool(const Record&)>& condition) const
{
    for (const Item& item : items) {
        QWidget& widget = *widgetOf(item);
        QSizePolicy policy = widget.sizePolicy();
        // A hidden widget keeps its place, so the page does not shift when the condition changes.
        policy.setRetainSizeWhenHidden(true);
        widget.setSizePolicy(policy);
        form.visibleWhen(widget,
                         [&record = open.current.record, condition] { return record && condition(*record); });
    }
}

Items inputRow(const QString& caption, Box& box, const QString& unit)
{
    return {caption, box.wide(inputWidth), hint(unit)};
}

Items resultRow(const QString& caption, Box& box, const QString& unit)
{
    return {caption, box.wide(resultWidth), hint(unit)};
}

Items greyed(Items row)
{
    for (const Item& item : row) {
        if (QWidget* widget = widgetOf(item))
            widget->setEnabled(false);
    }
    return row;
}

QWidget& inputsBlock(const Item& rows)
{
    return framed("Výpočetní veličiny", down({rows, stretch}));
}

QWidget& resultsBlock(ItemRows rows, Box& total)
{
    total.named("total")
        .emphasised()
        .wide(resultWidth + 1)
        .setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A third of the text height is added above and below: at 21 pixels, 7 each, which makes 35.
    total.setTextMargins(0, total.fontMetrics().height() / 3, 0, total.fontMetrics().height() / 3);
    rows.push_back({heading("CELKOVÁ CENA:"), total, heading("Kč")});

    auto& grid = static_cast<QGridLayout&>(aligned(rows));
    grid.setColumnStretch(0, 1); // the figures stand at the right edge
    grid.setColumnStretch(2, 0);
    QWidget& block = framed("VÝPOČET", down({grid, stretch}));
    return block;
}

Item arranged(const Blocks& blocks)
{
    auto& inputs = static_cast<QBoxLayout&>(down({blocks.inputs, blocks.slots}));
    // The indexes follow the order of the lists above. Inputs and results share the width 3 to 2,
    // and spare height goes to the body.
    inputs.setStretch(0, 1);
    auto& body = static_cast<QBoxLayout&>(across({inputs, blocks.results}));
    body.setStretch(0, 3);
    body.setStretch(1, 2);
    auto& page = static_cast<QBoxLayout&>(down({blocks.identification, body}));
    page.setStretch(1, 1);
    return page;
}

} // namespace orvela
