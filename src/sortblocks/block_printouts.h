#pragma once

namespace orvela {

class Workspace;

/// Menu 4.S.3.1: sortiments the picked block anew and prints its records by compartment and stand.
void print_srt(Workspace& workspace);

/// Menu 4.S.3.2: prints the stored results of the picked block by species, with or without the records.
void print_drv(Workspace& workspace);

} // namespace orvela
