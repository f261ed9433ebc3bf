#pragma once

#include <QFont>
#include <QStringList>

#include <optional>

// The system's own choosers. Each gives nothing when it is cancelled.

namespace orvela {

/// An existing file with one of the extensions, such as {"DOC", "PDF"}; all files are offered too.
std::optional<QString> chooseFile(const QString& title, const QString& folder, const QStringList& extensions);

/// The full path of a file to be written, proposed as `proposed` in `folder`; the extension is added when the
/// user types none. An existing file is chosen without a question.
std::optional<QString> chooseNewFile(const QString& title, const QString& folder, const QString& proposed,
                                     const QString& extension);

/// A folder, with its closing separator.
std::optional<QString> chooseFolder(const QString& title, const QString& start);

std::optional<QFont> chooseFont(const QFont& current);

} // namespace orvela
