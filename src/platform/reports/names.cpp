/*
 * Wraps fixed values and functions of a row as names that expressions can use, and a list of them
 * as a lookup.
 */
#include "platform/reports/names.h"

namespace orvela {

Expression::Names namesFrom(NameList list)
{
    return [list = std::move(list)](const QString& name) -> std::optional<Expression::Name> {
        // Keys not in lower case would never be found.
        const auto found = list.find(name.toLower());
        return found == list.end() ? std::nullopt : std::optional(found->second);
    };
}

Expression::Name constant(const Value& value)
{
    // In the order of the alternatives of a Value.
    constexpr FieldType types[] = {FieldType::Character, FieldType::Numeric, FieldType::Logical,
                                   FieldType::Date};
    // The empty list says that no field decides the value; a missing list would promise nothing.
    return {types[value.index()], [value](Row) { return value; }, std::vector<int>()};
}

Expression::Name computedText(std::function<QString(Row)> text, Sources sources)
{
    return {FieldType::Character, std::move(text), std::move(sources)};
}

Expression::Name computedNumber(std::function<double(Row)> number, Sources sources)
{
    return {FieldType::Numeric, std::move(number), std::move(sources)};
}

Expression::Name computedFlag(std::function<bool(Row)> flag, Sources sources)
{
    return {FieldType::Logical, std::move(flag), std::move(sources)};
}

} // namespace orvela
