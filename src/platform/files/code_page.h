#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace orvela {

/// The code pages that dBASE programs write. A byte that the page leaves unassigned reads as U+FFFD.
enum class CodePage { Windows1250, Dos852, Dos437, Dos850, Dos866, Windows1251, Windows1252 };

QString decoded(QByteArrayView bytes, CodePage page = CodePage::Windows1250);

/// The same into room for one character a byte, for texts that are put together without the heap.
void decodeInto(QByteArrayView bytes, CodePage page, QChar* characters);

/// The same as UTF-8, for the record structs.
std::string decodedToUtf8(std::string_view bytes, CodePage page);

/// One byte for each character; what the code page lacks becomes '?'.
QByteArray encoded(QStringView text, CodePage page = CodePage::Windows1250);

/// The name of a field or a tag as files hold it. "ß" and "µ", which have no capital in the code page, stay.
QByteArray encodedInCapitals(QString name);

} // namespace orvela
