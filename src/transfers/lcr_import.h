#pragma once

namespace orvela {

class Workspace;

/// Menu 3.7: the plan data of LČR, from the transfer file that the delivered workbook helps to write.
void pre_lcr(Workspace& workspace);

} // namespace orvela
