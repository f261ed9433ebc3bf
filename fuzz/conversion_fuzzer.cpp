/*
 * Writes the input to a scratch file, reads it by both FST readers, which must agree on the number
 * of records, and converts the lines once for every definition. The definitions are loaded on the
 * first input and kept for the later ones. A converted table must have one row a record and come
 * back from disk with the same values.
 */
#include "fst/converted_table.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "samples.h"
#include "target.h"

// The input is an FST file, converted by each of the delivered definitions as the converter does it: the
// converted table is saved and read back.

namespace orvela {
namespace {

const std::vector<std::vector<DefinitionLine>>& definitions()
{
    static const std::vector<std::vector<DefinitionLine>> all = [] {
        std::vector<std::vector<DefinitionLine>> read;
        const QString lists = deliveredFolder() + "CISEL/";
        for (const QString& name : filesMatching(lists, "*.def")) {
            // These two lists are passed over, in whatever case their names are written.
            if (name.compare("excel.def", Qt::CaseInsensitive) != 0 &&
                name.compare("quick.def", Qt::CaseInsensitive) != 0)
                read.push_back(readDefinition(lists + name));
        }
        // Without definitions every input would pass with nothing converted.
        require(!read.empty(), "the definitions are delivered");
        return read;
    }();
    return all;
}

} // namespace

void feed(const QByteArray& bytes)
{
    const QString path = scratchPath("input.FST");
    saveFile(path, bytes);
    const FstFile file = readFst(path);
    for (const QStringList& record : file.records)
        require(record.size() == file.fields.size(), "a record has a value for each field");
    const FstLines lines = readFstLines(path);
    require(lines.records.size() == file.records.size(), "both readers take the same records");

    for (const std::vector<DefinitionLine>& definition : definitions()) {
        attempt([&] {
            const Table table = convertedTable(lines, definition, path);
            require(table.count() == std::ssize(file.records), "a row for each record");
            const QString saved = scratchPath(convertedTableName);
            // Every definition saves under this one name, so the table of the one before is
            // cleared away.
            removeFile(saved);
            table.saveAs(saved);
            mustSucceed(
                [&] { require(valuesOf(Table::read(saved)) == valuesOf(table), "the rows read back"); });
        });
    }
}

} // namespace orvela
