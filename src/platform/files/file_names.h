#pragma once

#include <QStringList>

// Our users' files come from Windows, so names match without regard to case on every system.
// Paths use '/', and a folder ends with it, so that a file name can be appended directly.

namespace orvela {

/// The path under which the file or folder exists, whatever the case of its letters; else `path` itself.
/// Every function of this layer and of the tables resolves its paths so.
QString resolvedPath(const QString& path);

bool fileExists(const QString& path);

/// Whether two paths name one file.
bool isSameFile(const QString& first, const QString& second);

/// Whether the name fits a mask, in which only * and ? are special.
bool matchesMask(const QString& name, const QString& mask);

/// The bare names of the folder's files that fit the mask, in Czech order. A missing folder has none.
/// Our own temporary and lock files are never listed.
QStringList filesMatching(const QString& folder, const QString& mask);

/// A typed folder, trimmed, with '/' for its separators and the closing one added. Empty stays empty.
QString asFolder(const QString& typed);

/// The folder of a path, with its closing separator.
QString folderOf(const QString& path);

/// The bare name of a path.
QString fileNameOf(const QString& path);

/// The path with the file name cut before its first dot: "C:/a.b/#Les.dbf" gives "C:/a.b/#Les".
QString stemOf(const QString& path);

/// Whether a typed name stays inside its folder: it holds none of \ / : * ? " < > | and no control character.
bool isPlainFileName(const QString& name);

/// Where a safe save collects the new content of a file.
QString temporaryPathOf(const QString& path);

/// The file whose lock stands for the right to write `path`, whatever the case of its name.
QString lockPathOf(const QString& path);

} // namespace orvela
