/*
 * Checks Czech text handling in two halves: ordering of texts with writing and reading of numbers,
 * then conversion between Unicode and the 8-bit code pages. The number half pins chosen examples
 * first and then compares random values with std::to_chars, so a slip in rounding or digits shows
 * at sizes that nobody listed. The code page half sends all 256 bytes through decoding and back.
 * The tests share no state.
 */
#include "platform/basics/rounding.h"
#include "platform/files/code_page.h"
#include "platform/files/czech.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

namespace orvela {
namespace {

TEST(Czech, TextsFollowTheAlphabetAndDigitsCountAsNumbers)
{
    // Each entry must sort before all that follow it, not just before its neighbour. A leading
    // blank is ignored (" 9" lies between "2" and "9/2"), digits compare by value (9/2 before
    // 9/10), equal values put the leading zero first (010 before 10), and "ch" follows the whole
    // of "h" (Hz before chata).
    const QStringList ascending = {"",        "2",   " 9",   "9/2",    "9/10",  "9a",     "010",   "10",
                                   "100",     "a",   "A",    "á",      "Áb",    "ac",     "Cyril", "Čáp",
                                   "Ďábel",   "Dub", "Hora", "Hz",     "chata", "Chrást", "Iva",   "Nová Ves",
                                   "Nováček", "Rys", "Řeka", "Sýkora", "Šafář", "Zub",    "Žďár",  "Ω"};
    for (int i = 0; i < ascending.size(); ++i) {
        for (int j = i + 1; j < ascending.size(); ++j)
            EXPECT_LT(compareCzech(ascending[i], ascending[j]), 0)
                << qPrintable(ascending[i] + " " + ascending[j]);
    }
    EXPECT_EQ(compareCzech(u"  7", u"7  "), 0);
}

TEST(Czech, NumbersAreWrittenAndRead)
{
    EXPECT_EQ(czechNumber(1234567.675, 2), "1 234 567,68");
    EXPECT_EQ(czechNumber(-123456, 0), "-123 456");
    // A value that rounds to zero loses its minus sign, while a half is rounded away from zero, so
    // -0.5 gives -1.
    EXPECT_EQ(czechNumber(-0.004, 2), "0,00");
    EXPECT_EQ(czechNumber(1234.5, 1, Groups::None), "1234,5");
    EXPECT_EQ(czechNumber(0.05, 3), "0,050");
    EXPECT_EQ(czechNumber(-0.5, 0), "-1");
    EXPECT_EQ(czechNumber(-7.25, 4), "-7,2500");
    EXPECT_EQ(czechNumber(999999999999.99, 2), "999 999 999 999,99");
    EXPECT_EQ(czechNumber(1e16, 1, Groups::None), "10000000000000000,0");

    EXPECT_EQ(parseNumber(u" -1 234,5 "), -1234.5);
    EXPECT_EQ(parseNumber(u"+.5"), 0.5);
    EXPECT_EQ(parseNumber(u"5,"), 5);
    // Blank text reads as zero; std::nullopt is kept for text that isn't a number.
    EXPECT_EQ(parseNumber(u" "), 0);
    for (const char* typed : {"1,2,3", "1e5", "nan", "-", "1-2", "12a"})
        EXPECT_EQ(parseNumber(QString(typed)), std::nullopt) << typed;
}

TEST(Czech, NumbersOfAnyMagnitudeAreWrittenAsTheStandardLibraryWritesThem)
{
    std::mt19937_64 random(12);
    for (int trial = 0; trial < 200'000; ++trial) {
        const int decimals = static_cast<int>(random() % 8);
        // The exponent runs from -4 to 15.5 in steps of a half, so both tiny and very large values
        // come up.
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 40) / 2 - 4);
        const double value = std::uniform_real_distribution(-magnitude, magnitude)(random);
        std::array<char, 400> plain;
        // The value is rounded first, so to_chars has no tie left to settle its own way. It would
        // write a negative zero with its sign, so rounded() must give a plain zero for small
        // negative values.
        const auto written = std::to_chars(plain.data(), plain.data() + plain.size(),
                                           rounded(value, decimals), std::chars_format::fixed, decimals);
        const QString expected =
            QString::fromLatin1(plain.data(), written.ptr - plain.data()).replace('.', ',');
        ASSERT_EQ(czechNumber(value, decimals, Groups::None), expected) << value << " " << decimals;
    }
}

TEST(CodePage, EveryAssignedByteSurvivesAndWhatIsLackingBecomesAQuestionMark)
{
    const struct {
        CodePage page;
        QByteArray unassigned;
    } pages[] = {
        {CodePage::Windows1250, "\x81\x83\x88\x90\x98"},
        {CodePage::Dos852, {}},
        {CodePage::Dos437, {}},
        {CodePage::Dos850, {}},
        {CodePage::Dos866, {}},
        {CodePage::Windows1251, "\x98"},
        {CodePage::Windows1252, "\x81\x8D\x8F\x90\x9D"},
    };
    for (const auto& [page, unassigned] : pages) {
        SCOPED_TRACE(static_cast<int>(page));
        QByteArray all;
        QByteArray written;
        for (int byte = 0; byte < 256; ++byte) {
            all += static_cast<char>(byte);
            // An unassigned byte decodes to the replacement character, which no page can hold, and
            // so it comes back as a question mark.
            written += unassigned.contains(static_cast<char>(byte)) ? '?' : static_cast<char>(byte);
        }
        const QString text = decoded(all, page);
        EXPECT_EQ(text.count(QChar::ReplacementCharacter), unassigned.size());
        EXPECT_EQ(encoded(text, page), written);
        EXPECT_EQ(decodedToUtf8(all.toStdString(), page), text.toStdString());
    }
    // The tree is two UTF-16 units but must give one question mark, not two.
    EXPECT_EQ(encoded(u"ř m² 🌲 \ufffd"), "\xF8 m? ? ?");
    // The literal is split after \xE1 because the "e" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    EXPECT_EQ(encoded(u"Müller Straße Лес", CodePage::Dos850), "M\x81ller Stra\xE1"
                                                               "e ???");
}

} // namespace
} // namespace orvela
