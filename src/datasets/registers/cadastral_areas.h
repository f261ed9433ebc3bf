#pragma once

namespace orvela {

class Workspace;

/// Menu 2.3: the register of cadastral areas, which is filled from the national list.
void katastr(const Workspace& workspace);

} // namespace orvela
