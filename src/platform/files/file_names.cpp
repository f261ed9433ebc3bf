/*
 * Finds files whatever the case of their names, and derives the names that go with a path.
 * Resolving works from the outermost folder inwards, looking up each missing part in the listing
 * of its parent. Splitting relies on one helper that finds where the bare name starts, and the
 * temporary and lock names are built from those two halves.
 */
#include "platform/files/file_names.h"

#include "platform/files/czech.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace orvela {
namespace {

constexpr QLatin1String temporarySuffix(".orvela-new");
constexpr QLatin1String lockSuffix(".orvela-lock");

QStringList namesIn(const QString& folder, QDir::Filters kinds)
{
    QStringList names;
    // A bare name has an empty folder, which stands for the current one.
    for (QDirIterator entry(folder.isEmpty() ? "." : folder, kinds | QDir::Hidden); entry.hasNext();)
        names += entry.nextFileInfo().fileName();
    return names;
}

qsizetype nameStart(const QString& path)
{
    // Without a separator, -1 + 1 gives 0: the whole path is the name.
    return QDir::fromNativeSeparators(path).lastIndexOf(u'/') + 1;
}

} // namespace

QString resolvedPath(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    // With its closing slash the path has an empty bare name, so the slash is set aside while the
    // folder's own name is looked up.
    if (path.endsWith(u'/'))
        return resolvedPath(path.chopped(1)) + u'/';

    // The folder is resolved even for a file that isn't there, so that a new file lands in it.
    const QString folder = resolvedPath(folderOf(path));
    const QString name = fileNameOf(path);
    for (const QString& present : namesIn(folder, QDir::AllEntries | QDir::System)) {
        if (present.compare(name, Qt::CaseInsensitive) == 0)
            return folder + present;
    }
    return folder + name;
}

bool fileExists(const QString& path)
{
    return QFileInfo(resolvedPath(path)).isFile();
}

bool isSameFile(const QString& first, const QString& second)
{
    // Existing files compare by canonical path, so a link equals its target; missing ones have
    // none and compare by cleaned, lowered absolute path.
    const auto identity = [](const QString& path) {
        const QFileInfo file(resolvedPath(path));
        return file.exists() ? file.canonicalFilePath() : QDir::cleanPath(file.absoluteFilePath()).toLower();
    };
#ifdef Q_OS_WIN
    // There a canonical path keeps the letters as they were asked for, and no two files differ by case alone.
    return identity(first).compare(identity(second), Qt::CaseInsensitive) == 0;
#else
    return identity(first) == identity(second);
#endif
}

bool matchesMask(const QString& name, const QString& mask)
{
    qsizetype inName = 0;
    qsizetype inMask = 0;
    qsizetype star = -1;  // the last * of the mask so far
    qsizetype resume = 0; // where the name goes on after what that star took
    while (inName < name.size()) {
        const QChar wanted = inMask < mask.size() ? mask[inMask] : QChar();
        if (wanted == u'*') {
            star = inMask++;
            resume = inName;
        } else if (wanted == u'?' || wanted.toCaseFolded() == name[inName].toCaseFolded()) {
            ++inMask;
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // Mask "*ab" on "aab": the second "a" fails against "b", so the star takes the first
            // "a" and "ab" then fits.
            ++inName;
        } else if (star >= 0) {
            inMask = star + 1;
            inName = ++resume;
        } else {
            return false;
        }
    }
    // Only stars may be left over, since they also match nothing: "a*" fits "a", "a?" doesn't.
    return mask.mid(inMask).remove(u'*').isEmpty();
}

QStringList filesMatching(const QString& folder, const QString& mask)
{
    QStringList names = namesIn(resolvedPath(folder), QDir::Files);
    names.removeIf([&](const QString& name) {
        return !matchesMask(name, mask) || name.endsWith(temporarySuffix) || name.endsWith(lockSuffix);
    });
    std::ranges::sort(names, [](const QString& a, const QString& b) { return compareCzech(a, b) < 0; });
    return names;
}

QString asFolder(const QString& typed)
{
    const QString folder = typed.trimmed().replace(u'\\', u'/');
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString folderOf(const QString& path)
{
    return path.left(nameStart(path));
}

QString fileNameOf(const QString& path)
{
    return path.mid(nameStart(path));
}

QString stemOf(const QString& path)
{
    // Without a dot, indexOf gives -1 and left(-1) returns the whole path.
    return path.left(path.indexOf(u'.', nameStart(path)));
}

bool isPlainFileName(const QString& name)
{
    return std::ranges::none_of(name, [](QChar character) {
        return character.category() == QChar::Other_Control ||
               QStringView(u"\\/:*?\"<>|").contains(character);
    });
}

QString temporaryPathOf(const QString& path)
{
    // Only the name is lowered; a lowered folder might not exist where case counts.
    return folderOf(path) + fileNameOf(path).toLower() + temporarySuffix;
}

QString lockPathOf(const QString& path)
{
    return folderOf(path) + fileNameOf(path).toLower() + lockSuffix;
}

} // namespace orvela
