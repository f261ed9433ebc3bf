#pragma once

#include "platform/tables/expression.h"

#include <map>

// How a caller hands its variables and looked-up values to a layout.

namespace orvela {

/// By name, in lower case.
using NameList = std::map<QString, Expression::Name>;

Expression::Names namesFrom(NameList list);

Expression::Name constant(const Value& value);

Expression::Name computedText(std::function<QString(Row)> text);
Expression::Name computedNumber(std::function<double(Row)> number);
Expression::Name computedFlag(std::function<bool(Row)> flag);

} // namespace orvela
