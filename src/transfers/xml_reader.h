#pragma once

namespace orvela {

class Workspace;

/// Menu 3.1.2: writes the three FST files of an exchange file into the source folder.
void xml_ishl(Workspace& workspace);

} // namespace orvela
