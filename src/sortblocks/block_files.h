#pragma once

#include "datasets/pickers.h"

#include <optional>

namespace orvela {

/// The picker of a block to delete, which lists own and imported blocks together; none only after "Zpět".
std::optional<DataSetFile> fil_delsrt(const Workspace& workspace);

/// Menu 4.S.2: asks for the name, the owner and the plan, then writes the block with its first record.
void new_fils(Workspace& workspace);

/// The target of an import into a block: a new one, still to be made by `new_filis`, or one that exists.
struct ImportTarget {
    DataSetFile file;
    bool existing = false;
};

/// The name dialog of an imported block, whose third button picks an existing one; none after "Zpět".
std::optional<ImportTarget> fil_imps(const Workspace& workspace);

/// Makes the imported block `file`, without records and with a blank header, after asking whether to
/// replace one of that name, and returns the owner chosen in the register; none when the user refused.
/// A block of that name stays as it is: the import replaces it when it writes.
std::optional<QString> new_filis(Workspace& workspace, const DataSetFile& file);

/// Menu 4.S.4: deletes one block after another, record file and index, until "Zpět". The header stays.
void deleteBlocks(Workspace& workspace);

} // namespace orvela
