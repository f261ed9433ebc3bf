#include "platform/files/safe_save.h"
#include "platform/tables/table.h"
#include "support/data_sets.h"
#include "support/failing_disk.h"
#include "support/program.h"

namespace orvela {
namespace {

using testing::Each;
using testing::Field;

class ConstantFill : public Program {
protected:
    /// Forest in the compartments 1, 2, 12 and 100.
    DataSetFile writeForest()
    {
        // The numbers are stored with and without leading blanks: choosing 1 must find "  1" and
        // must not take in 12 or 100.
        std::vector<Record> records;
        for (const char* compartment : {"  1", "2", " 12", "100"}) {
            records.push_back(forestRecord());
            records.back().x40 = compartment;
        }
        return writeDataSet(*workspace, "#Les.dbf", records);
    }

    /// Runs the script from the dialog of the constant on. `field` begins the description of the field.
    static void fill(const QString& field, const Script& script, const QString& kind = {})
    {
        menu("4.1.5.3", [&](User& user) {
            user.sees("Otevírání souboru");
            if (!kind.isEmpty())
                user.click(kind);
            user.press("Down Enter");
            user.sees("Nastavte položku pro zadání konstanty");
            user.type(field);
            user.press("Esc");
            user.sees("Vložení konstanty do všech záznamů");
            script(user);
        });
    }

    // Ends once the choice of records is made; a dialog that follows from it is left to the
    // caller.
    static void confirm(User& user, const QString& constant, const QString& modeKeys = "Enter")
    {
        user.type(constant);
        user.press("Enter");
        user.sees("Doplňování konstant do vybraných záznamů");
        user.press(modeKeys);
    }
};

TEST_F(ConstantFill, FillsTheChosenRecordsAndValuesThemAll)
{
    // Rotations start at 100, so 120 shows a filled record. Marked records are left out: Space
    // marks the first, two on the second cancel out and * marks the third, giving 100, 120, 100,
    // 120. The interval 1 to 10 takes in 1 and 2 but not 12 or 100, so compartments compare as
    // numbers; as text, 2 would come after 10.
    const struct {
        QString mode, dialog, keys;
        std::vector<int> rotations;
    } cases[] = {
        {"Enter", "", "", {120, 120, 120, 120}},
        {"Down Enter", "nechcete doplnit", "Space Down Space Space Down * Esc", {100, 120, 100, 120}},
        {"Down Down Enter", "prostorového rozdělení", "1 Enter", {120, 100, 100, 100}},
        {"Down Down Enter", "prostorového rozdělení", "Enter", {120, 120, 120, 120}},
        {"Down Down Enter", "prostorového rozdělení", "1 Esc", {100, 100, 100, 100}},
        {"Down Down Down Enter", "intervalů oddělení", "1 Tab 1 0 Enter", {120, 120, 100, 100}},
        {"Down Down Down Enter", "intervalů oddělení", "1 Tab 1 0 Esc", {100, 100, 100, 100}},
        {"Esc", "", "", {100, 100, 100, 100}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.mode + ", " + each.keys).toStdString());
        const auto file = writeForest();
        fill("Obm", [&](User& user) {
            confirm(user, " 120 let", each.mode);
            if (!each.dialog.isEmpty())
                user.sees(each.dialog);
            user.press(each.keys);
        });
        std::vector<int> rotations;
        for (const Record& record : readRecords(file)) {
            rotations.push_back(record.obm);
            // Holds for the cancelled cases too, since the valuation does not depend on anything
            // being filled.
            EXPECT_GT(record.kcs_ha, 0);
        }
        EXPECT_EQ(rotations, each.rotations);
    }
}

TEST_F(ConstantFill, NumberMustFitTextIsCutAndCodesTakeTheirStoredForm)
{
    const auto file = writeForest();
    fill("Zakm", [](User& user) {
        // Rounded to two decimals this is 100,00, which is too wide for the field; the dialog
        // stays open for another number.
        user.type("99,999");
        user.press("Enter");
        user.answers("Číslo 100,00 se do pole P22 nevejde");
        confirm(user, "7,5");
    });
    fill("List", [](User& user) { confirm(user, " 1234567"); });
    fill("Soubor", [](User& user) { confirm(user, "4s"); });
    fill("Kód / z", [](User& user) { confirm(user, "2"); });
    // The four fills ran one after another on the same file, so this also shows that a later one
    // keeps the earlier values.
    EXPECT_THAT(readRecords(file), Each(AllOf(Field(&Record::p22, 7.5), Field(&Record::lv, "12345"),
                                              Field(&Record::p21_p21ch, "4S"), Field(&Record::s55, " 2"))));
}

TEST_F(ConstantFill, OnlyForestRecordsAreValuedByTheMethodOfTheirDataSet)
{
    Record greenery = forestRecord();
    greenery.dr_p = 14;
    const auto file = writeDataSet(*workspace, "$Park.dbf", {forestRecord(), greenery});
    // Esc at the constant fills nothing, which leaves the valuation as the only change. Here the
    // value goes to z_au and kcs_ha is 0.
    fill(
        "Obm", [](User& user) { user.press("Esc"); }, "Nelesní porosty");
    EXPECT_THAT(
        readRecords(file),
        ElementsAre(AllOf(Field(&Record::z_au, testing::Gt(0)), Field(&Record::kcs_ha, 0)), greenery));
}

TEST_F(ConstantFill, MarksNeverReachTheFileAndDeletedRecordsStayAsTheyAre)
{
    const auto file = writeForest();
    // The deleted record is absent from the list, so list row 1 is record 2 of the file,
    // compartment 12.
    Table::open(file.path()).setDeleted(0, true);
    fill("Obm", [&](User& user) {
        confirm(user, "120", "Down Enter");
        // Taken with the list already open, so the comparison covers the marking alone.
        const QByteArray before = readFile(file.path());
        user.sees("nechcete doplnit");
        user.clickRow(1);
        EXPECT_EQ(user.listed().at(1), "*| 12|A|8|1|SM|80|431|3K|10,00|3");
        EXPECT_EQ(readFile(file.path()), before);
        user.press("Esc");
    });
    const Table table = Table::read(file.path());
    QStringList found;
    for (int row = 0; row < table.count(); ++row)
        found << table[row].text("obm") + (table[row].isDeleted() ? " deleted" : "");
    EXPECT_EQ(found, QStringList({"100 deleted", "120", "100", "120"}));
}

TEST_F(ConstantFill, FullDiskLeavesTheDataSetAsItWas)
{
    const auto file = writeForest();
    const auto before = readRecords(file);
    fill("Obm", [](User& user) {
        // Lives only inside the script: the disk fails from the confirmation until the message is
        // answered, and works again when the test reads the file.
        const FailingDisk disk;
        confirm(user, "120");
        user.answers("#Les.dbf");
    });
    EXPECT_EQ(readRecords(file), before);
}

} // namespace
} // namespace orvela
