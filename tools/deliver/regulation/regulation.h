#pragma once

#include <QString>

namespace orvela {

/// Derives from the printed tables of an installation, which must be in place, what repeats their figures
/// in the form that the valuation reads: the group list `skup_drv` and the three parameter files.
void deliverRegulation(const QString& installation);

} // namespace orvela
