#include "engine/recomputation.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "samples.h"
#include "target.h"
#include "transfers/imported_records.h"
#include "transfers/lcr_import.h"
#include "workspace/workspace.h"

// The input is the transfer file of LČR. It fills the work table, which is saved and read back, and each row
// becomes a record that is valued, as the import does it.

namespace orvela {

void feed(const QByteArray& bytes)
{
    static Workspace workspace(scratchInstallation());
    static const CadastralNames cadastralName = cadastralNames(workspace);

    saveFile(workspace.programFolder + "LCR_IMPORT/LCR_LHP.DAT", bytes);
    const Table work = readTransferFile(workspace);
    mustSucceed([&] {
        const QString saved = scratchPath("LCR_LHP.dbf");
        removeFile(saved);
        work.saveAs(saved);
        require(valuesOf(Table::read(saved)) == valuesOf(work), "the work table reads back");
    });
    for (int row = 0; row < work.count(); ++row) {
        Record record = lcrRecord(work[row], "12345678", 3, cadastralName);
        dropTooWide(record);
        valueInBatch(record, workspace.regulation(), ValuationMethod::AgeValueFactors);
        dropTooWide(record);
    }
}

} // namespace orvela
