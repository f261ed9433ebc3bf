/*
 * Drives the commands 5.9.1 to 5.9.3 through the menu and compares the rows they list for one
 * small data set. The fixture's constructor writes four records and registers one cadastral area;
 * each test then opens a command through list, which works the file picker and hands over to the
 * test's script. The set tests also read CISEL/hs.dbf afterwards, because F5 changes that register
 * and not just the screen.
 */
#include "platform/tables/table.h"
#include "support/data_sets.h"
#include "support/program.h"

#include <QFile>

namespace orvela {
namespace {

using testing::ElementsAre;

Record part(int set, double rotation, double area, const char* site, const char* cadastralArea)
{
    Record record = forestRecord();
    record.hs = set;
    record.obm = rotation;
    record.p25 = area;
    record.p21_p21ch = site;
    record.katastr = cadastralArea;
    return record;
}

class AreaLists : public Program {
protected:
    AreaLists()
    {
        Record meadow = part(13, 0, 500, "00100", "Křtiny");
        meadow.dr_p = 7;
        // Set 431 and the cadastral area Babice are in no register, nor is the meadow's price code.
        writeDataSet(*workspace, "#Les.dbf",
                     {part(431, 100, 10000, "3K", "Křtiny"), part(13, 90, 2500, "0C", "Babice"),
                      part(431, 120, 1234, "3K", "Křtiny"), meadow});
        // Křtiny gets a row here and Babice none, so 5.9.3 has one area to find and one to report
        // as missing.
        Table areas = Table::open(folder.path("CISEL/katastr.dbf"));
        const int row = areas.append();
        areas.set(row, "katastr", "Křtiny");
        areas.set(row, "obec", "Křtiny");
        areas.set(row, "okres", "Blansko");
        areas.close();
    }

    static void list(const QString& bar, const Script& script)
    {
        menu(bar, [&](User& user) {
            user.sees("Otevírání souboru");
            user.press("Down Enter");
            script(user);
        });
    }

    /// Each cell without the blanks that pad it. (Under Wine a regular expression here crashed the script's
    /// thread.)
    static QStringList trimmed(QStringList rows)
    {
        // Only closing blanks go: a leading blank still counts in a comparison, and an empty cell
        // keeps its separators.
        for (QString& row : rows) {
            QStringList cells = row.split('|');
            for (QString& cell : cells) {
                while (cell.endsWith(u' '))
                    cell.chop(1);
            }
            row = cells.join('|');
        }
        return rows;
    }
};

TEST_F(AreaLists, ManagementSetsAreTotalledAndTheMissingOnesTransferred)
{
    list("5.9.1", [](User& user) {
        // Areas are kept in m2 and shown in ha: 10000 + 2500 + 1234 + 500 = 14234 m2 gives 1.4234.
        // Set 13 includes the meadow, 2500 + 500 = 0,3000 ha; its rotation of 110 is the
        // register's, as its records say 90 and 0.
        user.sees("Plocha:     1.4234 (#Les.dbf)  F5 - Přenos, ESC-Konec");
        // The set outside the register shows 0 and the rotation of its first record.
        EXPECT_THAT(trimmed(user.listed()), ElementsAre("13|13|110|0,3000|", "0|431|100|1,1234|*"));
        user.press("F5");
        EXPECT_THAT(trimmed(user.listed()), ElementsAre("13|13|110|0,3000|", "431|431|100|1,1234|"));
        user.press("F5 Esc");
    });
    const Table sets = Table::read(folder.path("CISEL/hs.dbf"));
    QStringList added;
    for (int row = 0; row < sets.count(); ++row) {
        if (sets[row].number("hs") == 431)
            added << QString::number(sets[row].number("obmyt"));
    }
    EXPECT_THAT(added, ElementsAre("100")); // once, though F5 was pressed again
    EXPECT_TRUE(QFile::exists(workspace->ptheusr + "hs.dbf"));
}

TEST_F(AreaLists, BareAndOtherLandCarryNoSetThatTheTransferWouldAdd)
{
    Record bare = part(0, 0, 1200, "XX", "Křtiny");
    bare.s55 = "00";
    Record other = part(0, 0, 500, "JP1", "Křtiny");
    other.s55 = "xx";
    other.dr_p = 14;
    writeDataSet(*workspace, "#Les.dbf", {part(431, 100, 10000, "3K", "Křtiny"), bare, other});
    const auto setsOf = [&](double hs) {
        const Table sets = Table::read(folder.path("CISEL/hs.dbf"));
        int found = 0;
        for (int row = 0; row < sets.count(); ++row)
            found += sets[row].number("hs") == hs;
        return found;
    };
    // The register may hold rows of set 0 already, so counts are compared instead of expecting
    // none.
    const int before = setsOf(0);
    list("5.9.1", [](User& user) {
        user.sees("F5 - Přenos");
        user.press("F5 Esc");
    });
    EXPECT_EQ(setsOf(0), before);
    EXPECT_EQ(setsOf(431), 1);
}

TEST_F(AreaLists, SiteTypesArePricedAndThoseWithoutAPriceMarked)
{
    list("5.9.2", [](User& user) {
        // Values are price times m2, rounded to whole crowns: 2500 * 1,98 = 4 950, and 11234 *
        // 2,32 = 26 062,88 is shown as 26 063.
        user.sees("Celkem plocha:   1.4234 (#Les.dbf)  ESC-Konec");
        // The meadow's code is no site type: it has no price, but its area counts.
        EXPECT_THAT(trimmed(user.listed()),
                    ElementsAre("|0,00|0,0500|0|*", "0C|1,98|0,2500|4 950|", "3K|2,32|1,1234|26 063|"));
        // The status belongs to the selected row: the unpriced one comes first, and moving down to
        // 0C clears the message.
        EXPECT_EQ(user.shown("status"), "Chybi cena u SLT");
        user.press("Down");
        EXPECT_EQ(user.shown("status"), "");
        user.press("Esc");
    });
}

TEST_F(AreaLists, CadastralAreasAreLookedUpInTheRegister)
{
    list("5.9.3", [](User& user) {
        user.sees("Celkem plocha:   1.4234 (#Les.dbf)  ESC-Konec");
        EXPECT_THAT(trimmed(user.listed()),
                    ElementsAre("Babice|||Neni v registru", "Křtiny|Křtiny|Blansko|"));
        user.press("Esc");
    });
}

} // namespace
} // namespace orvela
