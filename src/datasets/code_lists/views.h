#pragma once

#include "datasets/code_lists/descriptions.h"

// The commands that show a code list in a table view. A missing table shows nothing.

namespace orvela {

class Workspace;

void showCodeList(Workspace& workspace, const CodeListView& view);

/// The prices of forest land, the one figure of the regulation that the user may change.
void v178_18(Workspace& workspace);

/// The costs of a plantation.
void obm_drv(Workspace& workspace);

/// The rates of the simplified valuation.
void sazby(Workspace& workspace);

/// The rows of one species group in the active yield model, under the prompt of the chosen bar.
void showYieldPrices(Workspace& workspace, int group, const QString& prompt);

/// The ages of a decade of a yield model, in seven characters.
QString _vt_(int decade);

/// The polynomials of the growth tables.
void showGrowthTables(Workspace& workspace);

} // namespace orvela
