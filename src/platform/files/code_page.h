#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace orvela {

enum class CodePage { Windows1250, Dos852 };

QString decoded(QByteArrayView bytes, CodePage page = CodePage::Windows1250);

/// The same as UTF-8, for the record structs.
std::string decodedToUtf8(std::string_view bytes, CodePage page);

/// One byte for each character; what the code page lacks becomes '?'.
QByteArray encoded(QStringView text, CodePage page = CodePage::Windows1250);

} // namespace orvela
