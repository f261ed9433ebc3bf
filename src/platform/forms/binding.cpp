/*
 * Builds the reading and storing functions through which a box reaches a variable, a table field
 * or a computed value. Those that capture a reference read the live value at each call and own
 * nothing. Leaving out the storing function marks a value as only shown.
 */
#include "platform/forms/binding.h"

namespace orvela {

Binding bound(QString& text, int length)
{
    return {{.type = FieldType::Character, .width = length},
            [&text] { return text; },
            [&text](const Value& value) { text = std::get<QString>(value); }};
}

Binding bound(int& number, int digits)
{
    // Numbers pass through the box as doubles, and storing cuts off the decimals: 2.9 becomes 2.
    return {{.type = FieldType::Numeric, .width = digits},
            [&number] { return static_cast<double>(number); },
            [&number](const Value& value) { number = static_cast<int>(std::get<double>(value)); }};
}

Binding bound(Cursor& cursor, const QString& field)
{
    const int index = cursor.table().fieldIndex(field);
    return {cursor.table().fields()[index],
            [&cursor, index]() -> std::optional<Value> {
                if (const auto row = cursor.current())
                    return row->value(index);
                return std::nullopt;
            },
            [&cursor, field](const Value& value) { cursor.set(field, value); }};
}

Binding shownText(std::function<QString()> text, int length)
{
    return {{.type = FieldType::Character, .width = length}, std::move(text)};
}

Binding shownNumber(std::function<std::optional<double>()> number, int width, int decimals)
{
    return {{.type = FieldType::Numeric, .width = width, .decimals = decimals}, std::move(number)};
}

Binding shownText(const QString& text, int length)
{
    // The lambda keeps its own copy, so the caller's string need not outlive the form.
    return shownText([text] { return text; }, length);
}

} // namespace orvela
