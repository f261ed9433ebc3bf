#include "platform/files/safe_save.h"
#include "platform/tables/memo_file.h"
#include "samples.h"
#include "target.h"

// The input is the memo file of a sound table, once as an .fpt and once as a .dbt.

namespace orvela {
namespace {

/// Without its tags, whose index would only slow the fuzzer down.
const Table& sample()
{
    static const Table untagged = [] {
        Table table(sampleOfEveryType().fields());
        table.appendFrom(sampleOfEveryType());
        return table;
    }();
    return untagged;
}

void addText(const QString& path, const std::vector<Value>& before)
{
    const QString text = "Nový text";
    Table table = Table::open(path);
    const int row = table.append();
    table.set(row, "popis", text);
    table.close();

    const Table saved = Table::read(path);
    require(saved[row].text("popis") == text, "a new text reads back");
    require(std::equal(before.begin(), before.end(), valuesOf(saved).begin()), "the old texts stay");
}

void replaceTable(const QString& path, TableFormat format)
{
    sample().saveAs(path, format);
    require(valuesOf(Table::read(path)) == valuesOf(sample()), "a table replaces one with any memo file");
}

} // namespace

void feed(const QByteArray& bytes)
{
    for (const TableFormat format : {TableFormat::Windows, TableFormat::MsDos}) {
        const QString path = scratchPath("input.dbf");
        removeFile(path);
        mustSucceed([&] { sample().saveAs(path, format); });
        saveFile(memoPathOf(path, format), bytes);

        attempt([&] {
            const std::vector<Value> values = valuesOf(Table::read(path));
            mustSucceed([&] { addText(path, values); });
        });
        mustSucceed([&] { replaceTable(path, format); });
    }
}

} // namespace orvela
