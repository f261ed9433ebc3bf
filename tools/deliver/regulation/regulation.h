#pragma once

#include <QString>

namespace orvela {

/// Derives from the printed tables of an installation, which must be in place, what repeats their figures
/// in another form: the group list `skup_drv`, the three parameter files and the yield models' workbooks.
void deliverRegulation(const QString& installation);

} // namespace orvela
