#pragma once

namespace orvela {

/// Describes the polynomials of the growth tables, until a click, Esc or a change of window.
void polhelp();

} // namespace orvela
