/*
 * Decides whether a file named by the user may be written. checkOutputPath first applies
 * checkOutputName to the last part of the path and then compares the folder with the program's
 * own; mayReplace is a separate question about an existing file.
 */
#include "workspace/output_files.h"

#include "platform/files/file_names.h"
#include "workspace/workspace.h"

#include <QDir>

#include <algorithm>

namespace orvela {
namespace {

/// A folder as the system knows it, so that two spellings of one folder compare equal.
QString identityOf(const QString& folder)
{
    // canonicalFilePath is empty for a path that doesn't exist, so such a folder is compared by
    // its cleaned absolute path.
    const QFileInfo info(resolvedPath(folder));
    const QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return path.toLower();
}

bool isInside(const QString& folder, const QString& owner)
{
    const QString inner = identityOf(folder);
    const QString outer = identityOf(owner);
    // The slash keeps a sibling out: "c:/data2" is not inside "c:/data", but "c:/data/x" is.
    return inner == outer || inner.startsWith(outer + '/');
}

/// Windows ignores dots and blanks at the end of a name.
QString asStored(const QString& name)
{
    QString stored = name;
    while (stored.endsWith(u'.') || stored.endsWith(u' '))
        stored.chop(1);
    return stored;
}

bool isTableFile(const QString& name)
{
    return std::ranges::any_of(QStringList{"*.dbf", "*.cdx", "*.fpt", "*.dbt"},
                               [&](const QString& mask) { return matchesMask(name, mask); });
}

} // namespace

Verdict checkOutputName(const QString& name)
{
    const QString stored = asStored(name.trimmed());
    if (stored.isEmpty())
        return refuse("Zadejte jméno souboru.");
    if (!isPlainFileName(name))
        return refuse(R"(Jméno souboru nesmí obsahovat složku ani znaky \ / : * ? " < > |)");
    // Tests the name as stored, since "a.dbf." would otherwise miss the mask and still end up as
    // a.dbf.
    if (isTableFile(stored))
        return refuse("Soubor s příponou DBF, CDX, FPT nebo DBT by přepsal data. Zadejte jiné jméno.");
    return accept();
}

Verdict checkOutputPath(const Workspace& workspace, const QString& path)
{
    if (Verdict name = checkOutputName(fileNameOf(QDir::fromNativeSeparators(path))); !name.accepted)
        return name;
    const QString folder = QDir::cleanPath(folderOf(QDir::fromNativeSeparators(path)));
    // The program folder is barred only itself, so a subfolder of it may be chosen; the folders
    // listed after it are barred with all their subfolders.
    const bool isOwn = identityOf(folder) == identityOf(workspace.programFolder) ||
                       std::ranges::any_of(QStringList{workspace.pthc, workspace.pthsr, workspace.pthv,
                                                       workspace.ptheusr, workspace.hlppath},
                                           [&](const QString& own) { return isInside(folder, own); });
    if (isOwn)
        return refuse("Do složky " + QDir::toNativeSeparators(folder) +
                      " zapisuje jen program sám. Zvolte jinou složku.");
    return accept();
}

bool mayReplace(const QString& path)
{
    // No question is asked when there is nothing to replace.
    return !fileExists(path) || mayOverwrite(fileNameOf(resolvedPath(path)));
}

} // namespace orvela
