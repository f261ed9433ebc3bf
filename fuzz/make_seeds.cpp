/*
 * Gathers seeds from texts, sample tables and delivered lists and passes them all to one Seeds
 * object, whose add does the writing. The two outside sources, addPlanSeeds and addReaderSeeds,
 * reach it through lambdas. A table becomes several seeds: its files in both formats, its cells as
 * CSV and its tag keys as expressions. A Failure ends the run with status 1, and the seeds written
 * before it stay.
 */
#include "plan_seeds.h"
#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/order.h"
#include "samples.h"
#include "seeds.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <iostream>

// Writes the inputs that the fuzzers start from, into a folder for each under the one that is named.

namespace orvela {
namespace {

// One counter serves every reader, so the numbers within a reader's folder can have gaps. They
// follow the order of the calls: a change in that order renames later seeds, and a run into a used
// folder overwrites only equal names.
class Seeds {
public:
    explicit Seeds(const QString& folder) : folder_(asFolder(folder)) {}

    void add(const QString& reader, const QByteArray& bytes)
    {
        makeFolder(folder_ + reader);
        saveFile(folder_ + reader + "/seed-" + QString::number(++count_), bytes);
    }

    /// Only the first records, since short inputs are fuzzed faster.
    void addTable(const Table& whole, std::size_t records)
    {
        Rows rows = orderedRows(whole);
        // A plain resize would lengthen a shorter list with default entries that no record asked
        // for, so two rows stay two when three are wanted.
        rows.resize(std::min(rows.size(), records));
        const Table table = whole.copyRows(rows);
        addFiles(table);
        addCells(table);
        for (const Tag& tag : table.tags())
            add("expression", tag.key.toUtf8());
    }

private:
    void addFiles(const Table& table)
    {
        const QTemporaryDir scratch;
        const QString stem = scratch.filePath("seed");
        // Both formats are saved to the same .dbf, so each is read before the next save replaces
        // it. The memo and index files differ by extension and can wait until after the loop.
        for (const TableFormat format : {TableFormat::Windows, TableFormat::MsDos}) {
            table.saveAs(stem + ".dbf", format);
            add("table", readFile(stem + ".dbf"));
        }
        for (const auto& [reader, extension] :
             {std::pair("memo", ".fpt"), {"memo", ".dbt"}, {"index", ".cdx"}}) {
            if (fileExists(stem + extension))
                add(reader, readFile(stem + extension));
        }
    }

    // Quotes each cell and ends each record with CR LF, so cells a and b give "a","b". There is no
    // heading line, and the byte order mark in front tells that the text is UTF-8.
    void addCells(const Table& table)
    {
        QString text;
        for (const int row : orderedRows(table)) {
            for (int field = 0; field < std::ssize(table.fields()); ++field)
                text += (field == 0 ? "\"" : ",\"") + table[row].text(field) + '"';
            text += "\r\n";
        }
        add("csv", "\xEF\xBB\xBF" + text.toUtf8());
    }

    QString folder_;
    int count_ = 0;
};

/// The records with only the fields that they are valued by, in which a change is likely to matter.
Table narrowDataSet()
{
    const Table whole = sampleDataSet();
    Fields fields;
    for (const char* name : {"dr_p", "s55", "p18", "veku", "p22", "p28", "bos", "p17", "p25", "zast", "obm",
                             "p21_p21ch", "psp", "psd"}) {
        fields.push_back(whole.fields()[whole.fieldIndex(name)]);
        if (fields.back().type == FieldType::Numeric)
            fields.back().width = 12; // room for figures that our own fields can't hold
    }
    Table narrow(fields);
    narrow.appendFrom(whole);
    return narrow;
}

/// Between them they call every function with every type.
void addExpressions(Seeds& seeds)
{
    for (const char* text :
         {"IIF(ok .AND. .NOT. cena >= 1.5, LEFT(nazev, 3), DTOS(den)) == 'Smr'",
          "ALLTRIM(popis)+PADL(STR(ROUND(-cena / 3, 1), 8, 2), 9)+SUBSTR(nazev, 2, 4)",
          "LOWER(PADR(LTRIM(STR(+cena)), 5))+SUBSTR(TRIM(nazev), 2)+STR(cena, 3)",
          "ABS(INT(VAL(RIGHT(nazev, 4)))) * (cena - 1 + 2)", "EMPTY(cena) OR EMPTY(nazev)"})
        seeds.add("expression", text);
    for (const QByteArray field : {"nazev", "cena", "ok", "den"}) {
        // The field stands on both sides and in both branches, so the types match whatever ok
        // holds, as in cena<=IIF(ok, cena, cena). Four fields with seven signs make 28 seeds.
        for (const char* sign : {"=", "==", "<>", "<", "<=", ">", ">="})
            seeds.add("expression", field + sign + "IIF(ok, " + field + ", " + field + ')');
    }
}

void makeSeeds(const QString& folder)
{
    Seeds seeds(folder);
    addPlanSeeds([&](const QString& reader, const QByteArray& bytes) { seeds.add(reader, bytes); });
    seeds.addTable(sampleOfEveryType(), 3);
    seeds.addTable(sampleDataSet(), 1);
    seeds.addTable(narrowDataSet(), 1);

    const QString lists = deliveredFolder() + "CISEL/";
    for (const QString& name : filesMatching(lists, "*.dbf"))
        seeds.addTable(Table::read(lists + name), 2);
    for (const QString& name : filesMatching(lists, "*.layout"))
        seeds.add("layout", readFile(lists + name));
    // Parsing the JSON and writing it back compact drops the indentation, which shortens the seed
    // and keeps its values.
    for (const QString& name : filesMatching(lists, "*.mem") + filesMatching(lists, "*.pxl"))
        seeds.add("variables",
                  QJsonDocument::fromJson(readFile(lists + name)).toJson(QJsonDocument::Compact));
    addExpressions(seeds);
    addReaderSeeds([&](const QString& reader, const QByteArray& bytes) { seeds.add(reader, bytes); });
}

} // namespace
} // namespace orvela

int main(int argc, char** argv)
{
    // Status 2 stands for wrong arguments, apart from the 1 of a Failure, and nothing has been
    // written by then.
    if (argc != 2) {
        std::cerr << "Usage: make_seeds <folder>\n";
        return 2;
    }
    try {
        orvela::makeSeeds(QString::fromLocal8Bit(argv[1]));
    } catch (const orvela::Failure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
