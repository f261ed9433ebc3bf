#pragma once

#include "sortblocks/block_page.h"

// The cards of the block editor's detail page that take the inputs: the stand, the sortimentation's own
// inputs and the tables by which it reckons.

namespace orvela {

QWidget& blockIdentification(const BlockPage& page);
QWidget& blockInputs(const BlockPage& page);

/// The owner, and the tables by which the results were reckoned.
QWidget& blockModels(const BlockPage& page);

} // namespace orvela
