#pragma once

#include "platform/tables/expression.h"

#include <map>

// How a caller hands its variables and looked-up values to a layout. A report looks names up and evaluates
// them on several threads at once, so a name changes nothing that they share: what it remembers from one
// record to the next, it keeps for each thread.

namespace orvela {

/// By name, in lower case.
using NameList = std::map<QString, Expression::Name>;

Expression::Names namesFrom(NameList list);

Expression::Name constant(const Value& value);

// `sources` are the fields whose bytes decide the value, where nothing else does.
using Sources = std::optional<std::vector<int>>;
Expression::Name computedText(std::function<QString(Row)> text, Sources sources = {});
Expression::Name computedNumber(std::function<double(Row)> number, Sources sources = {});
Expression::Name computedFlag(std::function<bool(Row)> flag, Sources sources = {});

} // namespace orvela
