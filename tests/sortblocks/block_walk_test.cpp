/*
 * Drives the sortimentation editor with a random but repeatable walk of keys over four prepared
 * records. After each step it reads the stored records back and holds two rules against them: the
 * results of each record are those that vypsrt gives for its inputs, and at most one record's
 * inputs have changed. takeStep chooses the keys by the box that has the focus, while inputsOf and
 * resultsOf split a record into the two halves that the rules compare.
 */
#include "block_editing.h"
#include "engine/sortimentation.h"
#include "sortblocks/open_block.h"
#include "support/walk.h"

namespace orvela {
namespace {

// Values to type, by the name of the box that takes them. One word of the string is drawn at
// random, so a single value can hold no space.
const QHash<QString, QString> typedValues{
    {"x40", "1 2 7"},         {"y39", "1 3"},          {"s55", "SM BO bk 21 41 00 QQ 1"},
    {"p17", "0 5000 20000"},  {"p25", "0 3000 30000"}, {"zast", "0 40 100 120"},
    {"p22", "0 0,5 9 16"},    {"p28", "0 5 24 33"},    {"bos", "0 2 5 8"},
    {"veku", "35 90 140"},    {"kval", "1 3 5 8 9"},   {"celk", "0 12,5 200 3000"},
    {"vyc", "0 13 29 48 63"}, {"m_z", "1 6 9"},        {"seznam", "2 21 50 7"},
};

/// The record without what sortimenting and the checks write.
BlockRecord inputsOf(BlockRecord record)
{
    for (const auto member : assortmentVolumes)
        record.*member = 0;
    for (const auto member : assortmentPrices)
        record.*member = 0;
    for (const auto member : assortmentNames)
        record.*member = {};
    record.zpen = record.sum = 0;
    record.ts = record.tv = record.te = false;
    record.t1 = record.t2 = record.t3 = record.t4 = record.t5 = record.t6 = record.t7 = record.t8 =
        record.tf = false;
    return record;
}

// Volume and price of each assortment in turn, then zpen and sum: one fixed order, so that two
// records compare in one check.
std::vector<double> resultsOf(const BlockRecord& record)
{
    std::vector<double> results;
    for (int n = 0; n < assortmentCount; ++n)
        results.insert(results.end(), {record.*assortmentVolumes[n], record.*assortmentPrices[n]});
    results.insert(results.end(), {record.zpen, record.sum});
    return results;
}

class BlockWalk : public BlockEditing {
protected:
    /// What the sample tables give for the record's inputs.
    std::vector<double> resultsDue(BlockRecord record)
    {
        // Recomputes in the copy taken by value, so the caller's record keeps the results that
        // were stored.
        vypsrt(record, models.view(), workspace->regulation());
        return resultsOf(record);
    }

    void takeStep(User& user)
    {
        // Of 100 draws 12 go to a command and 8 to the keys of a list or menu; 55 more (20 to 74)
        // may type a value before moving on.
        const auto dice = walk.random() % 100;
        if (dice < 12)
            return user.press(
                walk.anyOf("Alt+P Alt+S Alt+D Alt+E Alt+E Alt+T Alt+N Alt+R Ctrl+Tab Ctrl+Tab"));
        if (dice < 20)
            return user.press(walk.anyOf("Menu Esc Up Down Right"));
        const QString box = user.focused();
        if (box.front().isUpper()) // a command or an option; Tab would go through them all
            return user.press(walk.anyOf("Ctrl+Tab Alt+P Alt+D Space"));
        if (dice < 75 && typedValues.contains(box))
            user.type(walk.anyOf(typedValues[box]));
        user.press(box == "seznam" ? walk.anyOf("Enter Right Right") : "Tab");
    }

    // The fixed seed repeats the same walk on each run, so the step named in a failure can be
    // reached again.
    Walk walk{1966};
    BlockModels models = activeModels(*workspace);
};

TEST_F(BlockWalk, ResultsAreAlwaysThoseOfTheInputsAndNoOtherRecordChanges)
{
    std::vector<BlockRecord> records;
    for (const auto& [x40, s55, kval, vyc] : {std::tuple(" 1", " 1", 3, "29"), std::tuple("2", "21", 9, "40"),
                                              std::tuple("3", "41", 2, "0"), std::tuple("4", "50", 4, "")}) {
        BlockRecord record = spruceBlockRecord();
        record.x40 = x40;
        record.s55 = s55;
        record.kval = kval;
        record.vyc = vyc;
        // The records start out consistent; otherwise the checks would fail on rows that the walk
        // has not touched yet.
        vypsrt(record, models.view(), workspace->regulation());
        records.push_back(record);
    }
    given(records);

    int changes = 0;
    menu("4.S.1", [&](User& user) {
        user.sees("Otevírání souboru sortimentačního bloku");
        user.press("Down Enter");
        user.sees("Výpočet sortimentace dříví");
        const QWidget* editor = user.modalWindow();
        user.press("Ctrl+Tab");
        user.click("Vstup dat  ");
        for (int step = 0; step < 600 && !HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step) + " in " + user.focused().toStdString());
            const std::vector<BlockRecord> before = stored();
            takeStep(user);
            walk.settle(user, editor, "Down Enter Esc Esc");

            const std::vector<BlockRecord> after = stored();
            // Rows are paired by position below, so the walk may add records but not lose one.
            ASSERT_GE(after.size(), before.size());
            int changed = 0;
            for (std::size_t row = 0; row < after.size(); ++row) {
                EXPECT_EQ(resultsOf(after[row]), resultsDue(after[row])) << "record " << row;
                // An added row has no earlier state and doesn't count as a change.
                if (row < before.size() && inputsOf(after[row]) != inputsOf(before[row]))
                    ++changed;
            }
            EXPECT_LE(changed, 1);
            changes += changed;
        }
        user.act([&] { static_cast<QDialog*>(user.modalWindow())->accept(); }); // it may end on a refusal
    });
    EXPECT_GT(changes, 40) << "the walk must not spend itself in one box";
}

} // namespace
} // namespace orvela
