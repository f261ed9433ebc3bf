#include "platform/files/safe_save.h"
#include "samples.h"
#include "target.h"
#include "workspace/regulation_files.h"
#include "workspace/workspace.h"

// The input is a file of saved variables, restored after the delivered ones. Records are valued by the
// result.

namespace orvela {

void feed(const QByteArray& bytes)
{
    static Workspace workspace(deliveredFolder());
    static const SavedVariables delivered = workspace.variables;
    const QString path = scratchPath("input.mem");
    saveFile(path, bytes);
    workspace.variables = delivered;
    workspace.variables.restore(path);
    workspace.settings = Settings::from(workspace.variables);

    mustSucceed([&] {
        workspace.variables.save(path, "__cz");
        SavedVariables().restore(path);
    });
    const Regulation regulation = readRegulation(workspace);
    for (const Record& record : sampleRecords())
        valueInEveryWay(record, regulation);
}

} // namespace orvela
