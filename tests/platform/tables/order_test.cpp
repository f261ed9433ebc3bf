/*
 * Checks how rows are ordered by a tag, found by a key and walked with a cursor, on tables of
 * parcels. Order and orderedRows list the rows that are not deleted and pass the tag's condition
 * and the filter; Lookup searches by key; Cursor keeps such a list up to date while records
 * change. The larger tests compare two ways to one result: sorted rows with isBefore, and single
 * placements with a full sort.
 */
#include "platform/tables/cursor.h"
#include "platform/tables/lookup.h"
#include "platform/tables/order.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <random>

namespace orvela {
namespace {

Table parcels(const std::vector<std::pair<QString, double>>& records)
{
    Table table({{"parcela", FieldType::Character, 4}, {"druh", FieldType::Numeric, 3}},
                {{"obe", "druh+parcela"}, {"kladne", "parcela", "druh > 0"}});
    for (const auto& [parcela, druh] : records) {
        const int row = table.append();
        table.set(row, "parcela", parcela);
        table.set(row, "druh", druh);
    }
    return table;
}

int rowOf(const std::optional<Row>& row)
{
    return row ? row->index() : -1;
}

TEST(Order, GoesTermByTermAndKeepsEqualRecordsInTheirOrder)
{
    Table table = parcels({{"10", 10}, {"9", 10}, {"  9", 10}, {"ch", 2}, {"h", 2}, {"1", -3}, {"0", 1}});
    table.setDeleted(6, true);

    // Row 5 has the lowest druh. Among the 2s, h comes before ch, as in Czech; among the 10s, "9"
    // and "  9" are equal and stay in their order, and "10" follows them by its number.
    EXPECT_EQ(orderedRows(table, "OBE"), (Rows{5, 4, 3, 1, 2, 0}));
    EXPECT_EQ(orderedRows(table, "kladne", [](Row row) { return row.index() != 1; }), (Rows{2, 0, 4, 3}));
    EXPECT_EQ(orderedRows(table, "unknown"), (Rows{0, 1, 2, 3, 4, 5}));
    // The first term gives -10 three times, -2 twice and then 3, so the stored order is already
    // the sorted one.
    EXPECT_EQ(Order(table, {.key = "-druh+STR(druh)"}, {}).rows(), (Rows{0, 1, 2, 3, 4, 5}));
}

// A large table has its terms worked out on several cores at once.
TEST(Order, ALargeTableIsOrderedAsRecordByRecordComparisonsSay)
{
    std::minstd_rand random;
    std::vector<std::pair<QString, double>> records;
    // At most 500 * 7 = 3,500 different keys for 30,000 records leave many ties, so a sort that is
    // not stable would show.
    for (int record = 0; record < 30'000; ++record)
        records.emplace_back(QString::number(random() % 500), static_cast<double>(random() % 7) - 2);
    Table table = parcels(records);
    for (int row = 0; row < table.count(); row += 97)
        table.setDeleted(row, true);

    const Filter odd = [](Row row) { return row.index() % 2 == 1; };
    for (const auto& [tag, filter] : {std::pair{"obe", Filter()}, {"kladne", odd}}) {
        SCOPED_TRACE(tag);
        const Order order(table, *table.findTag(tag), filter);
        Rows expected;
        for (int row = 0; row < table.count(); ++row) {
            if (order.lists(row))
                expected.push_back(row);
        }
        std::ranges::stable_sort(expected, [&](int row, int other) { return order.isBefore(row, other); });
        EXPECT_EQ(order.rows(), expected);
    }
}

TEST(Lookup, FindsTheFirstKeyThatBeginsWithThePrefix)
{
    Table table = parcels({{"3kx", 5}, {"3k", 7}, {"3k", 7}, {" 1", 0}, {"", 1}, {"9z", 9}});
    table.setDeleted(5, true);
    const Lookup byText(table, "UPPER(TRIM(parcela))");
    // The first match is the first in key order: "3" finds 3K in row 1, not 3KX in row 0. A
    // trailing space ends the key, so "3 " finds nothing, and neither does an empty prefix,
    // although row 4 has an empty key.
    const std::pair<QString, int> cases[] = {{"3", 1},  {"3KX", 0}, {"3K      ", 1}, {"3 ", -1}, {"3KXY", -1},
                                             {" 1", 3}, {"1", -1},  {"", -1},        {"  ", -1}, {"9Z", -1}};
    for (const auto& [prefix, row] : cases)
        EXPECT_EQ(rowOf(byText.find(prefix)), row) << prefix.toStdString();

    const Lookup byNumber(table, "druh");
    EXPECT_EQ(rowOf(byNumber.find(7)), 1);
    EXPECT_EQ(rowOf(byNumber.find(6)), -1);
}

TEST(Cursor, KeepsItsRecordOrMovesToTheNearest)
{
    Table table = parcels({{"3", 1}, {"1", 1}, {"2", 1}, {"4", 0}});
    // The tag lists rows 1, 2, 0 and the cursor starts on row 1; row 3 is left out because its
    // druh is 0.
    Cursor cursor(table, "kladne");
    EXPECT_FALSE(cursor.goToRow(3));
    cursor.remove();
    EXPECT_EQ(rowOf(cursor.current()), 2); // the next
    cursor.set("parcela", "5");
    EXPECT_EQ(cursor.rows(), (Rows{0, 2}));
    cursor.setOrder("obe");
    EXPECT_EQ(rowOf(cursor.current()), 2);
    cursor.remove();
    EXPECT_EQ(rowOf(cursor.current()), 0); // the last
    // No record is blank yet, so the cursor has no row, and next and remove must do nothing. The
    // record appended afterwards is blank and passes the filter.
    cursor.setFilter([](Row row) { return row.text("parcela").isEmpty(); });
    cursor.next();
    cursor.remove();
    EXPECT_EQ(rowOf(cursor.current()), -1);
    EXPECT_EQ(cursor.append(), 4);
    EXPECT_EQ(rowOf(cursor.current()), 4);
}

TEST(Cursor, PlacingRecordsOneByOneGivesWhatSortingWould)
{
    Table table = parcels({});
    Cursor cursor(table, "kladne");
    std::minstd_rand random;
    for (int step = 0; step < 400; ++step) {
        const int before = rowOf(cursor.current());
        // Step 0 appends, so the table is never empty when a random row is taken.
        const int row = step % 10 == 0 ? table.append() : static_cast<int>(random() % table.count());
        table.set(row, "parcela", QString::number(random() % 12));
        table.set(row, "druh", static_cast<double>(random() % 4));
        table.setDeleted(row, random() % 8 == 0);
        cursor.place(row);

        ASSERT_EQ(cursor.rows(), orderedRows(table, "kladne")) << "step " << step;
        if (std::ranges::count(cursor.rows(), before) > 0) {
            ASSERT_EQ(rowOf(cursor.current()), before) << "step " << step;
        }
        cursor.moveTo(static_cast<int>(random() % 30));
    }
}

} // namespace
} // namespace orvela
