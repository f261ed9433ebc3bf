#pragma once

namespace orvela {

class Workspace;

/// Shows the species with their abbreviations and codes, one group at a time.
void naz_drv(Workspace& workspace);

} // namespace orvela
