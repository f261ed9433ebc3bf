#pragma once

#include <QStringList>

namespace orvela {

/// What "Otevřít vybraný soubor" does while no file is selected.
enum class WithoutFile { Stays, Closes };

/// A dialog that lists the files of `folder` that fit `mask`; the user may change both. Returns the full
/// paths of the selected files in the order of the list, and none after "Zpět".
QStringList pickFiles(const QString& title, const QString& folder, const QString& mask,
                      WithoutFile withoutFile = WithoutFile::Stays);

} // namespace orvela
