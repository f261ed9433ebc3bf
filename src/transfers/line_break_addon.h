#pragma once

namespace orvela {

class Workspace;

/// Menu 5.4: starts the add-on Tavrix from the program folder, in the source folder, without waiting.
void startLineBreakAddon(Workspace& workspace);

} // namespace orvela
