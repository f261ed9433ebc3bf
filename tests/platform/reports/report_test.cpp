/*
 * Checks how layouts are parsed, how phrases are filled from records and how reports arrange their
 * lines, without any output device. A sample table and a layout make a report, which linesOf()
 * flattens into strings that can be compared in printed order. Faulty layouts and failing records
 * are checked by the message of the failure they throw.
 */
#include "platform/files/czech.h"
#include "platform/files/failure.h"
#include "platform/reports/names.h"
#include "platform/reports/sample.h"
#include "support/printers.h"

#include <QMap>

#include <gmock/gmock.h>

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Cells are joined by '|', so an empty cell still shows: "Za buk|10,00|" is a total whose last
// column is blank. A line of a single cell has no bar.
QStringList linesOf(const Report& report)
{
    QStringList lines;
    for (const ReportLine& line : report.lines()) {
        QStringList texts;
        for (const ReportCell& cell : report.cells(line))
            texts << cell.text;
        lines << texts.join('|');
    }
    return lines;
}

TEST(Layout, FaultsAreToldWithTheirFileAndLine)
{
    const QByteArray column = "column A\n  text {name}\n";
    // Each message is only a part of the full text. Twelve doublings of "a" would grow to 4,096
    // prices, which has to be refused as too long.
    const std::pair<QByteArray, const char*> cases[] = {
        {"# one\n\ntitel X", "main.layout má chybu na řádku 3"},
        {"  sum", "na řádku 1"},
        {column + "  heading X", "na řádku 3"},
        {column + "  decimals 99", "počet desetinných míst"},
        {"let x", "chybí název"},
        {"include ../secret", "z téže složky"},
        {"include /etc/passwd", "z téže složky"},
        {"include loop", "loop.layout má chybu na řádku 1: soubor „MAIN“ už byl vložen"},
        {"title \xFF.", "UTF-8"},
        {"", "žádný sloupec"},
        {"column A", "buď „text“, nebo „number“"},
        {column + "  sum", "nelze sečíst"},
        {column + "group {name}\n  without A", "skupina „{name}“ vynechává součet sloupce „A“"},
        {"column A\n  number price\n  sum", "první sloupec"},
        {column + "column B\n  number name", "main.layout má chybu: Výraz „name“ nedává číslo"},
        {column + "title {nonesuch}", "NONESUCH"},
        {column + "title [{name}", "závorky"},
        {column + "title {name", "závorky"},
        {column + "let a = a + 1", "main.layout má chybu"},
        {column + "let a = price\n" + QByteArray("let a = a + a\n").repeated(12), "příliš dlouhý"},
        {column + "phrase a = x\n" + QByteArray("phrase a = {a}\n").repeated(1000), "příliš dlouhý"},
    };
    const Sample sample;
    for (const auto& [text, message] : cases) {
        // The second file includes the first as "MAIN", so the loop must be noticed although the
        // letters differ in case.
        const QMap<QString, QByteArray> files{{"/main.layout", text}, {"/loop.layout", "include MAIN"}};
        const auto source = [&](const QString& path) { return files.value(path); };
        // The report has to be built as well: parseLayout() doesn't get the table, so an unknown
        // field or a text used as a number can't come to light before.
        EXPECT_THAT([&] { Report(parseLayout("/", "main", source), sample.table, {}); },
                    ThrowsMessage<FileFailure>(HasSubstr(message)))
            << text.toStdString();
    }
}

TEST(Phrase, WritesValuesInCzechAndDropsWhatIsBlank)
{
    Sample sample;
    sample.add("", " buk\r\nlesní ", 1234.5);
    // A line break's two characters become two blanks, and the ends are trimmed. Plain {price}
    // keeps its own decimals without grouping, while ":2" and ":0" round and group the thousands.
    // A part in square brackets vanishes when its value is blank or zero, as with the empty place
    // and price - price.
    const std::pair<const char*, const char*> cases[] = {
        {"<{name}>", "<buk  lesní>"},
        {"{price} a {price:2}", "1234,5 a 1 234,50"},
        {"{price * 2000}", "2469000"},
        {"x[/{place}][ ({price - price})][ {price:0} Kč]", "x 1 235 Kč"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Phrase(text, sample.table, {})(sample.table[0]), expected);

    // Read from the bytes of the record: letters of the code page, and its no-break blank trimmed too.
    sample.add("", "\u00a0Žďár nad\tSázavou ", 0);
    EXPECT_EQ(Phrase("[{place}: ]{name}!", sample.table, {})(sample.table[1]), "Žďár nad Sázavou!");
}

TEST(Phrase, GivesEachRecordItsOwnTextInAnyOrder)
{
    Sample sample;
    sample.add("A", "buk", 1);
    sample.add("A", "dub", 1);
    sample.add("A", "buk", 2);

    // A caller's name that tells which fields it reads, and one that doesn't.
    const Expression::Names names = namesFrom({
        {"initial", computedText([](Row row) { return row.text("name").left(1); }, std::vector{1})},
        {"cost", computedText([](Row row) { return row.text("price").trimmed(); })},
    });
    const Phrase known("{place} {name}/{initial}", sample.table, names);
    const Phrase unknown("{place}/{cost}", sample.table, names);
    // Rows 0 and 2 agree in place and name but not in price, so the first phrase gives the same
    // text for both and the second must not. Going back and staying on a row would show a text
    // left over from another record.
    const std::tuple<int, const char*, const char*> visits[] = {{0, "A buk/b", "A/1"}, {1, "A dub/d", "A/1"},
                                                                {0, "A buk/b", "A/1"}, {2, "A buk/b", "A/2"},
                                                                {2, "A buk/b", "A/2"}, {1, "A dub/d", "A/1"}};
    for (const auto& [row, fromKnown, fromUnknown] : visits) {
        EXPECT_EQ(known(sample.table[row]), fromKnown) << row;
        EXPECT_EQ(unknown(sample.table[row]), fromUnknown) << row;
    }
}

TEST(Report, TotalsAreSumsOfThePrintedLinesInNestedGroups)
{
    Sample sample;
    // Each prints as 0,01, so the total has to be 0,02; adding the stored values first would give
    // 0,01.
    sample.add("A", "buk", 0.005);
    sample.add("A", "buk", 0.005);
    sample.add("A", "dub", 1000);
    sample.add("B", "dub", -2.5); // the inner group ends with the outer one, though its key stays
    const QByteArray layout = priceList + "group {name}\n  total Za {name}";

    // The inner group has no heading, and its total is left out where it would only repeat a
    // single line, as for dub.
    EXPECT_THAT(linesOf(sample.report(layout)),
                ElementsAre("Místo A", "buk|0,01", "buk|0,01", "Za buk|0,02", "dub|1 000,00", "Za A|1 000,02",
                            "Místo B", "dub|-2,50", "Za B|-2,50", "CELKEM|997,52", "Počet záznamů: 4."));
    // Without the details that total is all that stands for the record, so "Za dub" appears.
    EXPECT_THAT(linesOf(sample.report(layout, Details::Hidden)),
                ElementsAre("Místo A", "Za buk|0,02", "Za dub|1 000,00", "Za A|1 000,02", "Místo B",
                            "Za dub|-2,50", "Za B|-2,50", "CELKEM|997,52", "Počet záznamů: 4."));
}

TEST(Report, AGroupLeavesOutTheSumsThatMeanNothingInItsTotals)
{
    Sample sample;
    sample.add("A", "buk", 10);
    sample.add("A", "dub", 20);
    sample.add("B", "dub", 5);
    // The count stands in the first row of a place only, so only places add it up.
    const QByteArray layout =
        priceList + "column Počet\n    number iif(name = \"buk\" .or. place = \"B\", 1, 0)\n    sum\n" +
        "group {name}\n  heading Druh {name}\n  total Za {name}\n  without Počet\n";

    // The blank last cell in "Za buk" and "Za dub" is the sum left out by "without". Places still
    // add it up, 1 + 0 for A and 1 for B, and so does the grand total with 2.
    EXPECT_THAT(linesOf(sample.report(layout)),
                ElementsAre("Místo A", "Druh buk", "buk|10,00|1", "Za buk|10,00|", "Druh dub", "dub|20,00|0",
                            "Za dub|20,00|", "Za A|30,00|1", "Místo B", "Druh dub", "dub|5,00|1",
                            "Za dub|5,00|", "Za B|5,00|1", "CELKEM|35,00|2", "Počet záznamů: 3."));
}

TEST(Report, ColumnsNotesAndMarksAppearOnlyWhereRecordsCallForThem)
{
    const QByteArray layout = R"(
incomplete price = 0
column Název
    text {name}
column Sleva
    number price
    when price < 0
column Cena
    number price
    when price >= 0
    sum
note Sleva se odečítá.
    when price < 0
)";
    Sample sample;
    EXPECT_THAT(linesOf(sample.report(layout)), ElementsAre("Výběr neobsahuje žádné záznamy."));

    sample.add("", "buk", 5);
    // No price is below zero, so the Sleva column and its note are missing altogether, and so is
    // the column of marks.
    EXPECT_THAT(linesOf(sample.report(layout)),
                ElementsAre("buk|5", "CELKEM|5", "Počet záznamů: 1, z toho neúplných: 0."));

    sample.add("", "dub", 0);
    sample.add("", "habr", -1);
    // Now all columns appear, the marks first. The total stays 5, since habr's -1 fails the
    // condition of Cena and isn't added.
    EXPECT_THAT(linesOf(sample.report(layout)),
                ElementsAre("|buk||5", "!|dub||0", "|habr|-1|", "CELKEM|5",
                            "Počet záznamů: 3, z toho neúplných: 1 (označeny znakem „!“).",
                            "Sleva se odečítá."));
}

TEST(Report, ManyRecordsGiveTheLinesSumsAndWidthsOfOnePass)
{
    // Groups that begin and end within the pieces in which the records are surveyed (of 1,024), at their
    // edges and across them.
    const std::pair<QString, int> groups[] = {{"A", 1}, {"B", 3000}, {"C", 1095}, {"D", 2048}, {"E", 4100}};
    const QString longest = "jasan ztepilý převislý";
    Sample sample;
    QStringList expected;
    qint64 allUnits = 0;
    for (const auto& [place, count] : groups) {
        expected << "Místo " + place;
        // Sums are kept in whole cents, so the expected totals carry no rounding error from
        // thousands of additions.
        qint64 units = 0;
        for (int member = 0; member < count; ++member) {
            // The count before adding is the index of the new record; amounts run from -3,00 to
            // 6,99 and then start over.
            const int cents = sample.table.count() % 1000 - 300;
            // A single record, ten from the end, decides the column's width and whether the Jasan
            // column and its note appear. The condition name = "jasan" holds for it because the
            // name begins so.
            const QString name = place == "E" && member == count - 10 ? longest : "buk";
            sample.add(place, name, cents / 100.0);
            expected << name + "|" + czechNumber(cents / 100.0, 2) + (name == longest ? "|ano" : "|");
            units += cents;
        }
        expected << "Za " + place + "|" + czechNumber(units / 100.0, 2) + "|";
        allUnits += units;
    }
    expected << "CELKEM|" + czechNumber(allUnits / 100.0, 2) + "|"
             << "Počet záznamů: 10 244."
             << "Jasan.";

    const QByteArray layout = priceList + R"(
column Jasan
    text ano
    when name = "jasan"
note Jasan.
    when name = "jasan"
)";
    const Report report = sample.report(layout);
    EXPECT_EQ(linesOf(report), expected);
    ASSERT_EQ(report.columns().size(), 3);
    EXPECT_EQ(report.extents()[0].widest, longest.size());
    // The longest word, 8 letters, is the least width to which the name can be wrapped.
    EXPECT_EQ(report.extents()[0].unbreakable, QString("převislý").size());
}

TEST(Report, AFailingRecordIsTheFirstOneInTheOrderOfTheRows)
{
    Sample sample;
    for (int row = 0; row < 6000; ++row)
        sample.add("", "buk", row);
    // Told no sources, so that it is asked of every record.
    const Expression::Names names = namesFrom({{"checked", computedText([](Row row) {
                                                    if (row.index() == 500 || row.index() == 2000)
                                                        throw Failure(QString("Záznam %1").arg(row.index()));
                                                    return QString("v pořádku");
                                                })}});
    // Row 5999 comes first and row 0 last. Row 2000 thus stands at position 3999 and row 500 at
    // 5499, so the failure to report is that of the higher row number.
    Rows backwards(sample.table.count());
    std::iota(backwards.rbegin(), backwards.rend(), 0);
    const ReportLayout layout =
        parseLayout("/", "sample", [](const QString&) { return "column Stav\n    text {checked}\n"; });
    EXPECT_THAT([&] { Report(layout, sample.table, backwards, names); },
                ThrowsMessage<Failure>(testing::StrEq("Záznam 2000")));
}

TEST(Report, AColumnHeadingIsAPhraseOnTheFirstRecord)
{
    const QByteArray layout = "column Název\n  text {name}\ncolumn Cena[ v {place}]\n  number price\n";
    const auto headings = [&](const Sample& sample) {
        const Report report = sample.report(layout);
        QStringList texts;
        for (const auto& column : report.columns())
            texts << column.heading;
        return texts;
    };
    Sample sample;
    // With no record the place is blank, and the bracketed part of the heading drops out.
    EXPECT_THAT(headings(sample), ElementsAre("Název", "Cena"));
    sample.add("Brno", "buk", 5);
    sample.add("Jihlava", "dub", 1);
    EXPECT_THAT(headings(sample), ElementsAre("Název", "Cena v Brno"));
}

} // namespace
} // namespace orvela
