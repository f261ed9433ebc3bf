#pragma once

#include "datasets/registers/register.h"

namespace orvela {

/// The order in which the constant fill offers the fields.
inline const Tag constantOrder{"por_kon", "por_kon"};

/// `quick.def`: which fields the quick edit shows, carries and prints.
extern const Register quickDefinition;

Table readQuickDefinition(const Workspace& workspace);

/// Menu 4.1.5.2: the user edits the definition, which is then backed up.
void q_def(Workspace& workspace);

} // namespace orvela
