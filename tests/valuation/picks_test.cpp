#include "editing.h"

#include <QScrollBar>
#include <QTableView>

namespace orvela {
namespace {

using Picks = Editing;

void pick(User& user, const QString& key, const QString& list, const QString& sought)
{
    user.press(key);
    user.sees(list);
    user.type(sought);
    user.press("Enter");
}

TEST_F(Picks, FillTheirOwnBoxAndRevalueTheForestAtOnce)
{
    Record young = forestRecord();
    young.p18 = young.veku = 5;
    young.psd = 10;
    young.psd2 = 30;
    given("#Les.dbf", {young});
    edit([&](User& user) {
        user.press("Enter");
        user.click("p21_p21ch", Qt::RightButton);
        user.sees("Soubory lesních typů");
        user.type("4S");
        user.press("Enter");
        EXPECT_EQ(std::tuple(user.focused(), stored().cena_p),
                  std::tuple("p21_p21ch", 33300)); // 5.55 Kč × 0.6

        user.press("Tab");
        pick(user, "F2", "Hospodářské soubory", "19");
        EXPECT_EQ(std::tuple(stored().hs, stored().obm), std::tuple(19, 150));
        user.press("Menu");
        user.sees("Nabídka existujících HS");
        user.press("Up Esc");
        EXPECT_EQ(std::tuple(stored().hs, stored().obm), std::tuple(13, 110));

        tabTo(user, "s55");
        pick(user, "Shift+F10", "Dřeviny", "20");
        EXPECT_EQ(std::tuple(user.focused(), stored().kcs_ha),
                  std::tuple("s55", 80465)); // pine: 169,400 Kč × Kv 0.475

        user.click("kd1");
        pick(user, "Menu", "Srážky u pozemku", "1.2");
        user.click("kd");
        user.press("F2");
        user.sees("Srážky u pozemku");
        user.press("Down Esc");

        user.click("kp2");
        user.press("F2");
        user.sees("Srážky u porostu");
        user.clickRow(2);
        user.sees("Dle vlivu polohy");
        user.press("Menu");
        user.sees("podle vlivu polohy (ESC)");
        user.press("Down Down Esc");
    });
    const Record picked = stored();
    EXPECT_EQ(std::tuple(picked.kd, picked.kd1, picked.kp, picked.kp2), std::tuple("", "1.2", "", "13.1"));
}

/// The list on top shows its whole title and every text of its columns, with no scroll bar across.
void expectWhole(User& user)
{
    const QWidget& window = user.window();
    EXPECT_GE(window.width(), window.fontMetrics().horizontalAdvance(window.windowTitle()) * 6 / 5);
    const auto* grid = window.findChild<QTableView*>();
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics = grid->fontMetrics();
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QString text = grid->model()->index(row, column).data().toString();
            EXPECT_LT(metrics.horizontalAdvance(text), grid->columnWidth(column)) << text.toStdString();
        }
    }
}

TEST_F(Picks, ListsShowTheirWholeTitleAndColumns)
{
    given("#Les.dbf", {forestRecord()});
    edit([&](User& user) {
        user.press("Enter");
        user.click("hs", Qt::RightButton);
        user.sees("Nabídka existujících HS");
        expectWhole(user);
        user.press("Esc");
        user.press("F2");
        user.sees("Hospodářské soubory");
        expectWhole(user);
        user.press("Esc");
    });
    given("#Les.dbf", {landRecord()});
    edit([&](User& user) {
        user.press("Enter");
        user.click("p21_p21ch", Qt::RightButton);
        user.sees("Cenové kódy");
        expectWhole(user);
        user.press("Esc");
    });
}

TEST_F(Picks, OfLandApplyTheWholeRule)
{
    Record field = landRecord();
    field.p21_p21ch = "00501";
    field.psd = 10;
    field.psd2 = -20;
    field.kd2 = "2.3";
    field.ki = 2;
    given("#Les.dbf", {field});
    edit([&](User& user) {
        user.press("Enter");
        tabTo(user, "dr_p");
        pick(user, "Menu", "Druhy pozemků", "10");
        user.answers("nesmí být kód = 10");
        user.press("Down Down Enter Tab Tab");
        EXPECT_EQ(std::tuple(stored().dr_p, stored().p21_p21ch), std::tuple(13, ""));

        pick(user, "Menu", "Cenové kódy", "D2");
        EXPECT_EQ(std::tuple(user.focused(), stored().cena_p),
                  std::tuple("p21_p21ch", 540000)); // 300 Kč × 0.9 × 1000 m2 × Ki 2
        user.click("kd");
        pick(user, "F2", "Srážky a přirážky", "1.1");
        EXPECT_EQ(stored().cena_p, 528000); // now in two stages: × 1.1 × 0.8
        user.click("kd2");
        user.press("Menu");
        user.sees("Srážky a přirážky");
        user.press("Menu"); // takes the row on which the list stands, without a view
        EXPECT_EQ(stored().kd2, "2.3") << "the list opens on the box's code, not where it was left";

        enter(user, "dr_p", "11");
        EXPECT_EQ(stored().p21_p21ch, "MAN");
    });
}

TEST_F(Picks, OfGreeneryTakeACoefficientOrOnlyAdvise)
{
    given("$Park.dbf", {greeneryRecord()});
    edit([&](User& user) {
        user.press("Enter");
        user.click("kz", Qt::RightButton);
        user.sees("Koeficienty typu zeleně");
        user.press("Down Esc");
        user.click("k5", Qt::RightButton);
        user.sees("Polohové koeficienty");
        user.press("Esc");
    });
    EXPECT_EQ(std::tuple(stored().kz, stored().k5, stored().kcs_ha_v), std::tuple(2, 1, 10900));
}

} // namespace
} // namespace orvela
