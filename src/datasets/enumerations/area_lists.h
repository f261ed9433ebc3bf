#pragma once

// The lists that total the area of a data set by management set, by site type and by cadastral area, and
// mark what the register or the land prices lack.

namespace orvela {

class Workspace;
class DataSetFile;

/// The areas by management set. F5 adds the sets that the register lacks to it.
void vyc_hs(const Workspace& workspace, const DataSetFile& file);

/// The areas and prices of forest land by site type.
void vyc_sl(const Workspace& workspace, const DataSetFile& file);

/// The cadastral areas, with their municipality and district from the register.
void vycet_ka(const Workspace& workspace, const DataSetFile& file);

/// Menu 5.9.1 to 5.9.3: picks a data set and shows one of the lists above.
void showAreaList(const Workspace& workspace, void (*list)(const Workspace&, const DataSetFile&));

} // namespace orvela
