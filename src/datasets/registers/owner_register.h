#pragma once

#include <QString>

namespace orvela {

class Workspace;

/// Menu 2.1: the owner register. Returns the key of the owner on which it was closed.
QString majitele(const Workspace& workspace);

/// The same form for choosing a new owner. Returns the key of the owner last picked in the list; empty when
/// none was, or when the form was left by Esc.
QString majchng(const Workspace& workspace);

} // namespace orvela
