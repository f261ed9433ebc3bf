#pragma once

namespace orvela {

/// Once at the start, before the first long command: large blocks, such as the records of a whole table, go
/// back to the system when they are freed, so that one command's peak doesn't add to what the last one left.
void setUpMemory();

} // namespace orvela
