#pragma once

#include "platform/tables/table.h"

// The user chooses which records an import keeps, or which ones receive a constant.

namespace orvela {

class Workspace;

enum class SelectionMode {
    None,
    All,
    ByHand,
    Parts,        ///< compartments, stands or stand groups
    Compartments, ///< intervals of them
    Ages,
};

/// Asks how the records of an import are to be chosen.
SelectionMode sep();

/// The same for a sortimentation block, which may also keep an interval of ages.
SelectionMode sepsrt();

/// Sets `ind` of the records from `firstRow` on, in one save: "*" drops a record, a blank keeps it. Earlier
/// records are neither shown nor marked. "Zpět" in a dialog, or an empty list of parts, changes nothing.
void sep_imp(Workspace& workspace, Table& table, SelectionMode mode, int firstRow);

/// Asks how the records of a constant fill are to be chosen.
SelectionMode sepv();

/// The rows that receive the constant; none after "Zpět". Records marked deleted are never among them.
Rows sep_ins(Workspace& workspace, Table& table, SelectionMode mode);

} // namespace orvela
