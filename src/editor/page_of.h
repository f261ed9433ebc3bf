#pragma once

#include "editor/working_record.h"
#include "platform/forms/form.h"

namespace orvela {

/// The widths of boxes, in characters, that keep the columns of a page straight.
constexpr int inputWidth = 9;
constexpr int resultWidth = 13;

/// Keeps the room of a widget that is hidden, so that the page doesn't jump.
void keepRoomWhenHidden(QWidget& widget);

/// Makes the boxes of a detail page over records of type R. Tab goes through them in the order in which they
/// are made.
template <class R>
struct PageOf {
    using Rule = typename WorkingRecord<R>::Rule;

    Form& form;
    WorkingRecord<R>& current;

    /// A box that runs the rule when it is left, and then has the record valued, unless it only stores, and
    /// written.
    template <class T>
    Box& input(T R::*member, const Rule& rule = {}, Leaving leaving = Leaving::Values) const
    {
        return inputOf(bound(current.record, member), rule, leaving);
    }

    template <class T>
    Box& shown(T R::*member) const
    {
        return form.box(bound(current.record, member)).readOnly().grouped();
    }

    Box& shown(const QString& name, std::function<double(const R&)> number, int decimals) const
    {
        const auto value = [&record = current.record, number = std::move(number)] {
            return record ? std::optional(number(*record)) : std::nullopt;
        };
        return form.box(shownNumber(value, resultWidth, decimals)).named(name);
    }

    Box& shownText(const QString& name, std::function<QString(const R&)> text, int length) const
    {
        const auto value = [&record = current.record, text = std::move(text)] {
            return record ? text(*record) : QString();
        };
        return form.box(orvela::shownText(value, length)).named(name);
    }

    /// Hides the items, but keeps their room, unless there is a record of which the condition holds.
    void showWhen(const Items& items, const std::function<bool(const R&)>& condition) const
    {
        for (const Item& item : items) {
            QWidget& widget = *std::get<QWidget*>(item.content);
            keepRoomWhenHidden(widget);
            form.visibleWhen(widget,
                             [&record = current.record, condition] { return record && condition(*record); });
        }
    }

protected:
    Box& inputOf(Binding binding, const Rule& rule, Leaving leaving = Leaving::Values) const
    {
        auto& working = current;
        return form.box(std::move(binding))
            .readOnlyWhen([&working] { return !working.isEditable(); })
            .check([&working, rule, leaving] { return working.apply(rule, leaving); });
    }
};

} // namespace orvela
