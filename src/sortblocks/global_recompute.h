#pragma once

namespace orvela {

class Workspace;

/// Menu 4.S.6: makes the share table and price list chosen active for the rest of the run, without saving
/// them, and sortiments every record of the picked block anew.
void recomputeBlock(Workspace& workspace);

} // namespace orvela
