/*
 * Makes a new user table by copying the active one under a new name, lets the user describe it,
 * and then opens the choice of the active table. Both commands run the same steps and differ in
 * the `NewTable` they pass: title, name prefix, the workspace member with the active file name,
 * and the chooser.
 */
#include "sorttables/new_tables.h"

#include "datasets/creation.h"
#include "platform/files/file_names.h"
#include "platform/forms/messages.h"
#include "platform/tables/table.h"
#include "sorttables/active_tables.h"
#include "sorttables/memo_editor.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

struct NewTable {
    const char* title;
    const char* prefix;
    // A pointer to a member, so `create` reads the file name that is active when it runs.
    QString Workspace::*active;
    void (*choose)(Workspace&);
};

void create(Workspace& workspace, const NewTable& kind)
{
    const auto name = askNewName(kind.title, kind.prefix);
    if (!name)
        return;
    // The prefix is put in front of the typed name: " abc " with "X_" gives "X_abc.dbf".
    const QString target = kind.prefix + name->trimmed() + ".dbf";
    const QString targetPath = workspace.pthsr + target;
    const QString activePath = workspace.pthsr + workspace.*kind.active;
    const Table active = Table::read(activePath); // before anything is asked or written

    if (!fileExists(targetPath) || mayOverwrite(target)) {
        // If the new name is that of the active table, there is nothing to copy, and the file is
        // just opened for its description. Case is ignored, as Windows does in file names.
        if (targetPath.compare(activePath, Qt::CaseInsensitive) != 0)
            active.saveAs(targetPath);
        Table table = Table::open(targetPath);
        editMemo({"Popis obsahu uživatelského modelu sazeb (prohlížení a editace)",
                  "Popis a charakteristika modelu sazeb a cen pro uživatelskou sortimentaci",
                  Qt::black,
                  {},
                  true},
                 table, 0, "txt");
        table.close();
    }
    // Reached also when overwriting was refused; only leaving the name dialog without a name skips
    // it.
    kind.choose(workspace);
}

} // namespace

void new_fil_srt(Workspace& workspace)
{
    create(workspace, {"Založení souboru cen sortimentů", "X_", &Workspace::filsort, filsrt});
}

void new_fil_pod(Workspace& workspace)
{
    create(workspace, {"Založení souboru sortimentačních podílů", "P_", &Workspace::filpod, filpod});
}

} // namespace orvela
