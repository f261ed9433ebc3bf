/*
 * Copies the input twice to the same output and compares each result with one computed in memory
 * by a plain replace. The callback of the first copy counts the progress points, and that count
 * decides what the second copy, whose callback refuses at once, must report and leave behind.
 */
#include "addon/conversion.h"
#include "platform/files/safe_save.h"
#include "target.h"

// The input is a file that the add-on copies with line breaks: whole, and stopped at its first progress
// point.

namespace orvela {

void feed(const QByteArray& bytes)
{
    const QString source = scratchPath("input.xml");
    saveFile(source, bytes);
    const QString output = tavrix::outputOf(source);
    require(output == source + "_QRB.XML", "the output lies beside the source");

    qint64 left = bytes.size();
    int points = 0;
    const tavrix::CopyResult whole = tavrix::copyWithLineBreaks(source, output, [&](qint64 remaining) {
        require(remaining >= 0 && remaining <= left, "the bytes still to be read only fall");
        left = remaining;
        ++points;
        return true;
    });
    require(!whole.failure && !whole.stopped, "a readable file is copied whole");
    const QByteArray expected = QByteArray(bytes).replace(">", ">\r\n");
    require(readFile(output) == expected, "CR LF follows every '>' and nothing else changes");

    const tavrix::CopyResult stopped =
        tavrix::copyWithLineBreaks(source, output, [](qint64) { return false; });
    // A copy without a progress point never asks the callback, so it can't be stopped and has to
    // report an ordinary end.
    require(!stopped.failure && stopped.stopped == (points > 0), "the copy stops at its first point");
    const QByteArray kept = readFile(output);
    require(expected.startsWith(kept) && kept.endsWith(points > 0 ? ">\r\n" : ""),
            "what was written up to the stop is kept");
}

} // namespace orvela
