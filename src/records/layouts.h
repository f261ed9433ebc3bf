#pragma once

#include "platform/tables/structure.h"

namespace orvela {

/// The fields and the orders of a record file.
struct Layout {
    Fields fields;
    Tags tags;
};

/// The layout of valuation records. The delivered template of this name is made from it and never read
/// back, so that a missing or damaged template can't cost a data set any of its fields.
const Layout& orvela_def();

/// The layout of sortimentation blocks, from which their template is made in the same way.
const Layout& orvela_srt();

} // namespace orvela
