#include "support/folders.h"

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

Installation::Installation()
{
    std::filesystem::copy(deliveredFolder().toStdU16String(), path().toStdU16String(),
                          std::filesystem::copy_options::recursive);
}

} // namespace orvela
