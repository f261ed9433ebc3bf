#include "editing.h"
#include "engine/forest.h"
#include "engine/land.h"
#include "engine/non_forest_stand.h"
#include "engine/simplified.h"
#include "support/walk.h"
#include "workspace/regulation_files.h"

namespace orvela {
namespace {

const QHash<QString, QString> typedValues{
    {"dr_p", "2 13 14 10 9"},
    {"parc_m2", "500 12000"},
    {"p17", "0 9000 20000"},
    {"p25", "0 150 8000 30000"},
    {"zast", "0 35,5 100 101"},
    {"p18", "0 3 47 130"},
    {"p22", "0 7 10"},
    {"obm", "0 90 140"},
    {"s55", "SM BK 20 96 00 QQ"},
    {"p28", "0 9 22 34"},
    {"bos", "0 1 3 7"},
    {"p21_p21ch", "5K 4S 00501 D1 MAN ?"},
    {"kcs_ha", "0 4,5 250"},
    {"xx", "0 1,2"},
    {"ki", "2,1"},
    {"kopr", "0,7"},
    {"xxk", "0,5"},
    {"kpd", "0,8 0,85"},
    {"kz", "2"},
    {"ksv", "3"},
    {"k5", "1,2 0,9"},
    {"kd", "1.1 2"},
    {"kd2", "1 3"},
    {"psd", "-10 0 40"},
    {"psd1", "15 70"},
    {"psd2", "-5 5"},
    {"psp", "-30 10"},
    {"psp2", "-150"},
    {"x40", "1 5 9"},
};

/// The record without its results and flags.
Record inputsOf(Record record)
{
    using R = Record;
    for (const auto result : {&R::cena_pu, &R::cena_p, &R::cena_p_v, &R::kcs_ha_v, &R::vek_f, &R::vek_fo,
                              &R::au, &R::z_au, &R::ssb, &R::kppr, &R::objem, &R::d1_3})
        record.*result = 0;
    if (record.isForest())
        record.kcs_ha = record.kopr = 0;
    record.t1 = record.t2 = record.t3 = record.t4 = record.t5 = record.t6 = record.t7 = record.t8 =
        record.tf = false;
    return record;
}

class RandomWalk : public Editing, public testing::WithParamInterface<int> {
protected:
    /// The engine's prices, from the inputs alone.
    auto pricesDue(const Record& stored)
    {
        Record record = inputsOf(stored);
        if (isYield()) {
            if (record.isForest())
                zuvrankv(record, workspace->regulation(), model);
            else
                valueYieldLandItem(record);
            return pricesOf(record);
        }
        const ValuationMethod method = methodOf(file->kind());
        if (!record.isForest())
            valueNonForestLand(record);
        if (method == ValuationMethod::NonForestStands)
            vyp33(record, workspace->regulation());
        else if (record.isForest())
            (method == ValuationMethod::Simplified ? jednod : zuvrank)(record, workspace->regulation());
        return pricesOf(record);
    }

    static std::array<double, 4> pricesOf(const Record& r)
    {
        return {r.cena_p, r.kcs_ha, r.kcs_ha_v, r.cena_p_v};
    }

    void takeStep(User& user)
    {
        const auto dice = walk.random() % 100;
        if (dice < 8)
            return user.press(
                walk.anyOf("Alt+P Alt+S Alt+D Alt+E Alt+E Alt+T Alt+N Alt+R Alt+I Alt+L Alt+O Ctrl+Tab"));
        if (dice < 25)
            return user.press(walk.anyOf("Menu Menu F2 Esc Up"));
        const QString box = user.focused();
        if (box.front().isUpper()) // a command; Tab would go through them all
            return user.press(walk.anyOf("Ctrl+Tab Ctrl+Tab Alt+N Alt+P"));
        if (dice < 75 && typedValues.contains(box))
            user.type(walk.anyOf(typedValues[box]));
        user.press("Enter");
    }

    Walk walk{2008};
    const YieldModel model = readYieldModel(workspace->pthv + "u_o_200_000.dbf");
};

TEST_P(RandomWalk, ResultsFollowTheInputsAndNoOtherRecordChanges)
{
    std::vector<Record> records{forestRecord(), greeneryRecord(), forestRecord(), landRecord(13),
                                greeneryRecord()};
    for (std::size_t row = 0; row < records.size(); ++row)
        records[row].vb = row + 1.0; // tells on the screen which record is current
    given(std::array{"#Les.dbf", "$Park.dbf", "§Maly.dbf", "u#Les^u_o_200_000.dbf"}[GetParam()], records);

    int changes = 0;
    menu(editorBar(), [&](User& user) {
        openEditor(user);
        const QWidget* editor = user.modalWindow();
        for (int step = 0; step < 700 && !HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step) + " in " + user.focused().toStdString());
            const std::vector<Record> before = readRecords(*file);
            const QString current = user.reads("VÝPOČET") ? user.shown("vb") : QString();
            takeStep(user);
            walk.settle(user, editor, "Down Down PgDown Enter Enter Menu Esc");

            const std::vector<Record> after = readRecords(*file);
            int changed = 0;
            for (std::size_t row = 0; row < before.size(); ++row) {
                if (inputsOf(after[row]) == inputsOf(before[row]))
                    continue;
                ++changed;
                EXPECT_EQ(current, QString::number(before[row].vb));
                EXPECT_EQ(after[row].isForest(), before[row].isForest());
                EXPECT_EQ(pricesOf(after[row]), pricesDue(after[row]));
            }
            EXPECT_LE(changed, 1);
            changes += changed;
        }
        user.act(
            [&] { static_cast<QDialog*>(user.modalWindow())->accept(); }); // the walk may end on a refusal
    });
    EXPECT_GT(changes, 50) << "the walk must not spend itself in one box";
}

INSTANTIATE_TEST_SUITE_P(EachKind, RandomWalk, testing::Range(0, 4));

} // namespace
} // namespace orvela
