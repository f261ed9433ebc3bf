#pragma once

#include <QByteArray>
#include <QString>

namespace orvela {

enum class CodePage { Windows1250, Dos852 };

QString decoded(QByteArrayView bytes, CodePage page = CodePage::Windows1250);

/// One byte for each character; what the code page lacks becomes '?'.
QByteArray encoded(QStringView text, CodePage page = CodePage::Windows1250);

} // namespace orvela
