#pragma once

namespace orvela {

class Workspace;

/// Menu 4.1.5.3: writes one value into one field of the chosen records, then values the forest records anew.
void q_kon(Workspace& workspace);

} // namespace orvela
