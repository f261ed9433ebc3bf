#pragma once

namespace orvela {

class Workspace;

/// The user's names of the assortments with their descriptions (2.U); then `sortim.txt`.
void editAssortmentNames(Workspace& workspace);

} // namespace orvela
