/*
 * Works table views with scripted keys and checks what the user sees as well as what the file
 * holds. The fixture saves a table of four trees to a scratch folder and opens it from there. Each
 * test sets a cursor on it, describes the columns and passes both to work(), which shows the view
 * while the script types. Expectations within a script see the view still open; those after work()
 * see what it left behind.
 */
#include "platform/forms/table_view.h"
#include "support/folders.h"
#include "support/user.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

class TableViewTest : public testing::Test {
protected:
    TableViewTest()
    {
        // The names are appended in alphabetical order, so the order of the records and that by
        // nazev agree until a test changes a key. m2 and ary stay unset, hence the zeros in the
        // expected rows.
        Table made({{"nazev", FieldType::Character, 10},
                    {"m2", FieldType::Numeric, 5},
                    {"ary", FieldType::Numeric, 3}},
                   {{"nazev", "nazev"}});
        for (const char* name : {"Buk", "Dub", "Jedle", "Jilm"})
            made.set(made.append(), "nazev", name);
        made.saveAs(folder.path("t.dbf"));
        table = Table::open(folder.path("t.dbf"));
    }

    void work(Cursor& cursor, const TableView& view, const Script& script)
    {
        drive([&] { showTableView(cursor, view); },
              [&](User& user) {
                  user.sees(view.title);
                  script(user);
              });
    }

    // Reads the file anew instead of asking table, so that a value held only in memory doesn't
    // pass for a saved one.
    double stored(int row, const QString& field) const
    {
        return Table::read(table.path())[row].number(field);
    }

    // Declared before table, so it is destroyed after it: the folder outlives the table opened in
    // it.
    ScratchFolder folder;
    Table table;
};

TEST_F(TableViewTest, CellReachesTheFileOnlyWhenItsCheckAccepts)
{
    Cursor cursor(table);
    // Writes ary before it judges m2: a refused 9000 has already put 90 there, and the list after
    // Esc shows that both cells went back to 0.
    const auto check = [&](int row) {
        table.set(row, "ary", table[row].number("m2") / 100);
        return table[row].number("m2") <= 5000 ? accept() : refuse("Příliš velká");
    };
    const TableView view{"Výměry", {{"nazev"}, {.field = "m2", .editable = true, .check = check}, {"ary"}}};
    work(cursor, view, [&](User& user) {
        user.type("1200");
        user.press("Enter");
        EXPECT_EQ(stored(0, "ary"), 12);

        user.type("9000");
        user.press("Down");
        user.answers("Příliš velká");
        user.press("Ctrl+W");
        user.answers("Příliš velká");
        user.press("Esc");
        EXPECT_EQ(user.listed(), QStringList({"Buk|1200|12", "Dub|0|0", "Jedle|0|0", "Jilm|0|0"}));
        EXPECT_EQ(stored(1, "m2"), 0);

        // Ctrl+W takes the cell still being typed in before the view closes, and 300 / 100 gives
        // the 3 read below.
        user.type("300");
        user.press("Ctrl+W");
    });
    EXPECT_EQ(stored(1, "ary"), 3);
}

TEST_F(TableViewTest, KeysChangeTheRowsAndAnEditedKeyMovesItsRecord)
{
    Cursor cursor(table, "nazev");
    const TableView view{
        .title = "Dřeviny",
        .columns = {{.field = "nazev", .editable = true},
                    {.field = "m2",
                     .editable = true,
                     .editableIn = [](Row row) { return row.text("nazev") != "Dub"; }}},
        .keys = {{Qt::Key_F4, [&] { cursor.append(); }}, {Qt::Key_F8, [&] { cursor.remove(); }}}};
    work(cursor, view, [&](User& user) {
        user.press("F8 Right 7 Left"); // removes Buk; Dub takes no area
        user.press("Down Right F4");
        user.fill({"Habr", "25"});
        EXPECT_EQ(user.listed(), QStringList({"Dub|0", "Habr|25", "Jedle|0", "Jilm|0"}));
        user.press("Esc");
    });
}

TEST_F(TableViewTest, ArrowsHomeAndEndMoveAmongCellsAsInASpreadsheet)
{
    Cursor cursor(table);
    const TableView view{"Výměry",
                         {{.field = "nazev", .editable = true},
                          {.field = "m2", .editable = true},
                          {.field = "ary", .editable = true}}};
    work(cursor, view, [&](User& user) {
        // Buk's area goes from 13 to 123: F2 opens the text for editing, Home and Right then move
        // within it, and 2 lands after the 1. Typing without F2 replaces the cell, as 6 does the
        // 5.
        user.press("End 5 Left 1 3 Enter Left F2 Home Right 2 Tab 6 Home Ctrl+End Home X Enter");
        EXPECT_EQ(user.listed(), QStringList({"Buk|123|6", "Dub|0|0", "Jedle|0|0", "x|0|0"}));
        user.press("Esc");
    });
}

TEST_F(TableViewTest, ReadOnlyViewSeeksWhatIsTypedAndEndsOnThatRow)
{
    Cursor cursor(table);
    const Column length{.heading = "Délka",
                        .value = [](Row row) { return double(row.text("nazev").size()); }};
    work(cursor, {"Dřeviny", {{"nazev"}, length}}, [&](User& user) {
        // The second letter narrows the search: "j" alone would fit Jedle too.
        user.type("ji");
        EXPECT_EQ(user.listed(), QStringList({"Buk|3", "Dub|3", "Jedle|5", "Jilm|4"}));
        user.press("Esc");
    });
    EXPECT_EQ(cursor.current()->text("nazev"), "Jilm");
}

} // namespace
} // namespace orvela
