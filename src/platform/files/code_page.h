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

/// The name of a field or a tag as files hold it. "ß" and "µ", which have no capital in the code page, stay.
QByteArray encodedInCapitals(QString name);

} // namespace orvela
