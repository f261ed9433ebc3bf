#pragma once

#include <QStringList>

#include <functional>

namespace orvela {

/// What "Otevřít vybraný soubor" does while no file is selected.
enum class WithoutFile { Stays, Closes };

/// A dialog that lists the files of `folder` that fit `mask`; the user may change both. Returns the full
/// paths of the selected files in the order of the list, and none after "Zpět". Where `describe` is given, a
/// line under the list says what it tells of the marked file, by its full path.
QStringList pickFiles(const QString& title, const QString& folder, const QString& mask,
                      WithoutFile withoutFile = WithoutFile::Stays,
                      const std::function<QString(const QString& path)>& describe = {});

} // namespace orvela
