#pragma once

#include <functional>

namespace orvela {

/// Splits the range [0, count) into pieces of `size` (the last may be shorter) and calls `work(begin, end)`
/// for each, on several threads at once; returns when all pieces are done. Which thread works which piece,
/// and in which order, is not fixed, so `work` may change only what belongs to its own piece. When `work`
/// throws, the exception of the first piece that threw is thrown again here, once the others have ended;
/// the pieces after it may or may not have been worked.
void inPieces(int count, int size, const std::function<void(int begin, int end)>& work);

/// A pass whose work on each row is made on several threads and then kept on this one, in row order. The
/// rows [0, count) go in batches of `size` rows for each thread: `make(row, slot)` is called for the rows of
/// a batch in pieces of `size` (as `inPieces`), then `keep(row, slot)` for each of them in turn, here. The
/// slot is the row's place in its batch, below `size * threadCount()`, where `make` may leave what `keep`
/// takes. When `make` throws for a row, its exception is thrown in place of keeping that row, after the
/// rows before it were kept: so a pass fails at the same row, with the same cause, as one row after another.
void inPiecesKeptInOrder(int count, int size, const std::function<void(int row, int slot)>& make,
                         const std::function<void(int row, int slot)>& keep);

/// How many threads `inPieces` uses at most: one for each core that the process may run on, as the system
/// has it when the first pass asks.
int threadCount();

/// The cores that the calling thread may run on now: those of its affinity, not all of the machine's.
int usableCores();

} // namespace orvela
