#pragma once

#include "cases/rows/page.h"

// The detail pages of the yield editor.

namespace orvela {

/// Forest land with a stand valued by the yield model.
Item yieldForestPage(const Page& page);

/// A non-forest land item, priced by its own rule.
Item yieldLandPage(const Page& page);

} // namespace orvela
