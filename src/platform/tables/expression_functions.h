#pragma once

#include "platform/tables/expression.h"

namespace orvela {

/// A part of an expression, ready to be evaluated.
using Operand = Expression::Name;

/// An operator or a function applied to its operands. Nothing when there is none of that name for operands of
/// these types. Names are in lower case; that of a function may be cut to four letters, as in "allt".
std::optional<Operand> applied(const QString& name, std::vector<Operand> operands);

} // namespace orvela
