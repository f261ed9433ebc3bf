#pragma once

#include <QString>

namespace orvela {

/// Writes the empty tables `orvela_def` and `orvela_du` from the layouts that the program itself uses.
void deliverTemplates(const QString& folder);

} // namespace orvela
