#pragma once

#include "engine/record.h"
#include "platform/tables/table.h"
#include "transfers/imported_records.h"

namespace orvela {

class Workspace;

/// The work table emptied and filled from the transfer file, its heading left out. A missing file gives no
/// rows; a cell that its field can't take throws a FileFailure naming the file and the line.
Table readTransferFile(const Workspace& workspace);

/// imp_lcr: the record of one row of the work table.
Record lcrRecord(Row row, const QString& owner, int shift, const CadastralNames& cadastralName);

/// Menu 3.7: the plan data of LČR, from the transfer file that the delivered workbook helps to write.
void pre_lcr(Workspace& workspace);

} // namespace orvela
