#pragma once

#include <QString>

// The register of criteria `sql` in the code-list folder: the name of a subset (`ide`) and the criterion
// that cut it (the memo `sql`). Anyone may edit it, so a criterion taken from it is read like any other.

namespace orvela {

class Workspace;

/// The register browser: the criterion of the record shown when the user chooses "Vyber/Konec", empty
/// when none is shown. The criteria deleted meanwhile are removed for good.
QString sqlinp(const Workspace& workspace);

/// Appends a criterion under the name of the subset that it cut.
void recordCriterion(const Workspace& workspace, const QString& subset, const QString& criterion);

} // namespace orvela
