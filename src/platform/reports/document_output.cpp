/*
 * Turns a report into RTF text, handed piece by piece to a file that is committed once the last
 * brace is written. A writer first works out the right edge of each grid column, then emits the
 * page setup, the running head and foot, the title, a small table of facts and the main table.
 * Column heads and report lines share one routine for rows, while notes leave the table as plain
 * paragraphs. Lengths come from the same paper that the painted pages use, so both look alike.
 */
#include "platform/reports/document_output.h"

#include "platform/files/safe_save.h"
#include "platform/reports/paper.h"

namespace orvela {
namespace {

/// The colours of the document, by their place in its table of colours.
enum Colour { Black = 1, Quiet, Hairline, Shade };

QByteArray control(const char* word, qsizetype value)
{
    // The brackets matter: '\\' + word would move a pointer instead of joining text.
    return '\\' + (word + QByteArray::number(value));
}

/// A control word with a length given in points.
QByteArray length(const char* word, double points)
{
    // RTF counts lengths in twentieths of a point: 42.5 points become 850.
    return control(word, qRound(points * 20));
}

QByteArray fontSize(double points)
{
    // RTF counts font sizes in half points. The cut goes downwards, 8.3 giving 16 and so 8 points,
    // so letters don't outgrow the columns measured for them.
    return control("fs", static_cast<int>(points * 2));
}

QByteArray escaped(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == '\n')
            bytes += "\\line ";
        else if (code == '\\' || code == '{' || code == '}')
            bytes.append('\\').append(static_cast<char>(code));
        else if (code >= ' ' && code <= '~')
            bytes += static_cast<char>(code);
        else
            bytes += control("u", static_cast<qint16>(code)) + '?';
    }
    return bytes;
}

QByteArray colourTable()
{
    // The empty entry before the first semicolon is colour 0, the automatic one, which is why
    // Black is 1.
    QByteArray table = "{\\colortbl;";
    // The order must stay that of the enum Colour.
    for (const int ink : {0, quietInk, hairlineInk, shadeInk})
        table += control("red", ink) + control("green", ink) + control("blue", ink) + ';';
    return table + '}';
}

QByteArray border(const char* side, double thickness, Colour colour)
{
    return side + ("\\brdrs" + length("brdrw", thickness)) + control("brdrcf", colour);
}

QByteArray field(const char* name)
{
    // The 1 is only what shows until the word processor works the field out.
    return QByteArray("{\\field{\\*\\fldinst ") + name + "}{\\fldrslt 1}}";
}

/// The control words that every row of one style repeats.
struct RowFormat {
    // Goes before the right edge of each cell.
    QByteArray cell;
    // Goes once before the texts of the row and holds for all its cells.
    QByteArray paragraph;
};

class DocumentWriter {
public:
    DocumentWriter(const Report& report, SafeSave& file) : report_(report), paper_(report), file_(file)
    {
        // An edge takes in the gap after its column. A column that ends with the grid so ends at
        // the right margin, as the characters of the grid and one gap fill the body.
        for (const auto& place : paper_.grid.places())
            rightEdges_ << length("cellx", (place.x + place.width + Paper::gap) * paper_.characterWidth);
    }

    void write()
    {
        file_.write(preamble() + margins() + title() + facts());
        writeRow(heads(), formatOf(columnHeadStyle), "\\trhdr");
        // The style of a detail line depends on its kind alone, so one format serves them all.
        const RowFormat detail = formatOf(styleOf({ReportLine::Detail}));
        for (const ReportLine& line : report_.lines()) {
            // A note must have at least one cell, as its text is taken from the first.
            const auto cells = report_.cells(line);
            if (line.kind == ReportLine::Note)
                file_.write("\\pard" + lettering(styleOf(line)) + ' ' + escaped(cells.front().text) +
                            "\\par\n");
            else
                writeRow(cells, line.kind == ReportLine::Detail ? detail : formatOf(styleOf(line)));
        }
        file_.write("}\n");
    }

private:
    QByteArray preamble() const
    {
        const double margin = paper_.body.left();
        // The brace opened here stays open until write() closes it. \titlepg gives the first page
        // a head and foot of its own, which margins() supplies.
        return QByteArray("{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss ") +
               reportFontFamily + ";}}" + colourTable() + length("paperw", paper_.size.width()) +
               length("paperh", paper_.size.height()) + length("margl", margin) + length("margr", margin) +
               length("margt", margin) + length("margb", margin * 1.25) +
               (report_.isPortrait() ? "\\sectd" : "\\landscape\\sectd\\lndscpsxn") +
               length("headery", margin * 0.65) + length("footery", margin * 0.75) + "\\titlepg\n";
    }

    QByteArray margins() const
    {
        const ReportTexts& texts = report_.texts();
        const QByteArray quiet = "\\pard\\plain\\tqr" + length("tx", paper_.body.width()) +
                                 fontSize(marginFontSize) + control("cf", Quiet) + ' ';
        // The page label bypasses escaped(), which would turn the braces of its fields into
        // visible text. The closing brace is part of the foot, so whoever uses it only opens the
        // group.
        const QByteArray foot = quiet + escaped(texts.footer) + "\\tab " +
                                pageLabel(field("PAGE"), field("NUMPAGES")).toLatin1() + "\\par}\n";
        // The first page has an empty head, since the title stands there, but needs its foot
        // repeated.
        return "{\\header" + quiet + escaped(texts.running) + "\\par}{\\headerf\\pard\\par}{\\footer" + foot +
               "{\\footerf" + foot;
    }

    QByteArray title() const
    {
        const auto paragraph = [](const QString& text, const QByteArray& format) {
            // An empty text leaves no blank paragraph behind.
            return text.isEmpty() ? "" : "\\pard\\plain\\sa80" + format + ' ' + escaped(text) + "\\par\n";
        };
        return paragraph(report_.texts().title, "\\b" + fontSize(titleFontSize)) +
               paragraph(report_.texts().subtitle, fontSize(subtitleFontSize));
    }

    QByteArray facts() const
    {
        const auto& facts = report_.texts().facts;
        QByteArray table;
        // Five facts make a row of three and a row of two.
        for (size_t first = 0; first < facts.size(); first += factsPerRow) {
            QByteArray edges, cells;
            for (size_t index = first; index < std::min(first + factsPerRow, facts.size()); ++index) {
                const auto& [label, value] = facts[index];
                // Edges count from the left margin: with a body 510.28 points wide, the second is
                // at 340.19, written as 6804.
                edges += length("cellx", paper_.body.width() / factsPerRow * (index - first + 1));
                cells += "\\pard\\plain\\intbl\\sa80{" + fontSize(marginFontSize) + control("cf", Quiet) +
                         ' ' + escaped(label + '\n') + "}{\\b" + fontSize(factFontSize) + ' ' +
                         escaped(value.isEmpty() ? "–" : value) + "}\\cell";
            }
            table += "\\trowd" + edges + cells + "\\row\n";
        }
        return table + "\\pard\\plain\\fs8\\par\n"; // or the two tables would be one
    }

    std::vector<ReportCell> heads() const
    {
        std::vector<ReportCell> cells;
        for (const auto& column : report_.columns()) {
            // A head covers just its own column, so it starts and ends at the same index.
            const int index = std::ssize(cells);
            const QString text = column.unit.isEmpty() ? column.heading : column.heading + '\n' + column.unit;
            cells.push_back({text, index, index, column.number.has_value()});
        }
        return cells;
    }

    QByteArray lettering(const LineStyle& style) const
    {
        // \plain clears the lettering of the paragraph before, so bold and italic need no
        // switching off.
        return "\\plain" + length("sb", style.spaceAbove * paper_.fontSize) +
               length("sa", style.spaceBelow * paper_.fontSize) + fontSize(paper_.fontSize) +
               (style.bold ? "\\b" : "") + (style.italic ? "\\i" : "");
    }

    RowFormat formatOf(const LineStyle& style) const
    {
        QByteArray cell;
        if (style.ruleAbove > 0)
            cell += border("\\clbrdrt", style.ruleAbove, Black);
        // A cell has a single bottom border, so a rule takes the place of the hairline.
        if (style.ruleBelow > 0)
            cell += border("\\clbrdrb", style.ruleBelow, Black);
        else if (style.hairlineBelow)
            cell += border("\\clbrdrb", 0.3, Hairline);
        if (style.shaded)
            cell += control("clcbpat", Shade);
        return {cell, "\\pard\\intbl" + lettering(style)};
    }

    void writeRow(const std::vector<ReportCell>& cells, const RowFormat& format, const char* options = "")
    {
        // The padding is less than the gap, since letters may be wider than the digits that the grid counts.
        QByteArray row = "\\trowd\\trkeep" + length("trgaph", paper_.characterWidth / 2) + options;
        // RTF wants the edges of all cells before the first text. A cell across several columns
        // gives only the edge of its last one, so the cells must come in the order of columns.
        for (const ReportCell& cell : cells)
            row.append(format.cell).append(rightEdges_[cell.lastColumn]);
        row += format.paragraph;
        bool afterNumber = false;
        for (const ReportCell& cell : cells) {
            // The exchange reads the flag of the cell before and stores that of this one. In text,
            // number, text only the last is indented. The others need \li0, because an indent
            // would carry over to the next cell.
            const bool indented = std::exchange(afterNumber, cell.isNumber) && !cell.isNumber;
            row.append(cell.isNumber ? "\\qr" : "\\ql").append(indented ? indent_ : "\\li0").append(' ');
            row.append(escaped(cell.text)).append("\\cell");
        }
        file_.write(row + "\\row\n");
    }

    const Report& report_;
    // Must stay above indent_, whose initialiser reads it.
    const Paper paper_;
    SafeSave& file_;
    // Looked up by the number of a column, so in the order of the grid's places.
    QByteArrayList rightEdges_;
    const QByteArray indent_ = length("li", paper_.characterWidth); ///< parts a text from a number before it
};

} // namespace

void writeDocument(const Report& report, const QString& path)
{
    SafeSave file(path);
    DocumentWriter(report, file).write();
    // Reached only if nothing was thrown while writing.
    file.commit();
}

} // namespace orvela
