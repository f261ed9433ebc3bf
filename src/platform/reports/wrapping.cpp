/*
 * Measures the longest word of a text and breaks a text into lines at its blanks.
 */
#include "platform/reports/wrapping.h"

namespace orvela {

int longestWord(QStringView text)
{
    int longest = 0;
    int length = 0;
    for (const QChar character : text) {
        length = character == ' ' ? 0 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

QStringList wrapped(QStringView text, int width)
{
    width = std::max(width, 1);
    QStringList lines;
    while (text.size() > width) {
        // One character more is searched, so at width 5 "abcde fgh" still ends its first line
        // after "abcde".
        const auto blank = text.first(width + 1).lastIndexOf(' ');
        const auto end = blank > 0 ? blank : width;
        lines << text.first(end).toString();
        text = text.sliced(end).trimmed();
    }
    return lines << text.toString();
}

} // namespace orvela
