#include "addon/services.h"
#include "platform/files/safe_save.h"
#include "target.h"

// The input is the INI file of the add-on, of which it reads its switch and any other key alike.

namespace orvela {

void feed(const QByteArray& bytes)
{
    // A file of a new name each time, so that no cache of the settings answers for an earlier input.
    static int count = 0;
    const QString path = scratchPath(QString("Tavrix%1.INI").arg(++count));
    saveFile(path, bytes);
    for (const auto& [section, key] : {std::pair("QRB", "DISABLE"),
                                       {"qrb", "disable"},
                                       {"General", "DISABLE"},
                                       {"QRB", "A,B"},
                                       {"", ""}}) {
        const QString value = tavrix::ReadIniString(section, key, "výchozí", path);
        require(value.size() <= 254, "a value has at most 254 characters");
        require(value == tavrix::ReadIniString(section, key, "výchozí", path),
                "a value reads the same again");
    }
    removeFile(path);
}

} // namespace orvela
