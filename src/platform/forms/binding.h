#pragma once

#include "platform/tables/cursor.h"
#include "platform/tables/records.h"

#include <type_traits>

namespace orvela {

/// Where a box reads and stores its value. What it refers to must outlive the form.
struct Binding {
    Field field;                               ///< the type and size; the name also names the box
    std::function<std::optional<Value>()> get; ///< nothing while there is no current record
    std::function<void(const Value&)> set;     ///< empty when the value is only shown
};

// To a variable.
Binding bound(QString& text, int length);
Binding bound(int& number, int digits);

/// To a field of the current record: storing writes the table.
Binding bound(Cursor& cursor, const QString& field);

/// To a member of the record being edited, with the size of the member's field.
template <class R, class T>
Binding bound(std::optional<R>& record, T R::*member)
{
    constexpr bool isText = std::is_same_v<T, std::string>;
    return {fieldFor(fieldOf(member)),
            [&record, member]() -> std::optional<Value> {
                if (!record)
                    return std::nullopt;
                if constexpr (isText)
                    return QString::fromStdString((*record).*member);
                else
                    return static_cast<double>((*record).*member);
            },
            [&record, member](const Value& value) {
                if constexpr (isText)
                    (*record).*member = std::get<QString>(value).toStdString();
                else
                    (*record).*member = static_cast<T>(std::get<double>(value));
            }};
}

// To a value that is computed at each refresh and only shown.
Binding shownText(std::function<QString()> text, int length);
Binding shownNumber(std::function<std::optional<double>()> number, int width, int decimals = 0);

/// To a text that never changes.
Binding shownText(const QString& text, int length);

} // namespace orvela
