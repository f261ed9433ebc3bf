#pragma once

namespace orvela {

class Workspace;

/// A new price list as a copy of the active one, with its description; then the choice of the active list
/// (5.C).
void new_fil_srt(Workspace& workspace);

/// The same for a share table (5.S).
void new_fil_pod(Workspace& workspace);

} // namespace orvela
