#pragma once

// The commands of the pad Nastavení that set folders, the font and the page length.

namespace orvela {

class Workspace;

/// The folders and the outside programs (1.1). The saved folders come into use only here, not at the start.
void setFolders(Workspace& workspace);

/// The font of table views (1.2).
void setFont(Workspace& workspace);

/// The default font (1.3).
void resetFont(Workspace& workspace);

/// The default folders and programs (1.4). The data folder in use stays.
void resetFolders(Workspace& workspace);

/// The lines a page of ASCII print files, for this run (1.5).
void pocr(Workspace& workspace);

} // namespace orvela
