#pragma once

#include "cases/rows/page.h"

// The detail pages of the case editor.

namespace orvela {

/// Forest land with a stand valued by the age value factors.
Item Les(const Page& page);

/// A non-forest land item.
Item nelesni(const Page& page);

/// Non-forest land with the greenery on it.
Item hektar(const Page& page);

/// Forest land with a stand valued by the simplified rates.
Item jednodus(const Page& page);

} // namespace orvela
