#pragma once

#include <QString>

namespace orvela {

/// Shows a book in a tool window. Its chapters are the folder's UTF-8 files *.htm in the order of their
/// names, each listed by its first <h1>. Without any, nothing is shown.
void showHelp(const QString& title, const QString& folder);

} // namespace orvela
