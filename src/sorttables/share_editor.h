#pragma once

namespace orvela {

class Workspace;

/// The shares of the active share table for one share group, counted from 1 as SM, BO, DB, BK (2.S); then
/// `sortab.dat` of all its rows.
void editShares(Workspace& workspace, int group);

} // namespace orvela
