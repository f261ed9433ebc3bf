#pragma once

namespace orvela {

class Workspace;

/// Picks a web link and opens it (0.O).
void url_seek(Workspace& workspace);

/// Adds, edits, tests and deletes web links (1.W).
void url_inp(Workspace& workspace);

} // namespace orvela
