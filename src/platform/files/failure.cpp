/*
 * Puts path and cause into one sentence; the cause brings no full stop.
 */
#include "platform/files/failure.h"

#include <QDir>

namespace orvela {

FileFailure::FileFailure(const QString& path, const QString& cause)
    : Failure("Soubor " + QDir::toNativeSeparators(path) + ' ' + cause + '.')
{}

} // namespace orvela
