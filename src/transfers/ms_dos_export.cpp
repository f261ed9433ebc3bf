#include "transfers/ms_dos_export.h"

#include "datasets/pickers.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/messages.h"
#include "platform/forms/notices.h"
#include "platform/tables/table.h"

namespace orvela {

void exportForMsDos(Workspace& workspace)
{
    const auto source = fil(workspace);
    if (!source)
        return;
    // An earlier export has no header file; what has one is somebody's case.
    const DataSetFile target(workspace, source->kind(), stemOf(source->name()) + "D.dbf");
    if (fileExists(target.path()) && fileExists(target.headerPath()) && !mayOverwrite(target.name()))
        return;

    const BusyNotice busy = wtx();
    Table::read(source->path()).saveAs(target.path(), TableFormat::MsDos);
    removeFile(target.indexPath()); // it would order the records that were replaced
}

} // namespace orvela
