/*
 * Runs tables through storing, reopening, appending and indexing, and a struct through its mapping
 * to fields, mostly by comparing text or raw bytes with literals. Many tests change an open table
 * and then read its file anew, so that memory and disk are judged apart. The tests of typed
 * records share one struct, and the large pass over it relies on row rules spread over three
 * helpers: which rows are deleted, which one fails and which are left alone. A change to one
 * helper must be matched in the others.
 */
#include "platform/basics/parallel.h"
#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/field_codec.h"
#include "platform/tables/records.h"
#include "platform/tables/sample.h"
#include "support/failing_disk.h"

#include <QtEndian>

#include <gmock/gmock.h>

#include <cmath>

namespace orvela {
namespace {

using testing::Eq;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Halves go away from zero and by the decimal digits as written: the double 2.675 lies slightly
// under the half, yet 2.68 is expected, and -2.5 gives -3. A result of zero loses its minus. The
// width is judged after the rounding: 99.994 gives 99.99, but 99.995 would give 100.00, six
// characters for a width of 5.
TEST(Table, ANumberIsRoundedToItsFieldOrRefused)
{
    const struct {
        double number;
        int width;
        int decimals;
        const char* stored; ///< null when refused
    } cases[] = {
        {2.675, 5, 2, " 2.68"},
        {-2.675, 5, 2, "-2.68"},
        {1.005, 4, 2, "1.01"},
        {-0.004, 5, 2, " 0.00"},
        {0.05, 4, 2, "0.05"},
        {-2.5, 2, 0, "-3"},
        {99.994, 5, 2, "99.99"},
        {99.995, 5, 2, nullptr},
        {-10, 2, 0, nullptr},
        {1e300, 20, 0, nullptr},
        {NAN, 20, 0, nullptr},
        {INFINITY, 20, 0, nullptr},
        {999999999999.99, 15, 2, "999999999999.99"},
        {1e16, 20, 2, "10000000000000000.00"},
    };
    for (const auto& [number, width, decimals, stored] : cases) {
        SCOPED_TRACE(number);
        Table table({{"n", FieldType::Numeric, width, decimals}});
        // The 1 stored beforehand shows that a refused number leaves the old value, since the
        // reading at the end expects 1 for a null case.
        table.set(table.append(), "n", 1.0);
        if (stored) {
            table.set(0, "n", number);
            EXPECT_EQ(table[0].bytes().substr(1), stored);
        } else {
            EXPECT_THROW(table.set(0, "n", number), Failure);
        }
        EXPECT_EQ(table[0].number("n"), stored ? QByteArray(stored).toDouble() : 1);
    }
}

// Both functions get the same bytes and must give the same verdict. Blanks, a lone sign or a row
// of stars count as readable, and so does a decimal comma; a blank inside the number, a second
// sign or point, or a sign after the digits does not.
TEST(Table, TheCheckOfAStoredNumberAgreesWithItsReading)
{
    const struct {
        const char* bytes;
        bool isNumber;
    } cases[] = {
        {"", true},
        {"     ", true},
        {"-", true},
        {" -1.50", true},
        {"1.", true},
        {".5", true},
        {"  -.", true},
        {"*****", true},
        {"1,5", true},
        {"  +1", true},
        {"123456789012345", true},
        {"-12345678901234.5", true},
        {"x", false},
        {"1.2.3", false},
        {"1 2", false},
        {"--1", false},
        {"1-", false},
        {" 1 . 5", false},
    };
    for (const auto& [bytes, isNumber] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(isStoredNumber(bytes), isNumber);
        EXPECT_EQ(storedNumber(bytes).has_value(), isNumber);
    }
    EXPECT_TRUE(isStoredNumber(std::string_view("\0\0", 2)));
}

TEST(Table, TheCheckAtOpeningNamesTheFirstUnreadableRecordOfALargeTable)
{
    const ScratchFolder folder;
    const QString path = folder.path("velka.dbf");
    Table large({{"nazev", FieldType::Character, 4}, {"cena", FieldType::Numeric, 6, 1}});
    large.rewrite([&] {
        for (int row = 0; row < 50'000; ++row)
            large.set(large.append(), "cena", row / 10.0);
    });
    large.saveAs(path);
    const QByteArray sound = readFile(path);
    const int firstRecord = qFromLittleEndian<quint16>(sound.constData() + 8);
    const int recordSize = large.layout().recordSize();
    const auto damaged = [&](std::initializer_list<std::pair<int, QByteArray>> bytesAt) {
        QByteArray bytes = sound;
        for (const auto& [position, replacement] : bytesAt)
            bytes.replace(position, replacement.size(), replacement);
        return bytes;
    };
    // Record numbers start at 1, as in the messages, so record 30001 is row 30000. Within a
    // record, offset 0 is the deletion mark, 1 to 4 the text and 5 to 10 the price: that row's
    // price is "3000.0", and an "x" at offset 5 makes it "x000.0".
    const auto recordAt = [&](int number) { return firstRecord + (number - 1) * recordSize; };

    // Where two records are bad, the lower number must be named, whichever is listed first. A star
    // is a valid mark and the byte \x8E in a text does no harm, so the last case passes over
    // records 1 and 9000.
    const struct {
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {damaged({{recordAt(41'000) + 6, "1 2"}, {recordAt(30'001) + 5, "x"}}),
         "záznam č. 30001 je nečitelný"},
        {damaged({{recordAt(49'999), "?"}, {recordAt(50'000) + 8, "-"}}), "záznam č. 49999 je nečitelný"},
        {damaged({{recordAt(9'000), "*"}, {recordAt(9'001) + 6, "  .."}, {recordAt(1) + 1, "\x8E"}}),
         "záznam č. 9001 je nečitelný"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        saveFile(path, bytes);
        try {
            Table::open(path);
            ADD_FAILURE() << "opened";
        } catch (const FileFailure& failure) {
            EXPECT_TRUE(failure.message().endsWith(QString(" je poškozen: ") + message + "."))
                << failure.what();
        }
    }
    saveFile(path, damaged({{recordAt(20'000), "*"}, {recordAt(20'001) + 5, "  -1.5"}}));
    EXPECT_EQ(Table::read(path).count(), 50'000);
}

TEST(Table, EachChangeOfAnOpenTableIsInTheFileAtOnce)
{
    const SavedSample files;
    Table table = Table::open(files.table);
    QStringList expected = sampleContent();
    const auto expectStored = [&] { EXPECT_EQ(contentOf(Table::read(files.table)), expected); };

    table.set(1, "nazev", "Dlouhá Lhota u Brna");
    table.set(1, "popis", "první");
    expected[1] = "Dlouhá Lhota|-0.25|F||první";
    expectStored();

    table.append();
    table.setDeleted(0, true);
    table.setDeleted(2, true);
    table.setDeleted(2, false);
    expected[0].prepend('*');
    expected += "|0|F||";
    expectStored();

    // Row 0 is the only one still marked, so the blank record moves from row 3 to row 2, and the
    // expected lines shift with it.
    table.pack();
    table.set(2, "cena", 5.0); // the pack has replaced the file
    expected.removeFirst();
    expected[2] = "|5|F||";
    expectStored();
}

TEST(Table, WhatChangesNothingWritesNothing)
{
    const SavedSample files;
    Table table = Table::open(files.table);
    // The disk is made to fail only after the sample has been saved and opened. Each step below
    // ends with the bytes it began with: 1234.501 rounds to the stored 1234.50, ok goes to false
    // and back within one edit, the blanks after "Hůrka" are the field's own padding, and no
    // record is marked for the pack.
    const FailingDisk disk;

    table.set(0, "cena", 1234.501);
    table.set(0, "popis", "Příliš žluťoučký kůň");
    table.editRecord([&] {
        table.set(0, "ok", false);
        table.set(0, "ok", true);
    });
    table.rewrite([&] { table.set(2, "nazev", "Hůrka  "); });
    table.pack();
    table.close();
    EXPECT_FALSE(disk.hasFailed());
}

TEST(Table, AnEditOrARewriteThatThrowsIsTakenBack)
{
    for (const auto group : {&Table::editRecord, &Table::rewrite}) {
        const SavedSample files;
        Table table = Table::open(files.table);
        // With two decimals 1e9 needs 13 characters and the field has 8, so the last step throws.
        // By then the inner edit has ended normally and a record has been appended; the outer
        // group must undo both, in memory and in the file.
        const auto changes = [&] {
            table.editRecord([&] { table.set(0, "popis", "jiný"); });
            table.set(table.append(), "cena", 1e9);
        };
        EXPECT_THROW((table.*group)(changes), Failure);
        EXPECT_EQ(contentOf(table), sampleContent());
        EXPECT_EQ(contentOf(Table::read(files.table)), sampleContent());
    }
}

TEST(Table, RecordsAreAppendedByFieldNameAndCopiedInAnOrder)
{
    Table source = sampleTable();
    source.setDeleted(2, true);
    Table target({{"popis", FieldType::Character, 6},
                  {"nove", FieldType::Numeric, 3},
                  {"CENA", FieldType::Numeric, 5},
                  {"ok", FieldType::Logical}});

    // Fields are matched by name whatever the case. "nove" has no source and reads as 0, 1234.5 is
    // rounded to 1235 for a field without decimals, the memo is cut to six characters, and the
    // deletion mark comes along.
    EXPECT_EQ(target.appendFrom(source, [](Row row) { return row.flag("ok"); }), 2);
    EXPECT_EQ(contentOf(target), (QStringList{"Příliš|0|1235|T", "*řřřřřř|0|11|T"}));
    EXPECT_EQ(target.appendFrom(target), 2);
    EXPECT_EQ(contentOf(source.copyRows({1, 0})), (QStringList{sampleContent()[1], sampleContent()[0]}));
}

TEST(Table, AnAppendFailsAtTheFirstTakenRecordThatDoesntFitAndNotAtOneLeftOut)
{
    // Enough records for the copy to be converted on several threads.
    Table source({{"cena", FieldType::Numeric, 8}, {"ok", FieldType::Logical}});
    for (int row = 0; row < 3000; ++row) {
        source.append();
        source.set(row, "cena", double(row));
        source.set(row, "ok", true);
    }
    source.set(100, "cena", 900000.0);
    source.set(100, "ok", false);
    source.set(2500, "cena", 70000.0);
    source.set(2900, "cena", 80000.0);

    // Row 100 is too wide but filtered out, so it must not fail; row 2500 is the first that does.
    // One of the 2500 rows before it is left out, hence 2499. Row 2900 fails as well, but its
    // message must not win even if its thread gets there first.
    Table target({{"cena", FieldType::Numeric, 4}});
    EXPECT_THAT([&] { target.appendFrom(source, [](Row row) { return row.flag("ok"); }); },
                ThrowsMessage<Failure>(Eq("Hodnota 70000 se nevejde do pole CENA.")));
    EXPECT_EQ(target.count(), 2499) << "the records before it, as when they were copied one by one";

    Table small({{"cena", FieldType::Numeric, 4}});
    EXPECT_EQ(small.appendFrom(source, [](Row row) { return row.number("cena") < 2000; }), 1999);
    EXPECT_EQ(small[1998].number("cena"), 1999);
}

TEST(Table, TheIndexCarriesTheTagsAndIsRewrittenWhenItDoesNot)
{
    const SavedSample files;
    const Tags stored = {{"NAZEV", "nazev"}, {"DRAHE", "cena", "cena > 10"}};
    const QByteArray sound = readFile(files.index);
    EXPECT_EQ(Table::read(files.table).tags(), stored);

    // The new name is as long as the old one, so the index keeps its size; "nazev" beside "NAZEV"
    // is one name twice, as case does not count.
    const QByteArray oneNameTwice = QByteArray(sound).replace("DRAHE", "nazev");
    for (const QByteArray& damaged :
         {QByteArray(), sound.chopped(1), QByteArray(sound.size(), '\xFF'), oneNameTwice}) {
        saveFile(files.index, damaged);
        EXPECT_EQ(Table::read(files.table).tags(), Tags());
        Table::open(files.table, sampleTable().tags()).close();
        EXPECT_TRUE(readFile(files.index) == sound);
    }

    Table table = Table::open(files.table);
    table.set(0, "nazev", "Jinde");
    table.close();
    EXPECT_TRUE(readFile(files.index).contains("Jinde"));

    // The index of a table that had other fields
    Table({{"nazev", FieldType::Character, 5}}).saveAs(files.table);
    EXPECT_EQ(Table::read(files.table).tags(), Tags{stored[0]});
}

TEST(Table, ADirectoryOfManyTagsKeepsTheirOrder)
{
    const ScratchFolder folder;
    Tags tags;
    for (int i = 200; i > 0; --i)
        tags.push_back({"S" + QString::number(i), "n", "n = " + QString::number(i)});
    Table({{"n", FieldType::Numeric, 3}}, tags).saveAs(folder.path("model.def"));
    EXPECT_TRUE(Table::read(folder.path("MODEL.DEF")).tags() == tags);
}

TEST(Table, TheFirstTagThatFailsIsNamedWhateverTheTagsAfterIt)
{
    const ScratchFolder folder;
    Table table({{"n", FieldType::Numeric, 5}, {"text", FieldType::Character, 10}});
    table.rewrite([&] {
        for (int row = 0; row < 30'000; ++row)
            table.set(table.append(), "n", row % 977 * 1.0);
    });
    QString longCondition = "n > 0";
    for (int i = 0; i < 50; ++i)
        longCondition += " .AND. n > 0";

    // The tags fail in different ways, by name, expression, condition or length of key, and the
    // message must belong to the first failing tag in the list, not to the kind of check that
    // happens to run first. The long condition has 5 + 50 × 12 = 605 characters.
    const struct {
        Tags tags;
        const char* message;
    } cases[] = {
        {{{"n", "n"}, {"jmenodelsinez10", "n"}, {"t", "text + 1 *"}},
         "Pořadí \"jmenodelsinez10\" má příliš dlouhé"},
        {{{"n", "n"}, {"t", "text + 1 *"}, {"jmenodelsinez10", "n"}}, "Výraz \"1 *\" je neúplný"},
        {{{"t", "text"}, {"N", "n"}, {"n", "text"}, {"c", "n +"}},
         "Pořadí \"n\" má příliš dlouhé nebo již použité"},
        {{{"n", "n"}, {"c", "n", "text"}, {"t", "n +"}}, "Výraz \"text\" není podmínkou"},
        {{{"n", "n"}, {"c", "n + n", longCondition}, {"t", "n +"}}, "Pořadí \"c\" má příliš dlouhý klíč"},
        {{{"n", "n"}, {"t", "text + VAL("}, {"u", "n + VAL("}}, "Výraz \"VAL(\""},
    };
    for (const auto& [tags, message] : cases) {
        SCOPED_TRACE(message);
        Table tagged(table.fields(), tags);
        tagged.appendFrom(table);
        EXPECT_THAT([&] { tagged.saveAs(folder.path("a.dbf")); }, ThrowsMessage<Failure>(HasSubstr(message)));
        EXPECT_FALSE(fileExists(folder.path("a.dbf")));
    }
}

struct Item {
    std::string nazev;
    double cena = 0;
    bool ok = false;
    std::string popis;
    // Starts at 7 to show that a read leaves the member alone when the table lacks its field.
    int pocet = 7;

    bool operator==(const Item&) const = default;

    // The order here is the order of the table's fields. "rezerva" has no member and stays blank
    // in an appended row. The list is static because the returned span only points to it.
    static std::span<const RecordField<Item>> fields()
    {
        static constexpr RecordField<Item> list[] = {
            {"pocet", &Item::pocet, 3}, {"ok", &Item::ok},           {"rezerva"},
            {"nazev", &Item::nazev, 8}, {"cena", &Item::cena, 6, 1}, {"popis", &Item::popis, 5}};
        return list;
    }
};

TEST(Records, MembersGoToTheirFieldsAllOrNone)
{
    Table table(fieldsOf<Item>());
    const Records<Item> items(table);
    items.append(table, {"Žďár – x a dál", 2.25, true, " ař", -12});
    EXPECT_EQ(contentOf(table), QStringList{"-12|T||Žďár – x|2.3| ař"});
    const Item stored{"Žďár – x", 2.3, true, " ař", -12};
    EXPECT_EQ(items.read(table[0]), stored);

    // The name comes before the price, so a write that stored field after field would already have
    // put "jiný" in the row when 10000.0, seven characters for a width of 6, is refused.
    const Item tooWide{"jiný", 10000};
    EXPECT_THROW(items.write(table, 0, tooWide), Failure);
    EXPECT_THROW(items.append(table, tooWide), Failure);
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(items.read(table[0]), stored);
}

TEST(Records, ATableOfAnotherLayoutServesAsFarAsItGoes)
{
    Table table = sampleTable();
    const Records<Item> items(table);
    EXPECT_EQ(items.read(table[0]), (Item{"Žďár", 1234.5, true, "Příliš žluťoučký kůň", 7}));
    items.write(table, 0, {"Bor", 1, false, "nový", 99});
    EXPECT_EQ(contentOf(table)[0], "Bor|1|F|31.12.2013|nový");
}

/// Rows enough for several batches of a pass on all cores; every seventh marked deleted, and every fifth with
/// a price that is no number, which reads as 0.
Table manyItems()
{
    Table table(fieldsOf<Item>());
    const Records<Item> items(table);
    const StoredField& price = table.layout().columns()[table.fieldIndex("cena")];
    for (int row = 0; row < 2 * 1024 * threadCount() + 5; ++row) {
        items.append(table, {std::to_string(row), row % 10 * 0.5, row % 2 == 0, "", row % 1000});
        // The bytes are set directly because a number could not be stored in this form; the six of
        // them fill the field exactly, so the fields after it do not move.
        if (row % 5 == 0) {
            std::string bytes(table[row].bytes());
            bytes.replace(price.offset, price.size, "  x.5 ");
            table.setBytes(row, bytes);
        }
        if (row % 7 == 0)
            table.setDeleted(row, true);
    }
    return table;
}

/// The row that fails: one in the second batch that is not marked deleted.
int failingRow()
{
    // A row divisible by 7 would be passed over as deleted and the failure would never come: with
    // 3 threads 3073 = 7 × 439, so 3074 is taken.
    const int row = 1024 * threadCount() + 1;
    return row % 7 == 0 ? row + 1 : row;
}

bool priced(Item& item)
{
    if (item.nazev == std::to_string(failingRow()))
        throw Failure("nelze");
    // The item is changed even when the result is false, and such changes must be dropped: a pocet
    // of 33 gets a higher price and a flipped ok, but 33 is divisible by 11.
    if (item.pocet % 3 == 0)
        item.cena += 1.25;
    item.ok = !item.ok;
    return item.pocet % 11 != 0; // the others are left as they were
}

TEST(Records, APassOnAllCoresWritesAsOneRowAfterAnother)
{
    using Writing = Records<Item>::Writing;
    for (const Writing writing : {Writing::Whole, Writing::Changes}) {
        SCOPED_TRACE(writing == Writing::Whole ? "whole" : "changes");
        Table expected = manyItems();
        const Records<Item> items(expected);
        const int failedRow = failingRow();
        // The model is made row by row and stops before the failing one, as the rows before it
        // must be written and the rest untouched. For Changes, priced first runs on a copy to tell
        // whether the row is written at all, and is then handed to change.
        for (int row = 0; row < failedRow; ++row) {
            if (expected[row].isDeleted())
                continue;
            Item item = items.read(expected[row]);
            if (priced(item)) {
                if (writing == Writing::Whole)
                    items.write(expected, row, item);
                else
                    items.change(expected, row, priced);
            }
        }

        Table table = manyItems();
        std::vector<int> announced;
        EXPECT_THAT(
            [&] {
                items.rewriteAll(
                    table, writing, [](Row row) { return !row.isDeleted(); }, priced,
                    [&](int row) {
                        announced.push_back(row);
                        return true;
                    });
            },
            ThrowsMessage<Failure>(HasSubstr("nelze")));
        // Bytes are compared because an unreadable price and a stored 0.0 both read as 0 and would
        // look equal by value.
        for (int row = 0; row < table.count(); ++row)
            ASSERT_EQ(table[row].bytes(), expected[row].bytes()) << "row " << row;
        // Deleted rows are announced too, and so is the failing one: rows 0 to failedRow make
        // failedRow + 1.
        ASSERT_EQ(std::ssize(announced), failedRow + 1);
        EXPECT_EQ(announced.back(), failedRow);
    }
}

} // namespace
} // namespace orvela
