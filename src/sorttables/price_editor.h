#pragma once

namespace orvela {

class Workspace;

/// The prices of the active price list for the group of the bar, counted from 1 in the order of
/// `priceGroups`, or for all of them after the last (2.C); then the exchange copy `cendrv.dbf`.
void censort(Workspace& workspace, int bar);

} // namespace orvela
