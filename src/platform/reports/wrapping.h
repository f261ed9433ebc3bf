#pragma once

#include <QStringList>

namespace orvela {

/// In characters. Only a plain blank parts words.
int longestWord(QStringView text);

/// Lines of at most `width` characters, at least one. A word is broken only when it is longer than a line.
QStringList wrapped(QStringView text, int width);

} // namespace orvela
