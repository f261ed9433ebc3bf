#pragma once

namespace orvela {

class Workspace;

/// Shows the constants of the valuation. From then on a non-forest stand on forest land takes the age
/// coefficient, which is saved with the settings.
void kofkonst(Workspace& workspace);

} // namespace orvela
