/*
 * Copies a delivered folder tree into an installation, folders first, then files, each judged by
 * its path relative to the delivered root. A path matching the program's own masks is copied
 * regardless; another only if its deciding file is absent from the installation. Both roots are
 * joined to names by plain concatenation, so they must end in a separator.
 */
#include "install/installation.h"

#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"

#include <QDirIterator>

#include <algorithm>

namespace orvela {
namespace {

constexpr const char* programsOwn[] = {"Help/*", "INFORM/*", "*.layout", "CISEL/orvela_def.*",
                                       "CISEL/orvela_du.*"};

bool belongsToProgram(const QString& name)
{
    return std::ranges::any_of(programsOwn, [&](const char* mask) { return matchesMask(name, mask); });
}

/// A memo file means nothing without its own table, so the two are kept or delivered together.
QString tableOfMemo(const QString& memo, const QString& delivered)
{
    // For data/a.fpt this searches data/a.* in the delivery, passing over a.fpt and a.cdx, so
    // a.dbf would be returned.
    for (const QString& name : filesMatching(delivered + folderOf(memo), fileNameOf(stemOf(memo)) + ".*")) {
        if (!matchesMask(name, "*.fpt") && !matchesMask(name, "*.cdx"))
            return folderOf(memo) + name;
    }
    // With no table delivered, the memo's own presence decides.
    return memo;
}

QStringList relativeNames(const QString& folder, QDir::Filters kinds)
{
    QStringList names;
    for (QDirIterator entry(folder, kinds, QDirIterator::Subdirectories); entry.hasNext();)
        names += QDir(folder).relativeFilePath(entry.next());
    return names;
}

} // namespace

void installFiles(const QString& delivered, const QString& installation)
{
    // Creating folders separately also brings over those without files.
    for (const QString& folder : relativeNames(delivered, QDir::Dirs | QDir::NoDotAndDotDot))
        makeFolder(installation + folder);

    // Memo files go first, while their tables are still missing.
    const auto isMemo = [](const QString& name) { return matchesMask(name, "*.fpt"); };
    QStringList names = relativeNames(delivered, QDir::Files);
    std::ranges::partition(names, isMemo);
    for (const QString& name : names) {
        const QString deciding = isMemo(name) ? tableOfMemo(name, delivered) : name;
        // A memo missing beside an existing table stays missing, even though it is delivered.
        if (belongsToProgram(name) || !fileExists(installation + deciding))
            copyFile(delivered + name, installation + name);
    }
}

} // namespace orvela
