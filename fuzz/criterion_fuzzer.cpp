#include "datasets/criteria/criterion.h"
#include "platform/files/failure.h"
#include "samples.h"
#include "target.h"

#include <optional>

// The input is a selection criterion, read over the fields of a data set and evaluated on its records, as
// stored in either code page. Brackets around it, or joining it to itself, change no answer.

namespace orvela {
namespace {

std::vector<bool> answers(const Criterion& criterion, const Table& table)
{
    std::vector<bool> taken;
    for (int row = 0; row < table.count(); ++row)
        taken.push_back(criterion.matches(table[row]));
    return taken;
}

std::optional<Criterion> parsed(const QString& text, const Fields& fields)
{
    try {
        return Criterion::parse(text, fields);
    } catch (const Failure& failure) {
        require(!failure.message().isEmpty(), "a failure has a message");
        return std::nullopt;
    }
}

/// The sample data set, and the same read back from the file of an MS-DOS program.
const std::vector<Table>& tables()
{
    static const std::vector<Table> both = [] {
        const QString path = scratchPath("ms_dos.dbf");
        sampleDataSet().saveAs(path, TableFormat::MsDos);
        std::vector<Table> tables;
        tables.push_back(sampleDataSet());
        tables.push_back(Table::read(path));
        return tables;
    }();
    return both;
}

} // namespace

void feed(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    for (const Table& table : tables()) {
        const Criterion criterion = Criterion::parse(text, table.fields());
        const std::vector<bool> taken = answers(criterion, table);
        // Joined, it is no deeper, so it must be read as well.
        for (const QString& same : {text + " AND " + text, text + " OR " + text}) {
            mustSucceed([&] {
                require(answers(Criterion::parse(same, table.fields()), table) == taken,
                        "c AND c and c OR c answer as c");
            });
        }
        if (const auto inBrackets = parsed(" ( " + text + " ) ", table.fields()))
            require(answers(*inBrackets, table) == taken, "(c) answers as c");
    }
}

} // namespace orvela
