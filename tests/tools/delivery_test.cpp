/*
 * Tests two steps of a delivery: reading a table from its text source, and copying the delivered
 * files over an installation that already holds the user's data. Both work on real files in
 * scratch folders.
 */
#include "deliver/table_source.h"
#include "install/installation.h"
#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "support/folders.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace orvela {
namespace {

// The row gives sazba before kod, the reverse of the field lines, so values have to be matched by
// the heading above them.
TableSource sourceWithRow(const QByteArray& row)
{
    const ScratchFolder folder;
    saveFile(folder.path("a.table"), "# Rates\nfile a.def\nfield kod C 3\nfield sazba N 5 2\n"
                                     "tag O1 UPPER(kod) for sazba > 0\n---\nsazba,kod\n" +
                                         row);
    return readTableSource(folder.path("a.table"));
}

TEST(TableSource, ArrivesExactlyOrNotAtAll)
{
    // The quoted value begins with a blank and ends with a comma, and both have to survive.
    const auto [fileName, table] = sourceWithRow("1.25,\" ř,\"");
    EXPECT_EQ(fileName, "a.def");
    EXPECT_EQ(table.tags(), (Tags{{"O1", "UPPER(kod)", "sazba > 0"}}));
    EXPECT_EQ(table[0].text("kod"), " ř,");
    EXPECT_EQ(table[0].number("sazba"), 1.25);

    // One fault in each: three decimals for two, "100.00" too wide for 5, no number, four letters
    // for three, a character that is refused although the text is short enough, a value missing, a
    // value too many.
    for (const char* row : {"1.255,a", "100,a", "x,a", "1,abcd", "1,m²", "1", "1,a,b"})
        EXPECT_THROW(sourceWithRow(row), Failure) << row;
}

TEST(Installation, RefreshesTheProgramsFilesAndKeepsTheUsers)
{
    // A companion file follows its table: edited.fpt stays away because the user has edited.def,
    // and erased.fpt is replaced because erased.dbf is gone.
    const struct {
        QString name;
        QString present; ///< the name under which the installation has it, if it does
        bool isDelivered;
    } files[] = {
        {"Help/01.htm", "Help/01.htm", true},
        {"CISEL/a.layout", "CISEL/a.layout", true},
        {"CISEL/orvela_def.dbf", "CISEL/orvela_def.dbf", true},
        {"CISEL/config.mem", "CISEL/config.mem", false},
        {"CISEL/majitele.dbf", "CISEL/MAJITELE.DBF", false},
        {"CISEL/edited.def", "CISEL/edited.def", false},
        {"CISEL/edited.fpt", "", false},
        {"CISEL/erased.dbf", "", true},
        {"CISEL/erased.fpt", "CISEL/erased.fpt", true},
    };
    const ScratchFolder delivered;
    const ScratchFolder installed;
    const auto put = [](const QString& path, const char* content) {
        makeFolder(folderOf(path));
        saveFile(path, content);
    };
    makeFolder(delivered.path("VYNOS/DATA"));
    for (const auto& file : files) {
        put(delivered.path(file.name), "delivered");
        if (!file.present.isEmpty())
            put(installed.path(file.present), "the user's");
    }

    installFiles(delivered.path(), installed.path());
    EXPECT_TRUE(QFileInfo(installed.path("VYNOS/DATA")).isDir());
    for (const auto& file : files) {
        const QString path = installed.path(file.name);
        // False covers both a file that is missing and one that still holds the user's content.
        EXPECT_EQ(fileExists(path) && readFile(path) == "delivered", file.isDelivered)
            << file.name.toStdString();
    }
}

} // namespace
} // namespace orvela
