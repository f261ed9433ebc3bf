/*
 * Reads comma-separated text in one pass: parseCsv walks a view over the text, and takeCell cuts
 * each cell off its front, leaving the comma or line end for parseCsv to judge. readCsv first
 * turns the bytes of a file into such text.
 */
#include "platform/tables/csv.h"

#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/safe_save.h"

#include <algorithm>

namespace orvela {
namespace {

bool endsCell(QChar character)
{
    return character == u',' || character == u'\n' || character == u'\r';
}

/// Takes one cell off the text, which ends `whole`, and leaves what ends it.
QString takeCell(QStringView& text, QStringView whole, const QString& path)
{
    QString cell;
    // Each round takes one quoted part and keeps the opening quote of all but the first, so "a""b"
    // gives a"b.
    for (bool isFirst = true; text.startsWith(u'"'); isFirst = false) {
        const qsizetype closing = text.indexOf(u'"', 1);
        if (closing < 0) {
            // What was taken off `whole` ends at the opening quote, so its line feeds tell the
            // line where that part begins.
            const qsizetype line = whole.first(whole.size() - text.size()).count(u'\n') + 1;
            throw FileFailure(path,
                              QString("je poškozen: text v uvozovkách na řádku %1 není ukončen").arg(line));
        }
        // A quoted part that follows another at once stands for a doubled quote.
        cell += text.first(closing).sliced(isFirst ? 1 : 0);
        text = text.sliced(closing + 1);
    }
    const qsizetype length = std::ranges::find_if(text, endsCell) - text.begin();
    cell += text.first(length);
    text = text.sliced(length);
    return cell;
}

} // namespace

std::vector<QStringList> parseCsv(QStringView text, const QString& path)
{
    const QStringView whole = text;
    std::vector<QStringList> lines;
    while (!text.isEmpty()) {
        QStringList cells{takeCell(text, whole, path)};
        while (text.startsWith(u',')) {
            text = text.sliced(1);
            cells += takeCell(text, whole, path);
        }
        // Takes off one character only: of CR LF, the LF then forms a line with one empty cell,
        // which the test below drops.
        text = text.mid(1);
        if (cells.size() > 1 || !cells.front().trimmed().isEmpty())
            lines.push_back(std::move(cells));
    }
    return lines;
}

std::vector<QStringList> readCsv(const QString& path)
{
    QByteArray bytes = readFile(path);
    if (bytes.endsWith('\x1A')) // how MS-DOS programs end a text
        bytes.chop(1);
    return parseCsv(bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.sliced(3)) : decoded(bytes),
                    path);
}

} // namespace orvela
