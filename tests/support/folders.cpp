#include "support/folders.h"

#include <QDir>

#include <filesystem>

namespace orvela {

QString sourceFolder()
{
    return ORVELA_SOURCE_FOLDER;
}

QString deliveredFolder()
{
    return ORVELA_DELIVERED_FOLDER;
}

QStringList drivesListed()
{
    QStringList drives;
    if (QDir::drives().size() > 1) {
        for (const QFileInfo& drive : QDir::drives())
            drives << '[' + drive.path().left(2) + ']';
    }
    return drives;
}

Installation::Installation()
{
    // Without the closing separators, which a copy for Windows takes to mean a file.
    std::filesystem::copy(QDir::cleanPath(deliveredFolder()).toStdU16String(),
                          QDir::cleanPath(path()).toStdU16String(), std::filesystem::copy_options::recursive);
}

} // namespace orvela
