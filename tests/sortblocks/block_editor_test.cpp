#include "block_editing.h"

#include "sortblocks/assortment_chart.h"

namespace orvela {
namespace {

using testing::ElementsAre;

TEST_F(BlockEditing, ARecordTypedOnTheDetailPageIsSortimentedByTheSampleTables)
{
    BlockRecord empty;
    empty.dr_p = 10;
    empty.s55 = "00";
    given({empty});
    edit([](User& user) {
        user.press("Ctrl+Tab");
        EXPECT_TRUE(user.reads("SORTIMENTACE HMOTY"));
        enter(user, "s55", "sm");
        user.fill({"10000", "10000", "", "10", "0", "2", "80", "3"}); // areas to quality
        user.click("Vstup dat  ");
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
    EXPECT_EQ(std::tuple(record.s55, record.sum, record.zpen), std::tuple(std::string(" 1"), 333550.0, 1667.75));
    EXPECT_TRUE(record.ts && record.tv);
    EXPECT_FALSE(record.I.empty()) << "the names of the assortments";
}

} // namespace
} // namespace orvela
