#pragma once

#include "sortblocks/open_block.h"

namespace orvela {

class Cursor;

/// Writes the records that `listed` shows and that are not marked deleted, in its order, to `path`, with the
/// block's index and its plan beside it as "2" + the file's name. Refuses the block's own file and a name
/// with a dot before its extension; a copy that can't be written leaves what was there.
void copyBlock(const OpenBlock& block, const Cursor& listed, const QString& path);

/// "Kopie dat": asks for the name of the copy and writes it; a failure is shown and the editor goes on.
void copyBlockAs(const OpenBlock& block, const Cursor& listed);

} // namespace orvela
