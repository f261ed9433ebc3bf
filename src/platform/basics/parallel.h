#pragma once

#include <functional>

namespace orvela {

/// Splits the range [0, count) into pieces of `size` (the last may be shorter) and calls `work(begin, end)`
/// for each, on several threads at once; returns when all pieces are done. Which thread works which piece,
/// and in which order, is not fixed, so `work` may change only what belongs to its own piece. When `work`
/// throws, the exception of the first piece that threw is thrown again here, once the others have ended;
/// the pieces after it may or may not have been worked.
void inPieces(int count, int size, const std::function<void(int begin, int end)>& work);

/// How many threads `inPieces` uses at most: one for each core that the process may run on, as the system
/// has it when the first pass asks.
int threadCount();

/// The cores that the calling thread may run on now: those of its affinity, not all of the machine's.
int usableCores();

} // namespace orvela
