#pragma once

#include <QString>

namespace orvela {

/// Brings the delivered files into an installation, which may have been in use for years.
///
/// The manual, the documents, the report layouts and the templates belong to the program and are replaced.
/// Any other file may hold the user's work, and is only added where it is missing.
void installFiles(const QString& delivered, const QString& installation);

} // namespace orvela
