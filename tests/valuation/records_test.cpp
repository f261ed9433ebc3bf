#include "editing.h"

namespace orvela {
namespace {

using testing::ElementsAre;

Record standIn(const char* x40, int age)
{
    Record record = forestRecord();
    record.x40 = x40;
    record.p18 = record.veku = age;
    return record;
}

class Browsing : public Editing {
protected:
    Browsing()
    {
        addOwner(*workspace, {"12345678", "Lesy Křtiny", "7/2009"});
        Record valued = standIn("9", 30);
        valued.tf = true;
        given("#Les.dbf", {standIn("10", 80), landRecord(), valued, standIn("11", 50)});
    }

    /// The first column of the list with the focus.
    static QString firstCells(User& user)
    {
        QStringList cells;
        for (const QString& row : user.listed())
            cells << row.section('|', 0, 0);
        return cells.join(',');
    }
};

TEST_F(Browsing, TheListFollowsTheSortOptionAndWritesNothing)
{
    const std::vector<Record> before = readRecords(*file);
    edit([&](User& user) {
        EXPECT_EQ(user.shown("nazev") + '|' + user.shown("recc") + '|' + user.shown("reccdel"),
                  "Lesy Křtiny|4|3");
        user.press("Down");
        EXPECT_EQ(user.shown("nazev"), "");

        const std::pair<QString, QString> orders[] = {
            {"Alt+O", ",9,10,11"}, {"Alt+Ě", ",9,11,10"}, {"Alt+B", "10,,11"}, {"Alt+Ř", "10,,9,11"}};
        for (const auto& [key, cells] : orders) {
            user.press(key);
            EXPECT_EQ(firstCells(user), cells);
        }
        user.press("Alt+U");
        EXPECT_EQ(user.listed().first(), "2|orná půda|55|||||||");
        user.click("Parcela");
        EXPECT_EQ(firstCells(user), "55,101,101,101");
    });
    EXPECT_TRUE(readRecords(*file) == before);
}

TEST_F(Browsing, EachPageShowsOnlyItsOwnRecords)
{
    edit([&](User& user) {
        user.doubleClickRow(1);
        EXPECT_THAT(user.listed("quick"), ElementsAre("55||||2"));
        user.press("Ctrl+Tab");
        user.doubleClickRow(2);
        EXPECT_EQ(user.shown("x40"), "9");
        user.press("Alt+L");
        EXPECT_EQ(firstCells(user), "101,101,101");
        user.clickRow(2);
        EXPECT_EQ(std::tuple(user.shown("x40"), stored(3).cena_p), std::tuple("11", 0))
            << "shown, not valued";

        user.press("Alt+D");
        EXPECT_EQ(user.shown("total"), "") << "past the last record";
        user.press("Alt+D Alt+E");
        EXPECT_EQ(std::tuple(user.shown("x40"), stored(3).cena_p), std::tuple("11", 23200));
        user.click("Detail - LESNÍ");
        EXPECT_EQ(user.shown("x40"), "10");
        user.click("Detail - ZJEDNODUŠENĚ");
        EXPECT_TRUE(user.reads("Info PTM")) << "that page belongs to another kind of data set";
    });
}

TEST_F(Browsing, ARecordThatBecomesCompleteStaysListedUntilTheNextMove)
{
    edit([&](User& user) {
        user.press("Alt+B Alt+P");
        EXPECT_EQ(std::tuple(firstCells(user), user.shown("reccdel")), std::tuple("10,,11", "2"));
        user.press("Alt+D Enter");
        EXPECT_EQ(user.shown("parcela"), "55");
        user.press("Ctrl+Tab");
        EXPECT_EQ(firstCells(user), ",11");
    });
}

TEST_F(Browsing, DeletedAndAbandonedRecordsAreGoneAfterTheEnd)
{
    edit([&](User& user) {
        user.press("Alt+R Alt+R");
        EXPECT_EQ(user.shown("recc"), "3") << "the second press finds the deleted record, not its neighbour";
        user.press("Alt+D");
        EXPECT_EQ(firstCells(user), ",9,11");

        user.press("Ctrl+Tab Alt+R");
        EXPECT_TRUE(user.reads("Zrušená věta"));
        user.click("katastr");
        EXPECT_NE(user.focused(), "katastr");

        user.press("Ctrl+Tab Alt+T Ctrl+Tab"); // a land item that gets no land kind
        EXPECT_EQ(std::tuple(firstCells(user), user.shown("reccdel")), std::tuple(",11", "2"));
    });
    EXPECT_EQ(readRecords(*file).size(), 2u);
    EXPECT_EQ(stored(1).x40, "11");
}

} // namespace
} // namespace orvela
