/*
 * Opens the file picker in the workspace's folder and passes on the first chosen path, or nothing
 * if the list is empty; the check's variant differs only in its title.
 */
#include "datasets/area_check/source_pickers.h"

#include "platform/forms/file_picker.h"
#include "workspace/workspace.h"

namespace orvela {

std::optional<QString> fil_zdr(const Workspace& workspace, const QString& wild, const QString& title)
{
    const QStringList paths = pickFiles(title, workspace.path, wild);
    return paths.isEmpty() ? std::nullopt : std::optional(paths.front());
}

std::optional<QString> fil_zdrk(const Workspace& workspace, const QString& wild)
{
    return fil_zdr(workspace, wild, "Otevírání  souboru pro kontrolu výměr porostů / parcel ");
}

} // namespace orvela
