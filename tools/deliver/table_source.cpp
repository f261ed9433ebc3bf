/*
 * Reads a text description into a table: declarations first, then a line `---`, then CSV under a
 * heading. The declarations give the file name, fields and tags, from which the empty table is
 * built; each CSV line then becomes a row. An unknown declaration, a wrong count of cells or a
 * value that changes on storing throws, so a caller never gets a half-filled table.
 */
#include "deliver/table_source.h"

#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/csv.h"
#include "platform/tables/field_codec.h"

#include <QRegularExpression>

namespace orvela {
namespace {

struct Declaration {
    QString fileName;
    Fields fields;
    Tags tags;
};

Declaration parseDeclaration(const QString& text, const QString& path)
{
    static const QRegularExpression fileLine(R"(^file\s+(.+)$)");
    // Width and decimals may be left out; the missing capture is an empty string, which toInt()
    // turns into 0.
    static const QRegularExpression fieldLine(R"(^field\s+(\w+)\s+([CNLDM])(?:\s+(\d+))?(?:\s+(\d+))?$)");
    // The expression is matched as briefly as possible so that a condition splits off: `tag a x+y
    // for z>0` gives `a`, `x+y` and `z>0`.
    static const QRegularExpression tagLine(R"(^tag\s+(\w+)\s+(.+?)(?:\s+for\s+(.+))?$)");

    // The name of the source with `.dbf` stands unless a `file` line replaces it.
    Declaration declared{stemOf(fileNameOf(path)) + ".dbf"};
    for (const QString& untrimmed : text.split(u'\n')) {
        const QString line = untrimmed.trimmed();
        if (const auto file = fileLine.match(line); file.hasMatch())
            declared.fileName = file.captured(1);
        else if (const auto field = fieldLine.match(line); field.hasMatch())
            declared.fields.push_back({field.captured(1), FieldType(field.captured(2).front().toLatin1()),
                                       field.captured(3).toInt(), field.captured(4).toInt()});
        else if (const auto tag = tagLine.match(line); tag.hasMatch())
            declared.tags.push_back({tag.captured(1), tag.captured(2), tag.captured(3)});
        else if (!line.isEmpty() && !line.startsWith(u'#'))
            throw FileFailure(path, "má nesrozumitelný řádek \"" + line + '"');
    }
    return declared;
}

/// A table cuts texts, rounds numbers and replaces letters in silence, which a source must not rely on.
bool holdsExactly(Row row, int field, QString cell)
{
    // Trailing blanks are not counted as a difference.
    while (cell.endsWith(u' '))
        cell.chop(1);
    return row.value(field) == converted(cell, row.table().fields()[field].type);
}

void appendLine(Table& table, const QStringList& heading, const QStringList& cells, const QString& path)
{
    if (cells.size() != heading.size())
        throw FileFailure(path, "má jiný počet hodnot než nadpisů v řádku \"" + cells.join(u',') + '"');
    const int row = table.append();
    for (int i = 0; i < cells.size(); ++i) {
        const int field = table.fieldIndex(heading[i].trimmed());
        // The value is stored first and then read back, so the check covers the field's real width
        // and decimals: 1.25 in a field with one decimal is refused.
        table.set(row, field, cells[i]);
        if (!holdsExactly(table[row], field, cells[i]))
            throw FileFailure(path, "má hodnotu \"" + cells[i] + "\", kterou pole " + heading[i] +
                                        " neuloží přesně");
    }
}

} // namespace

TableSource readTableSource(const QString& path)
{
    // Without carriage returns and with a final line break, the divider is found under either kind
    // of line ending, even when it ends the file.
    const QString text = QString::fromUtf8(readFile(path)).remove(u'\r') + u'\n';
    const QString divider = "\n---\n";
    const Declaration declared = parseDeclaration(text.section(divider, 0, 0), path);

    Table table(declared.fields, declared.tags);
    const std::vector<QStringList> lines = parseCsv(text.section(divider, 1), path);
    // Starting at 1 skips the heading and also keeps front() from being called on an empty list.
    for (std::size_t line = 1; line < lines.size(); ++line)
        appendLine(table, lines.front(), lines[line], path);
    return {declared.fileName, std::move(table)};
}

} // namespace orvela
