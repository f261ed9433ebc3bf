/*
 * Sends sample reports to text, PDF and document files and to the preview, then reads the results
 * back or works the window by keys. Most tests take their records from forest(), whose long names
 * force lines to wrap, and print them by the price list's layout. PDF files and documents can be
 * read back only where readsPdfAndDocuments holds; elsewhere those checks are left out or the test
 * is skipped.
 */
#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/safe_save.h"
#include "platform/reports/character_grid.h"
#include "platform/reports/document_output.h"
#include "platform/reports/preview.h"
#include "platform/reports/printer_output.h"
#include "platform/reports/sample.h"
#include "platform/reports/text_output.h"
#include "support/failing_disk.h"
#include "support/folders.h"
#include "support/printouts.h"
#include "support/user.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace orvela {
namespace {

// range counts pages from 1, as in "2-3", and left empty it sets no limit. A range that lies
// wholly past the last page ends in a Failure.
void writePdf(const Report& report, const QString& path, const QString& range = {})
{
    const PaintedPages pages(report);
    QPrinter printer;
    printer.setOutputFileName(path);
    setUpFor(pages, printer);
    printer.setPageRanges(QPageRanges::fromString(range));
    print(pages, printer);
}

/// A hundred trees at 1 Kč, seven to a place; every fifth has a name too long for a line.
Sample forest()
{
    Sample sample;
    for (int tree = 0; tree < 100; ++tree) {
        // Each repeat has 7 characters, so 25 of them add 175 to the name, more than the 132 of a
        // text line. The division by 7 makes places 0 to 14, the last with two trees only.
        const QString more = tree % 5 == 0 ? QString(" košatý").repeated(25) : "";
        sample.add(QString::number(tree / 7), QString("strom%1").arg(tree) + more, 1);
    }
    return sample;
}

TEST(TextOutput, PagesHaveTheirLengthHeadsAndNumbersAndLoseNoLine)
{
    const Sample sample = forest();
    const ScratchFolder folder;
    for (const int length : {1, 20, 21, 35, 99}) {
        SCOPED_TRACE(length);
        writeText(sample.report(priceList), folder.path("a.prn"), length);
        const QString text = decoded(readFile(folder.path("a.prn")));
        EXPECT_EQ(text.count("strom"), 100);
        // Twenty long names with 25 repeats each. A word cut in two where its line wraps would be
        // missing from the count.
        EXPECT_EQ(text.count("košatý"), 20 * 25);
        // Equal counts mean that no '\n' stands without its '\r'.
        EXPECT_EQ(text.count('\n'), text.count("\r\n"));
        for (const QString& line : text.split("\r\n"))
            EXPECT_LE(line.size(), 132);
        // One line can't hold the column heads, a row and the foot, so such pages outgrow their
        // length and only the checks above apply.
        if (length == 1)
            continue;

        // The form feed stands between pages, not after the last one, which would otherwise add an
        // empty page and fail below.
        const QStringList pages = text.split('\f');
        for (int index = 0; index < pages.size(); ++index) {
            const QString& page = pages[index];
            EXPECT_EQ(page.count('\n'), length);
            EXPECT_TRUE(page.endsWith(QString("Strana %1 z %2\r\n").arg(index + 1).arg(pages.size())));
            // What follows the column heads, without blank lines. A place that runs on from the
            // page before needs its heading again, so entry 1 is a heading on every page, and
            // entry 2 a tree.
            const QStringList table =
                page.section("Kč/m2\r\n", 1).trimmed().split("\r\n", Qt::SkipEmptyParts);
            // Stops the test here, since the indexes below need a list long enough.
            ASSERT_GE(table.size(), 5) << page.toStdString();
            EXPECT_TRUE(table[1].startsWith("Místo ")) << "no heading above:\n" << page.toStdString();
            EXPECT_TRUE(table[2].startsWith("strom")) << "a lone total:\n" << page.toStdString();
            EXPECT_FALSE(table[table.size() - 3].startsWith("Místo ")) << "a lone heading:\n"
                                                                       << page.toStdString();
        }
    }
}

TEST(TextOutput, PagesSetOnManyThreadsComeInTheirOrder)
{
    // A line to a page: more pages than are set at one time.
    Sample sample;
    for (int tree = 0; tree < 3000; ++tree)
        sample.add(QString::number(tree / 7), QString("strom%1").arg(tree), 1);
    const ScratchFolder folder;
    writeText(sample.report(priceList), folder.path("a.prn"), 1);

    const QString text = decoded(readFile(folder.path("a.prn")));
    const QStringList pages = text.split('\f');
    ASSERT_GT(pages.size(), 3000);
    // ASSERT ends the test at the first page out of place; EXPECT would repeat the fault for
    // thousands of pages.
    for (int index = 0; index < pages.size(); ++index)
        ASSERT_TRUE(pages[index].endsWith(QString("Strana %1 z %2\r\n").arg(index + 1).arg(pages.size())));
    // The trees must come as 0, 1, 2 and so on, so a lost, doubled or swapped line shows at once.
    // Only the final count of 3000 reveals lines lost at the very end.
    int next = 0;
    for (const auto& match : QRegularExpression("strom(\\d+)").globalMatch(text))
        ASSERT_EQ(match.captured(1).toInt(), next++);
    EXPECT_EQ(next, 3000);
}

TEST(Outputs, NoNumberIsCutWhenTheColumnsOutgrowThePage)
{
    QByteArray layout = "title {name}\ncolumn Název\n  text {name}\n";
    // One amount takes 19 characters, so eleven columns need 209 even without gaps, far beyond the
    // 132 of a line.
    for (int column = 0; column < 11; ++column)
        layout += "column Sortiment\n  number price\n  decimals 2\n  sum\n";
    Sample sample;
    // Braces and the backslash are control characters in RTF and have to be escaped in the
    // document. The name is also the title, being that of the first record.
    sample.add("", "}\\b{ žluťoučký", -987'654'321'098.76);
    sample.add("", "dub", -987'654'321'098.76);
    const Report report = sample.report(layout);
    const ScratchFolder folder;
    writeText(report, folder.path("a.prn"), 35);
    writePdf(report, folder.path("a.pdf"));
    writeDocument(report, folder.path("a.DOC"));

    QList<QStringList> printouts{linesOfTextFile(folder.path("a.prn"))};
    if (readsPdfAndDocuments)
        printouts << linesOfPdf(folder.path("a.pdf")) << linesOfDocument(folder.path("a.DOC"));
    for (const QStringList& lines : printouts) {
        const QString text = lines.join('\n');
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.startsWith("}\\b{ žluťoučký", Qt::CaseInsensitive));
        // Two records in eleven columns make 22 amounts, and one total for each column makes 11. A
        // number broken across lines wouldn't be found whole.
        EXPECT_EQ(text.count("-987 654 321 098,76"), 22);
        EXPECT_EQ(text.count("-1 975 308 642 197,52"), 11);
    }
    // Splitting at '\n' leaves the '\r' on each line, hence the one byte more.
    for (const QByteArray& line : readFile(folder.path("a.prn")).split('\n'))
        EXPECT_LE(line.size(), 132 + 1);
    // \trhdr marks a row that is repeated at the top of each page, and the table has just one.
    EXPECT_EQ(readFile(folder.path("a.DOC")).count("\\trhdr"), 1);
}

TEST(CharacterGrid, MeasuresEachLineAsHighAsItIsSet)
{
    // Long names wrap; at 30 characters the price goes to a second tier, and at 10 it wraps too.
    const Sample sample = forest();
    const Report report = sample.report(R"(
group {place}
    heading Místo {place}
column Název
    text {name}
column Místo
    text {place} {name}
    when price > 0
column Cena
    number price * 1000000
    decimals 2
)");
    // The price reads "1 000 000,00", which is 12 characters and so too wide for 10.
    for (const int width : {10, 30, 60, 132}) {
        const CharacterGrid grid(report, width, 1, CharacterGrid::Overflow::Fold);
        for (const ReportLine& line : report.lines())
            EXPECT_EQ(grid.rowsOf(line), grid.set(line).rows) << width << " " << line.row;
    }
}

TEST(Outputs, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    const Sample sample = forest();
    const Report report = sample.report(priceList);
    const ScratchFolder folder;
    const QString path = folder.path("out");
    const std::function<void()> outputs[] = {[&] { writeText(report, path, 35); },
                                             [&] { writeDocument(report, path); },
                                             [&] { writePdf(report, path); }};
    for (const auto& output : outputs) {
        // The three outputs share one path, so the old content is put back before each of them.
        saveFile(path, "old");
        failEachStep(output, [&] { EXPECT_EQ(readFile(path), "old"); });
    }
}

TEST(PrinterOutput, PrintsTheChosenPagesOnly)
{
    const Sample sample = forest();
    const Report report = sample.report(priceList);
    const auto foot = [&](int page) {
        return QString("Pata Strana %1 z %2").arg(page).arg(PaintedPages(report).count());
    };
    const ScratchFolder folder;
    if (!readsPdfAndDocuments)
        GTEST_SKIP() << "pdftotext is a Linux program";

    // The feet still give the total of the whole report, not the two pages printed.
    writePdf(report, folder.path("a.pdf"), "2-3");
    const QStringList lines = linesOfPdf(folder.path("a.pdf"));
    EXPECT_EQ(lines.filter("Strana"), (QStringList{foot(2), foot(3)}));
    EXPECT_EQ(lines.count("Název Cena"), 2);
    EXPECT_THROW(writePdf(report, folder.path("a.pdf"), "99"), Failure);
}

TEST(Preview, HasTheKeysAgainAfterPrintingToAFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the printer's dialog of Windows is the system's own, which no script can work";
#endif
    const Sample sample = forest();
    const Report report = sample.report(priceList);
    const PaintedPages pages(report);
    const ScratchFolder folder;
    // Set within the script but checked after the preview has closed.
    bool active = false;
    drive([&] { preview(pages); },
          [&](User& user) {
              user.sees("Náhled tisku – Ceník");
              QWidget* const previewWindow = &user.window();
              user.press("Alt+T");
              auto* dialog = qobject_cast<QPrintDialog*>(user.modalWindow());
              ASSERT_TRUE(dialog);
              user.sees(dialog->windowTitle());
              user.act([&] {
                  // The field is found by its object name within Qt's own dialog. A failed
                  // ASSERT_TRUE leaves this inner function only, not the test.
                  auto* name = dialog->findChild<QLineEdit*>("filename");
                  ASSERT_TRUE(name);
                  name->setText(folder.path("ceník.pdf"));
                  dialog->accept();
              });
              user.act([&] { active = QApplication::activeWindow() == previewWindow; });
              user.sees("Náhled tisku – Ceník");
              user.press("Alt+K");
          });
    EXPECT_TRUE(active) << "without a click";
    EXPECT_TRUE(QFileInfo::exists(folder.path("ceník.pdf")));
}

TEST(Preview, TurnsPagesAndZoomsByKeys)
{
    const Sample sample = forest();
    const Report report = sample.report(priceList);
    const PaintedPages pages(report);
    // Page 3 mustn't be the last one, or the steps below couldn't tell "PgDown PgDown" from "End".
    ASSERT_GT(pages.count(), 3);

    drive([&] { preview(pages); },
          [&](User& user) {
              user.sees("Náhled tisku – Ceník");
              // Each step starts where the one before ended. PgUp on the first page and PgDown on
              // the last stay put, so "PgDown PgUp" from the end gives the last page but one, and
              // zooming keeps the page.
              const std::pair<const char*, int> steps[] = {
                  {"PgUp", 1},
                  {"PgDown PgDown", 3},
                  {"+ + + + + + + +", 3},
                  {"End", pages.count()},
                  {"PgDown PgUp", pages.count() - 1},
                  {"Home - - - - - - - -", 1},
                  {"PgDown", 2},
                  {"Tab Tab PgDown End", pages.count()}}; // from a tool
              for (const auto& [keys, page] : steps) {
                  user.press(keys);
                  EXPECT_EQ(user.shown("Strana").trimmed(), QString::number(page)) << keys;
              }
              EXPECT_TRUE(user.reads("25 %"));

              user.click("Strana");
              // A number past the end leads to the last page.
              user.fill({"999"});
              EXPECT_EQ(user.shown("Strana").trimmed(), QString::number(pages.count()));
              user.press("Esc");
          });
}

} // namespace
} // namespace orvela
