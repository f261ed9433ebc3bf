/*
 * Works the worksheet export and the MS-DOS copy through the program's menus and checks the files
 * they leave in the data folder. The fixture first writes a data set of three forest records that
 * differ in their parcel, so that their order shows. The helpers pick that data set, then hand
 * over to the script of the test.
 */
#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/table.h"
#include "support/data_sets.h"
#include "support/failing_disk.h"
#include "support/program.h"

namespace orvela {
namespace {

class Exports : public Program {
protected:
    Exports()
    {
        std::vector<Record> records(3, forestRecord());
        records[0].parcela = "10";
        records[1].parcela = "9";
        records[2].parcela = "11";
        source = writeDataSet(*workspace, "#Les.dbf", records);
    }

    static void withFirstDataSet(
        const QString& bar, const Script& script = [](User&) {})
    {
        menu(bar, [&](User& user) {
            user.sees("Otevírání souboru");
            user.press("Enter");
            script(user);
        });
    }

    static void exportSheet(const QString& sortKeys, const QString& message)
    {
        withFirstDataSet("3.2.1", [&](User& user) {
            user.sees("Převod do EXCELu");
            user.press(sortKeys);
            user.answers(message);
        });
    }

    /// The texts in the first column of the worksheet.
    QStringList firstColumn() const
    {
        // A record is a four-byte head and a body whose length is read from the third byte: a text
        // of two characters takes 12 + 2 = 14 bytes. The walk keeps in step while bodies stay
        // below 256 bytes.
        constexpr char label = 4;
        const QByteArray bytes = readFile(workspace->path + "#Les.XLS");
        QStringList texts;
        for (qsizetype at = 0; at < bytes.size(); at += 4 + uchar(bytes[at + 2])) {
            if (bytes[at] == label && bytes[at + 6] == 0)
                texts << decoded(bytes.mid(at + 12, bytes[at + 11]));
        }
        return texts;
    }

    // Empty until the constructor has written the data set; the tests dereference it unchecked.
    std::optional<DataSetFile> source;
};

TEST_F(Exports, WorksheetFollowsTheDefinitionAndTheChosenOrder)
{
    menu("3.2.2", [](User& user) {
        user.sees("Definice položek přenosu do EXCELu");
        user.press("Down Down Down Down Down Down 1 Ctrl+W"); // the parcel comes first
    });
    exportSheet("Enter", "Export proběhl OK, byl vytvořen soubor: #Les.XLS");
    EXPECT_EQ(firstColumn(), QStringList({"parcela", "10", "9", "11"}));

    // Row 2 is parcel 11, which must now be missing. The order by parcel puts 9 before 10, which a
    // plain comparison of texts would not.
    Table::open(source->path()).setDeleted(2, true);
    exportSheet("Alt+P", "Export proběhl OK");
    EXPECT_EQ(firstColumn(), QStringList({"parcela", "9", "10"}));
}

TEST_F(Exports, WorksheetThatCannotBeWrittenIsNotAnnounced)
{
    {
        // The block ends the failure before the definition below has to be saved.
        const FailingDisk disk;
        exportSheet("Enter", "#Les.XLS nelze");
    }
    Table definition = Table::open(workspace->pthc + "excel.def");
    for (int row = 0; row < definition.count(); ++row)
        definition.set(row, "editace", "N");
    definition.close();
    exportSheet("Enter", "neoznačuje k přenosu žádnou položku");
    EXPECT_FALSE(fileExists(workspace->path + "#Les.XLS"));
}

TEST_F(Exports, MsDosCopyReplacesAnEarlierOneSilently)
{
    // Neither run scripts an answer, so the second must replace the copy without a question.
    withFirstDataSet("3.5");
    withFirstDataSet("3.5");
    const DataSetFile copy(*workspace, ownData, "#LesD.dbf");
    EXPECT_EQ(readRecords(copy), readRecords(*source));
    EXPECT_TRUE(readFile(copy.path()).contains("K\xFDtiny")) << "in CP852";
    EXPECT_EQ(filesMatching(workspace->path, "?LesD.*"), QStringList("#LesD.dbf"));
}

TEST_F(Exports, MsDosCopyAsksBeforeItReplacesADataSet)
{
    // One record here against three in the source tells a kept data set from a replaced one.
    const auto other = writeDataSet(*workspace, "#LesD.dbf", {forestRecord()});
    withFirstDataSet("3.5", [](User& user) { user.answers("Soubor #LesD.dbf již existuje", "Ne"); });
    EXPECT_EQ(readRecords(other).size(), 1);
    withFirstDataSet("3.5", [](User& user) { user.answers("již existuje", "Ano"); });
    EXPECT_EQ(readRecords(other).size(), 3);
}

} // namespace
} // namespace orvela
