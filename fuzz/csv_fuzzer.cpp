/*
 * Reads the input as CSV, writes its cells out again in quotes and parses that, then puts them
 * into a table, which is saved and read back. Both round trips must return what went in.
 */
#include "platform/files/safe_save.h"
#include "platform/tables/csv.h"
#include "samples.h"
#include "target.h"

// The input is a CSV file. Its cells are stored in fields of every type.

namespace orvela {
namespace {

QString quotedText(const std::vector<QStringList>& lines)
{
    QString text;
    // Each line is copied, since replaceInStrings changes it in place. The cells a"b and c become
    // "a""b","c".
    for (QStringList cells : lines)
        text += '"' + cells.replaceInStrings("\"", "\"\"").join("\",\"") + "\"\r\n";
    return text;
}

} // namespace

void feed(const QByteArray& bytes)
{
    const QString path = scratchPath("input.csv");
    saveFile(path, bytes);
    const std::vector<QStringList> lines = readCsv(path);
    mustSucceed([&] { require(parseCsv(quotedText(lines), path) == lines, "quoted cells read back"); });

    static const Fields fields = sampleOfEveryType().fields();
    Table table(fields);
    for (const QStringList& cells : lines) {
        const int row = table.append();
        // Cells beyond the last field are dropped; a short line leaves its other fields as
        // append() made them.
        for (int field = 0; field < std::min<qsizetype>(cells.size(), fields.size()); ++field)
            attempt([&] { table.set(row, field, cells[field]); });
    }
    mustSucceed([&] {
        const QString saved = scratchPath("cells.dbf");
        removeFile(saved);
        table.saveAs(saved);
        require(valuesOf(Table::read(saved)) == valuesOf(table), "stored cells read back");
    });
}

} // namespace orvela
