#pragma once

namespace orvela {

class Workspace;

/// Shows the exchange copy of the price list and the conversion of site classes for editing, then starts
/// the outside calculator of the sortimentation folder, if it is there (4.K).
void kalkul(Workspace& workspace);

} // namespace orvela
