/*
 * Turns the typed rows of a dialog into filters over table records. Both filters bring
 * compartments into one form through compartmentKey, on the typed side once and on the record side
 * for each row tested. They hold copies of the conditions and of the field indexes, so they may
 * outlive the dialog's rows, but they fit only tables with the same fields in the same places.
 */
#include "datasets/selection/conditions.h"

#include "platform/files/czech.h"

#include <algorithm>

namespace orvela {
namespace {

/// Compares as compartments do; blank for a blank one.
std::string compartmentKey(QString compartment)
{
    // " 12", "12 " and "012" all give the key of "12". "12a" is no number and is compared as text.
    compartment.remove(' ');
    if (compartment.isEmpty())
        return {};
    bool isNumber = false;
    const uint number = compartment.toUInt(&isNumber);
    return czechSortKey(isNumber ? QString::number(number) : compartment);
}

} // namespace

Filter inParts(const TypedRows<ForestPart>& parts, const Table& table)
{
    struct Condition {
        std::string compartment;
        QString stand, group;
    };
    std::vector<Condition> conditions;
    for (const ForestPart& part : parts) {
        if (part.odd.trimmed().isEmpty())
            break;
        const QString stand = part.porost.trimmed();
        // A group without a stand is dropped. Blank parts stay empty strings, with which any text
        // starts, so compartment 12 alone takes all its stands, and 12 with stand "A" takes "A"
        // and "A1" but not "B".
        conditions.push_back({compartmentKey(part.odd), stand, stand.isEmpty() ? stand : part.ps.trimmed()});
    }
    if (conditions.empty())
        return {};

    return [conditions, x40 = table.fieldIndex("x40"), x41 = table.fieldIndex("x41"),
            y39 = table.fieldIndex("y39")](Row row) {
        const std::string compartment = compartmentKey(row.text(x40));
        return std::ranges::any_of(conditions, [&](const Condition& condition) {
            return compartment == condition.compartment &&
                   row.text(x41).trimmed().startsWith(condition.stand) &&
                   row.text(y39).trimmed().startsWith(condition.group);
        });
    };
}

Filter inIntervals(const TypedRows<CompartmentInterval>& intervals, const Table& table)
{
    std::vector<std::pair<std::string, std::string>> bounds;
    for (const CompartmentInterval& interval : intervals) {
        const std::string from = compartmentKey(interval.from);
        const std::string to = compartmentKey(interval.to);
        if (from.empty())
            break;
        // A row with only "from" filled becomes an interval of one compartment: 12 and blank give
        // 12 to 12. Both ends belong to the interval, and bounds in reverse order match nothing.
        bounds.emplace_back(from, to.empty() ? from : to);
    }
    return [bounds, x40 = table.fieldIndex("x40")](Row row) {
        const std::string compartment = compartmentKey(row.text(x40));
        return std::ranges::any_of(bounds, [&](const auto& each) {
            return each.first <= compartment && compartment <= each.second;
        });
    };
}

} // namespace orvela
