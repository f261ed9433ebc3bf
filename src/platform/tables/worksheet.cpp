/*
 * Writes chosen records and fields of a table as a worksheet, a stream of small binary records.
 * The limits are checked before the first byte; then come the opening records, a heading row of
 * field names, the cells row by row, and the end record. The stream goes straight into a SafeSave,
 * and only the two public functions differ in who commits it.
 */
#include "platform/tables/worksheet.h"

#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/safe_save.h"

#include <QtEndian>

namespace orvela {
namespace {

/// A worksheet is a row of records: a kind, a length, and the content.
class Worksheet {
public:
    static constexpr std::size_t mostRows = 65536;
    static constexpr std::size_t mostColumns = 256;
    static constexpr int longestText = 255;

    Worksheet(SafeSave& file, int rows, int columns) : file_(file)
    {
        constexpr int version = 2;
        constexpr int worksheet = 0x10;
        put(Beginning, words({version, worksheet}));
        put(CodePageNumber, words({1250}));
        // 65535 records and the heading make 65536 rows, which two bytes would store as 0; hence
        // the cap at 65535.
        put(Dimensions, words({0, std::min(rows, 0xFFFF), 0, columns}));
    }

    void putText(int row, int column, const QString& text)
    {
        // Cut after encoding, because the limit is on bytes: the length must fit the single byte
        // written before the text. An empty text writes no record at all.
        const QByteArray bytes = encoded(text).left(longestText);
        if (!bytes.isEmpty())
            put(Label, cell(row, column) + static_cast<char>(bytes.size()) + bytes);
    }

    void putNumber(int row, int column, double number)
    {
        QByteArray bytes(sizeof number, '\0');
        qToLittleEndian(number, bytes.data());
        put(Number, cell(row, column) + bytes);
    }

    void finish() { put(End, {}); }

private:
    enum Kind {
        Dimensions = 0x00,
        Number = 0x03,
        Label = 0x04,
        Beginning = 0x09,
        End = 0x0A,
        CodePageNumber = 0x42
    };

    // Each number takes two bytes, the low one first, and higher bits are lost: 1250, or 0x04E2,
    // becomes E2 04.
    static QByteArray words(std::initializer_list<int> numbers)
    {
        QByteArray bytes;
        for (const int number : numbers)
            bytes.append(static_cast<char>(number)).append(static_cast<char>(number >> 8));
        return bytes;
    }

    /// The place of a cell, and three bytes that ask for the default look.
    static QByteArray cell(int row, int column) { return words({row, column}).append(3, '\0'); }

    // The length covers the content alone, without the four bytes of kind and length.
    void put(Kind kind, const QByteArray& content)
    {
        file_.write(words({kind, static_cast<int>(content.size())}));
        file_.write(content);
    }

    SafeSave& file_;
};

void writeWorksheet(SafeSave& file, const Table& table, const Rows& rows, const QStringList& fields,
                    const QString& path)
{
    std::vector<int> indexes;
    for (const QString& field : fields)
        indexes.push_back(table.fieldIndex(field));
    // The heading takes one row, so 65535 records just fit and 65536 don't; columns have no such
    // extra, hence the different comparisons.
    if (rows.size() >= Worksheet::mostRows || indexes.size() > Worksheet::mostColumns)
        throw FileFailure(path, "nelze zapsat: list pojme nejvýše 65 535 záznamů a 256 polí");

    const int columns = static_cast<int>(indexes.size());
    Worksheet sheet(file, static_cast<int>(rows.size()) + 1, columns);
    for (int column = 0; column < columns; ++column)
        sheet.putText(0, column, table.fields()[indexes[column]].name);
    for (int line = 1; const int row : rows) {
        for (int column = 0; column < columns; ++column) {
            const int index = indexes[column];
            if (table.fields()[index].type == FieldType::Numeric)
                sheet.putNumber(line, column, table[row].number(index));
            else
                sheet.putText(line, column, table[row].text(index));
        }
        ++line;
    }
    sheet.finish();
}

} // namespace

void saveWorksheet(const Table& table, const Rows& rows, const QStringList& fields, const QString& path)
{
    SafeSave file(path);
    writeWorksheet(file, table, rows, fields, path);
    file.commit();
}

// Nothing is committed here: the owner of `save` does that, together with its other files.
void addWorksheetTo(JointSave& save, const Table& table, const Rows& rows, const QStringList& fields,
                    const QString& path)
{
    writeWorksheet(save.add(path), table, rows, fields, path);
}

} // namespace orvela
