#pragma once

namespace orvela {

class Workspace;

/// Menu 2.2: the register of management sets.
void hs(const Workspace& workspace);

} // namespace orvela
