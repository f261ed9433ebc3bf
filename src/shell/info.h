#pragma once

namespace orvela {

class Workspace;

/// The valuation decrees and when each was in force (0.1).
void showDecrees(Workspace& workspace);

/// The about box (0.4).
void about(Workspace& workspace);

} // namespace orvela
