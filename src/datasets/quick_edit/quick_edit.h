#pragma once

namespace orvela {

class Workspace;

/// Menu 4.1.5.1: the records of a data set are typed in one table view, whose columns the user has defined.
void quickEdit(Workspace& workspace);

} // namespace orvela
