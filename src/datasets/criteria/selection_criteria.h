#pragma once

// Cutting a subset out of a valuation data set, a yield data set or a sortimentation block by a criterion
// over its fields, built anew or taken from the register.

namespace orvela {

class Workspace;

/// Menu 5.6.1: the criterion is built in the builder.
void newCriteria(Workspace& workspace);

/// Menu 5.6.2: the criterion is taken from the register.
void savedCriteria(Workspace& workspace);

} // namespace orvela
