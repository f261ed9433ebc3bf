#include "block_editing.h"
#include "sortblocks/assortment_chart.h"
#include "sortblocks/block_rules.h"
#include "support/access_keys.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>

namespace orvela {
namespace {

using testing::ElementsAre;

// The widest page of all the editors, in the user's own type: a window wider than the screen hides its
// commands.
TEST_F(BlockEditing, TheDetailPageFitsTheScreenInAnyType)
{
    const QFont before = QApplication::font();
    for (const auto& [family, points] : {std::pair("DejaVu Sans", 10), std::pair("Liberation Serif", 12),
                                         std::pair("Liberation Sans", 14), std::pair("DejaVu Serif", 8)}) {
        QApplication::setFont(QFont(family, points));
        given({BlockRecord{.dr_p = 10, .s55 = " 1"}});
        edit([&, family = family, points = points](User& user) {
            user.press("Ctrl+Tab");
            ASSERT_TRUE(user.reads("SORTIMENTACE HMOTY"));
            if (user.window().fontInfo().pixelSize() > 0) { // as above
                EXPECT_LE(user.window().width(), 1366) << family << " " << points;
                EXPECT_LE(user.window().height(), 768) << family << " " << points;
                EXPECT_GE(user.window().fontInfo().pixelSize(), 7) << family << " " << points;
            }
        });
    }
    QApplication::setFont(before);
}

TEST_F(BlockEditing, ARecordTypedOnTheDetailPageIsSortimentedByTheSampleTables)
{
    BlockRecord empty;
    empty.dr_p = 10;
    empty.s55 = "00";
    given({empty});
    edit([](User& user) {
        user.press("Ctrl+Tab");
        EXPECT_TRUE(user.reads("SORTIMENTACE HMOTY"));
        // Where the type has no size in pixels (the offscreen platform of Windows), nothing can be fitted.
        if (user.window().fontInfo().pixelSize() > 0) {
            EXPECT_LE(user.window().width(), 1366) << "the page fits the smallest screen";
        }
        enter(user, "s55", "sm");
        user.fill({"10000", "10000", "", "10", "0", "2", "80", "3"}); // areas to quality
        // The data source comes next, before the boxes that it opens, and is chosen by an arrow key.
        EXPECT_EQ(user.focused(), "Data dle \"zdroje\"");
        user.press("Left");
        EXPECT_EQ(user.focused(), "Vstup dat");
        user.press("Tab");
        EXPECT_EQ(user.focused(), "celk");
        enter(user, "celk", "200");
        enter(user, "vyc", "29");
        EXPECT_EQ(user.shown("sum"), "333 550");
        EXPECT_EQ(user.shown("zpen"), "1 668");
        EXPECT_FALSE(user.reads("NESORTIMENTOVÁNO"));
    });

    const BlockRecord record = stored().at(0);
    // The sample row SM3 of 30 cm (29 is read as 30) holds, per mille: 10, 1, 0, 3, 154, 344, 192, 27, 0,
    // 163, 106; spruce is priced at 3400, 2400, 2350, 2300, 2200, 2050, 1850, 1550, 1050, 800 and 500 Kč/m3.
    std::vector<double> volumes;
    for (const auto volume : assortmentVolumes)
        volumes.push_back(record.*volume);
    EXPECT_THAT(volumes, ElementsAre(2, 0.2, 0, 0.6, 30.8, 68.8, 38.4, 5.4, 0, 32.6, 21.2));
    EXPECT_EQ(record.c_iii4, 2050);
    // 6800 + 480 + 1380 + 67760 + 141040 + 71040 + 8370 + 26080 + 10600 Kč
    EXPECT_EQ(std::tuple(record.s55, record.sum, record.zpen),
              std::tuple(std::string(" 1"), 333550.0, 1667.75));
    EXPECT_TRUE(record.ts && record.tv);
    EXPECT_FALSE(record.I.empty()) << "the names of the assortments";
}

} // namespace
} // namespace orvela

namespace orvela {
namespace {

struct Check {
    QString box, typed;
    QString message;                                ///< of a refusal or a warning; none for a silent accept
    QString fix;                                    ///< typed after a refusal, so that the box can be left
    std::function<void(const BlockRecord&)> stored; ///< what the file then holds
};

TEST_F(BlockEditing, EachBoxOfTheDetailPageChecksWhatIsTypedAsItIsLeft)
{
    BlockRecord second = spruceBlockRecord();
    second.x40 = "2";
    second.s55 = "57"; // of a group with three site classes
    second.p28 = 24;
    second.bos = 3;
    second.t1 = second.t2 = second.t3 = second.t4 = second.t5 = second.t6 = second.t7 = second.t8 = true;
    given({spruceBlockRecord(), second});
    const std::vector<Check> checks{
        {"p22", "0,5", {}, {}, [](const BlockRecord& r) { EXPECT_EQ(r.p22, 0.5); }},
        {"p22", "0", "Zakmenění není v intervalu 1 až 15", "15", {}},
        {"p22", "15,01", "Zakmenění není v intervalu 1 až 15", "9",
         [](const BlockRecord& r) { EXPECT_EQ(r.p22, 9); }},
        {"p17", "0", "Výměra skupiny musí být nenulová", "20000",
         [](const BlockRecord& r) { EXPECT_EQ(r.zast, 50); }},
        // The species area is put back to 0, which can then be left.
        {"p25", "30000", "Výměra dřeviny musí být < nebo = výměře porostní skupiny", "",
         [](const BlockRecord& r) {
             EXPECT_EQ(std::tuple(r.p25, r.zast, r.sum), std::tuple(0.0, 0.0, 333550.0));
         }},
        {"zast", "0", "Zastoupení dřeviny musí být > 0 a <=100", "100",
         [](const BlockRecord& r) { EXPECT_EQ(r.p25, 20000); }},
        {"p28", "5", "AVB musí být v intervalu 10 až 40, nebo 0", "",
         [](const BlockRecord& r) { EXPECT_EQ(r.p28, 0); }},
        {"bos", "4", {}, {}, [](const BlockRecord& r) { EXPECT_EQ(r.bos, 4); }},
        {"p28",
         "25",
         {},
         {},
         [](const BlockRecord& r) { EXPECT_NE(r.bos, 4) << "the class follows the AVB"; }},
        {"p28", "0", {}, {}, [](const BlockRecord& r) { EXPECT_NE(r.bos, 0) << "the class stays"; }},
        {"s55", "bk", {}, {}, [](const BlockRecord& r) { EXPECT_EQ(r.s55, "50"); }},
        {"s55",
         "qq",
         "Neexistujicí kód / zkratka dřeviny",
         {},
         [](const BlockRecord& r) { EXPECT_EQ(r.s55, ""); }},
        {"s55", "1", {}, {}, [](const BlockRecord& r) { EXPECT_EQ(r.s55, " 1"); }},
        {"kval",
         "9",
         {},
         {},
         [](const BlockRecord& r) { EXPECT_EQ(std::pair(r.m_vi, r.sum), std::pair(200.0, 100000.0)); }},
    };
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        for (const Check& check : checks) {
            SCOPED_TRACE((check.box + " " + check.typed).toStdString());
            enter(user, check.box, check.typed);
            if (!check.message.isEmpty())
                user.answers(check.message);
            if (!check.fix.isNull()) {
                EXPECT_EQ(user.focused(), check.box) << "a refused value keeps the cursor in its box";
                user.press("Ctrl+A");
                user.fill({check.fix});
            }
            if (check.stored)
                check.stored(stored().at(0));
            EXPECT_FALSE(stored().at(0).t1 || stored().at(0).t6) << "the flags wait for the species list";
        }
        // Leaving the species list writes what the checks found; the editor sets no flag of the site type.
        user.click("s55");
        user.press("Menu");
        user.sees("Dřeviny");
        user.press("Esc");
        const BlockRecord first = stored().at(0);
        EXPECT_EQ(std::vector({first.t1, first.t2, first.t3, first.t4, first.t5, first.t6, first.t7, first.t8,
                               first.tf}),
                  std::vector({true, true, false, false, false, true, false, true, false}));
        // The site class that the AVB gives can't be typed over, until another record is taken.
        enter(user, "p28", "30");
        EXPECT_TRUE(static_cast<QLineEdit&>(user.widget("bos")).isReadOnly());
        user.press("Alt+D");
        EXPECT_FALSE(static_cast<QLineEdit&>(user.widget("bos")).isReadOnly());
        // Passing the site class of this record keeps its AVB, and leaving the species list writes its own
        // flags.
        enter(user, "bos", "3");
        EXPECT_EQ(stored().at(1).p28, 24);
        user.click("s55");
        user.press("Menu");
        user.sees("Dřeviny");
        user.press("Esc");
        EXPECT_TRUE(stored().at(1).tf);
        EXPECT_FALSE(stored().at(0).tf);
        // The species with an AVB takes the site class from it again; a record command frees the box.
        enter(user, "p28", "0");
        user.press("Alt+E Alt+D");
        enter(user, "bos", "7");
        user.answers("Bonitní stupeň musí být v intervalu 1 až 3");
        EXPECT_EQ(stored().at(1).bos, 7) << "only warned of";
        EXPECT_TRUE(stored().at(1).t8 && stored().at(1).tf) << "until the species list is left";
        user.click("s55");
        user.press("Menu");
        user.sees("Dřeviny");
        user.press("Esc");
        EXPECT_FALSE(stored().at(1).t8 || stored().at(1).tf);

        // Volume and diameter class can be typed only as the data-source option allows.
        EXPECT_TRUE(static_cast<QLineEdit&>(user.widget("celk")).isReadOnly());
        user.click("Vstup dat  ");
        enter(user, "vyc", "30");
        enter(user, "celk", "0");
        EXPECT_TRUE(stored().at(1).tv) << "a volume of 0 with a diameter class leaves the record valid";
        EXPECT_FALSE(user.reads("NESORTIMENTOVÁNO"));
        enter(user, "vyc", "0");
        EXPECT_FALSE(stored().at(1).ts);
        EXPECT_TRUE(user.reads("NESORTIMENTOVATELNÉ"));
        EXPECT_TRUE(user.reads("NESORTIMENTOVÁNO"));
    });
}

TEST_F(BlockEditing, AbsurdVolumesAndSharesShowWholeAndTheBarsStayOnTheChart)
{
    // Volumes of eight digits, as in no stand, and a negative one, as a share row with a negative share
    // gives it; the editor sortiments the record anew as it opens.
    BlockRecord record = spruceBlockRecord();
    record.celk = 99'999'999.99;
    record.m_i = 89'999'999.99;
    record.m_vi = -9'999'999.99;
    record.m_z = "3";
    record.c_i = 1'850;
    record.c_vi = 500;
    given({record});
    edit([&](User& user) {
        user.press("Ctrl+Tab");
        ASSERT_TRUE(user.reads("SORTIMENTACE HMOTY"));
        QStringList names{"hmotbk", "sum", "zpen", "metoda"};
        for (int n = 1; n <= assortmentCount; ++n) {
            for (const char* column : {"m", "c", "pcc", "prc"})
                names << column + QString::number(n);
        }
        for (const QString& name : names) {
            const auto& box = static_cast<const QLineEdit&>(user.widget(name));
            EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()), box.contentsRect().width() - 4)
                << name.toStdString() << ": " << box.text().toStdString();
        }
        EXPECT_EQ(user.shown("metoda"), "Měření na zkusných plochách");
    });

    // Over the top and below the axis, as the chart would draw them without a stop.
    BlockRecord uneven;
    uneven.celk = 100;
    uneven.m_i = 130;
    uneven.m_vi = -30;
    const std::optional<BlockRecord> shown = uneven;
    AssortmentChart chart(shown);
    chart.resize(chart.sizeHint());
    QImage picture(chart.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    chart.render(&picture);
    int highest = picture.height(), lowest = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == QColor(0, 128, 128)) {
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
            }
        }
    }
    ASSERT_GE(lowest, 0);
    EXPECT_LE(lowest - highest, fullBar) << "no bar longer than the scale";
    EXPECT_LT(lowest, picture.height() - chart.fontMetrics().height()) << "no bar over the numbers below";
}

TEST_F(BlockEditing, EachSortOptionIsChosenByItsAccessKey)
{
    given({BlockRecord{.dr_p = 10, .s55 = " 1"}});
    edit([](User& user) { expectEachOptionChosenByItsKey(user); });
}

} // namespace
} // namespace orvela
