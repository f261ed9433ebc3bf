#include "fst/converted_table.h"
#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/launcher.h"
#include "support/folders.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace orvela {
namespace {

/// Runs the converter in a scratch folder on an FST file of these bytes, with the delivered definition.
class Converter : public testing::Test {
protected:
    std::optional<Table> convert(const QByteArray& fst, const QString& definition = "X_jis.def")
    {
        saveFile(folder.path("les.FST"), fst);
        // Absolute here, since the converter runs in another folder, under Windows perhaps on another drive.
        const QString definitionPath =
            QFileInfo(deliveredFolder() + "CISEL/" + definition).absoluteFilePath();
        const auto cause = runToEnd(ORVELA_KNVY, {definitionPath, folder.path("les.FST")}, folder.path());
        EXPECT_TRUE(cause);
        lastCause = cause.value_or("");
        auto table = Table::readIfPresent(folder.path(convertedTableName));
        if (!table && cause)
            std::cerr << cause->toStdString() << '\n';
        return table;
    }

    ScratchFolder folder;
    QString lastCause; ///< what the converter wrote to its standard error
};

TEST_F(Converter, MatchesColumnsByNameInAnyOrder)
{
    // Columns that the definition doesn't know are passed over; those that the file lacks stay empty.
    const auto table =
        convert(encoded(u"@\r\n&\r\n7\r\nDR_ZKR\r\nETAZ_PP\r\nJINE\r\nODD\r\nDIL\r\nPOR\r\nNIC\r\n2\r\n"
                        u"5@0,35@x@7@ 1 @a 2@\r\n"
                        u"BK@1.5@@12@@3@\r\n"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->count(), 2);
    const Row first = (*table)[0];
    EXPECT_EQ(first.text("dr_zkr"), " 5");
    EXPECT_EQ(first.number("etaz_pp"), 0.35);
    EXPECT_EQ(first.number("odd"), 7);
    EXPECT_EQ(first.text("dil"), "1");
    EXPECT_EQ(first.text("por"), "a2");
    EXPECT_EQ(first.number("vek"), 0);
    EXPECT_EQ((*table)[1].text("dr_zkr"), "BK");
    EXPECT_EQ((*table)[1].number("etaz_pp"), 1.5);
}

// Most numbers are plain digits, which are read at once; every other form a number may take reads as before.
TEST_F(Converter, ReadsEveryFormOfNumber)
{
    // The last four have more digits than a double holds exactly, and three of them more than a whole number
    // of 64 bits.
    const std::pair<const char*, double> numbers[] = {
        {"12", 12},
        {"-2.25", -2.25},
        {"0,35", 0.35},
        {"1234567.8901", 1234567.8901},
        {"007", 7},
        {"+3", 3},
        {".5", 0.5},
        {"1e2", 100},
        {" 4 ", 4},
        {"-0", 0},
        {"0.1", 0.1},
        {"9999999.9999", 9999999.9999},
        {"1.0000000000000000000", 1},
        {"-1.0000000000000000000", -1},
        {"0.00000000000000000001", 0},
        {"2.50000000000000000000", 2.5},
    };
    QByteArray fst = "@\r\n&\r\n2\r\nETAZ_PP\r\nNIC\r\n" + QByteArray::number(std::size(numbers)) + "\r\n";
    for (const auto& [text, number] : numbers)
        fst += QByteArray(text) + "@\r\n";
    const auto table = convert(fst);
    ASSERT_TRUE(table);
    for (int row = 0; row < std::ssize(numbers); ++row)
        EXPECT_EQ((*table)[row].number("etaz_pp"), numbers[row].second) << numbers[row].first;
}

TEST_F(Converter, ReadsUtf8WithItsMarkAndLineFeeds)
{
    const auto table = convert("\xEF\xBB\xBF@\n&\n3\nODD\nKU_NAZ\nNIC\n1\n3@Křtiny@\n", "bzl.def");
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0].text("ku_naz"), "Křtiny");
}

TEST_F(Converter, FileThatBreaksTheLayoutGivesNoTableAndACzechCauseWithItsLine)
{
    const struct {
        QByteArray fst;
        const char* cause;
    } broken[] = {
        {"", "není ve tvaru FST: je prázdný."},
        {"&\r\n@\r\n1\r\nODD\r\n0\r\n", "není ve tvaru FST: nemá na řádku 1 značku @."},
        {"@\r\n&\r\n2\r\nODD\r\n0\r\n", "není ve tvaru FST: končí řádkem 5, chybí počet vět."},
        {"@\r\n&\r\n2\r\nODD\r\nNIC\r\n2\r\n7@\r\n", "není ve tvaru FST: končí řádkem 7, chybí věta."},
        {"@\r\n&\r\n2\r\nODD\r\nNIC\r\n1\r\n7@\r\n8@\r\n",
         "není ve tvaru FST: má na řádku 8 další větu, udává však jen 1."},
        {"@\r\n&\r\n2\r\nODD\r\nNIC\r\n1\r\n7\r\n",
         "není ve tvaru FST: věta na řádku 7 má počet položek 1 místo 2."},
        {"@\r\n&\r\n2\r\nODD\r\nNIC\r\n1\r\n7@@\r\n",
         "není ve tvaru FST: věta na řádku 7 má počet položek 3 místo 2."},
        {"@\r\n&\r\n2\r\nODD\r\nNIC\r\n2\r\n7@\r\n7a@\r\n",
         "má na řádku 8 ve větě 2 v položce ODD hodnotu \"7a\", která není číslem."},
        {"@\r\n&\r\n2\r\nODD\r\nNIC\r\nx\r\n", "není ve tvaru FST: neobsahuje na řádku 6 počet vět."},
        {"@\r\n&\r\n2\r\nODD\r\nNIC\r\n1\r\n1234567@\r\n",
         "má na řádku 7 ve větě 1 v položce ODD hodnotu \"1234567\", která se do tabulky nevejde."},
    };
    for (const auto& [fst, cause] : broken) {
        EXPECT_FALSE(convert(fst)) << fst.toStdString();
        EXPECT_EQ(lastCause.trimmed(),
                  "Soubor " + QDir::toNativeSeparators(folder.path("les.FST")) + ' ' + cause)
            << fst.toStdString();
    }
}

// A long file is read and converted in pieces at once: the cause told is still that of the first record
// that breaks the layout, and only without such a record that of the first value that can't be converted.
TEST_F(Converter, LongFileGivesTheCauseOfItsFirstBrokenRecord)
{
    const auto plan = [](int count, int lines, const std::map<int, QByteArray>& changed) {
        QByteArray fst = "@\r\n&\r\n2\r\nODD\r\nNIC\r\n" + QByteArray::number(count) + "\r\n";
        for (int record = 1; record <= lines; ++record)
            fst += (changed.contains(record) ? changed.at(record) : "7@") + "\r\n";
        return fst;
    };
    const struct {
        QByteArray fst;
        const char* cause;
    } broken[] = {
        {plan(50'000, 50'000, {{30'001, "7a@"}, {40'001, "8b@"}, {45'001, "1234567@"}}),
         "má na řádku 30007 ve větě 30001 v položce ODD hodnotu \"7a\", která není číslem."},
        {plan(50'000, 50'000, {{20'001, "7a@"}, {40'001, "7"}, {49'000, "7@@"}}),
         "není ve tvaru FST: věta na řádku 40007 má počet položek 1 místo 2."},
        {plan(50'000, 40'000, {{10'000, "7a@"}}), "není ve tvaru FST: končí řádkem 40006, chybí věta."},
        {plan(50'000, 40'000, {{39'999, "7@@"}}),
         "není ve tvaru FST: věta na řádku 40005 má počet položek 3 místo 2."},
    };
    for (const auto& [fst, cause] : broken) {
        EXPECT_FALSE(convert(fst)) << cause;
        EXPECT_EQ(lastCause.trimmed(),
                  "Soubor " + QDir::toNativeSeparators(folder.path("les.FST")) + ' ' + cause);
    }
}

} // namespace
} // namespace orvela
