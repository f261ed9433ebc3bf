#include "platform/reports/text_output.h"

#include "platform/basics/parallel.h"
#include "platform/files/code_page.h"
#include "platform/files/safe_save.h"
#include "platform/reports/character_grid.h"
#include "platform/reports/pagination.h"
#include "platform/reports/wrapping.h"

namespace orvela {
namespace {

constexpr int pageWidth = 132;

QString rule(char character)
{
    return QString(pageWidth, character);
}

/// The code page has no raised digits, and a no-break blank would trouble those who search the file.
void replaceUnprintable(QString& text)
{
    for (QChar& character : text) {
        if (character.unicode() < QChar::Nbsp) // most of the text, and none of the four below
            continue;
        if (character == u'²')
            character = '2';
        else if (character == u'³')
            character = '3';
        else if (character == u'−')
            character = '-';
        else if (character == QChar::Nbsp)
            character = ' ';
    }
}

qsizetype leftOf(const SetLine::Piece& piece)
{
    return piece.alignRight ? piece.x + piece.width - piece.text.size() : piece.x;
}

/// Each row as long as its last piece reaches: what follows would only be cut off again.
void append(QStringList& rows, const SetLine& line)
{
    std::vector<qsizetype> ends(line.rows, 0);
    for (const auto& piece : line.pieces)
        ends[piece.row] = std::max(ends[piece.row], leftOf(piece) + piece.text.size());
    const auto top = rows.size();
    for (const qsizetype end : ends)
        rows << QString(end, ' ');
    for (const auto& piece : line.pieces)
        std::ranges::copy(piece.text, rows[top + piece.row].begin() + leftOf(piece));
}

/// Several facts to a row, as far as they fit.
QStringList factRows(const ReportTexts& texts)
{
    const QString gap(4, ' ');
    QStringList rows;
    for (const auto& [label, value] : texts.facts) {
        const QString fact = label + ": " + (value.isEmpty() ? "-" : value);
        if (!rows.isEmpty() && rows.last().size() + gap.size() + fact.size() <= pageWidth)
            rows.last() += gap + fact;
        else
            rows << wrapped(fact, pageWidth);
    }
    return rows;
}

class TextPages {
public:
    TextPages(const Report& report, int linesPerPage)
        : report_(report),
          grid_(report, pageWidth, CharacterGrid::naturalWidth(report, 2) <= pageWidth ? 2 : 1,
                CharacterGrid::Overflow::Fold),
          linesPerPage_(linesPerPage), firstHead_(firstHead(report.texts())),
          laterHead_(withColumnHeads(wrapped(report.texts().running, pageWidth - 1))), // less the form feed
          foot_(QStringList{rule('-')} + wrapped(report.texts().footer, pageWidth - pageLabelWidth)),
          pages_(report, {roomBelow(firstHead_), roomBelow(laterHead_),
                          [this](const ReportLine& line, const Report::Formulas& formulas) {
                              return heightOf(line, formulas);
                          }})
    {}

    int count() const { return pages_.count(); }

    /// In the code page, with a form feed before each page but the first.
    QByteArray textOf(int page, const Report::Formulas& formulas) const
    {
        QString text = page == 0 ? "" : "\f";
        for (QStringView row : rowsOf(page, formulas)) {
            while (row.endsWith(' '))
                row.chop(1);
            text.append(row).append(u"\r\n");
        }
        replaceUnprintable(text);
        return encoded(text);
    }

private:
    static constexpr int pageLabelWidth = 26;

    QStringList rowsOf(int page, const Report::Formulas& formulas) const
    {
        QStringList rows = page == 0 ? firstHead_ : laterHead_;
        const std::vector<ReportLine> lines = pages_.linesOf(page);
        for (const ReportLine& line : lines) {
            if (&line != &lines.back()) // the rows come in the order of their keys, from all over the table
                report_.willAskFor((&line)[1]);
            if (line.kind == ReportLine::GrandTotal)
                rows << rule('=');
            append(rows, grid_.set(line, formulas));
            if (line.hasSums()) // with no bold letters at hand, a blank row sets a total apart
                rows << QString();
        }
        rows.resize(std::max(rows.size(), linesPerPage_ - foot_.size()));
        rows << foot_;
        const QString number = pageLabel(QString::number(page + 1), QString::number(count()));
        rows.last() = rows.last().leftJustified(pageWidth - number.size()) + number;
        return rows;
    }

    int heightOf(const ReportLine& line, const Report::Formulas& formulas) const
    {
        return grid_.rowsOf(line, formulas) + line.hasSums() + (line.kind == ReportLine::GrandTotal);
    }

    double roomBelow(const QStringList& head) const { return linesPerPage_ - head.size() - foot_.size(); }

    QStringList firstHead(const ReportTexts& texts) const
    {
        QStringList rows = wrapped(texts.title.toUpper(), pageWidth);
        if (!texts.subtitle.isEmpty())
            rows << wrapped(texts.subtitle, pageWidth);
        return withColumnHeads(rows << factRows(texts));
    }

    QStringList withColumnHeads(QStringList rows) const
    {
        rows << rule('-');
        append(rows, grid_.heads());
        return rows << rule('-');
    }

    const Report& report_;
    CharacterGrid grid_;
    int linesPerPage_;
    QStringList firstHead_;
    QStringList laterHead_;
    QStringList foot_;
    Pagination pages_;
};

} // namespace

void writeText(const Report& report, const QString& path, int linesPerPage)
{
    SafeSave file(path);
    const TextPages pages(report, linesPerPage);
    // The pages are set in pieces on all cores, so many at a time, and those set before are written in their
    // order meanwhile, by a piece of their own: the first.
    constexpr int pagesOfPiece = 4;
    constexpr int pagesAtOnce = 1024;
    std::vector<QByteArray> set;
    std::vector<QByteArray> written;
    for (int start = 0; start < pages.count() || !written.empty(); start += pagesAtOnce) {
        set.resize(std::clamp(pages.count() - start, 0, pagesAtOnce));
        inPieces(pagesOfPiece + std::ssize(set), pagesOfPiece, [&](int begin, int end) {
            if (begin == 0) {
                for (const QByteArray& text : written)
                    file.write(text);
                return;
            }
            const Report::Formulas formulas = report.borrowFormulas();
            for (int page = begin - pagesOfPiece; page < end - pagesOfPiece; ++page)
                set[page] = pages.textOf(start + page, formulas);
        });
        std::swap(set, written);
    }
    file.commit();
}

} // namespace orvela
