#include "platform/files/code_page.h"
#include "platform/files/czech.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

TEST(Czech, TextsFollowTheAlphabetAndDigitsCountAsNumbers)
{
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
    EXPECT_EQ(czechNumber(-0.004, 2), "0,00");
    EXPECT_EQ(czechNumber(1234.5, 1, Groups::None), "1234,5");

    EXPECT_EQ(parseNumber(u" -1 234,5 "), -1234.5);
    EXPECT_EQ(parseNumber(u"+.5"), 0.5);
    EXPECT_EQ(parseNumber(u"5,"), 5);
    EXPECT_EQ(parseNumber(u" "), 0);
    for (const char* typed : {"1,2,3", "1e5", "nan", "-", "1-2", "12a"})
        EXPECT_EQ(parseNumber(QString(typed)), std::nullopt) << typed;
}

TEST(CodePage, EveryByteSurvivesAndWhatIsLackingBecomesAQuestionMark)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    for (const CodePage page : {CodePage::Windows1250, CodePage::Dos852}) {
        EXPECT_EQ(encoded(decoded(all, page), page), all);
        EXPECT_EQ(decodedToUtf8(all.toStdString(), page), decoded(all, page).toStdString());
    }
    EXPECT_EQ(encoded(u"ř m² 🌲"), "\xF8 m? ?");
}

} // namespace
} // namespace orvela
