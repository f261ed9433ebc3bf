#pragma once

namespace orvela {

class Workspace;

/// Menu 4.1.6: checks that the species areas of a data set add up, and shows the files of such checks.
void checkAreas(Workspace& workspace);

} // namespace orvela
