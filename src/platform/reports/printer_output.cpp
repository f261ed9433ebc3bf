/*
 * Sends painted pages to a printer or into a PDF file. The printer is first set up for the report,
 * then the dialog lets the user change it, and printing reads the page range, order, copies and
 * file name back from it. Both ways share the choice of pages and the painting, and their problems
 * are thrown as failures.
 */
#include "platform/reports/printer_output.h"

#include "platform/files/failure.h"
#include "platform/files/safe_save.h"
#include "platform/forms/look.h"
#include "platform/forms/notices.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace orvela {
namespace {

constexpr double pointsPerInch = 72;

/// Counted from 0, in the order of printing.
std::vector<int> chosenPages(const PaintedPages& pages, const QPrinter& printer)
{
    // An empty range means the whole report. Ranges count from 1, so 2-3 chooses the indexes 1 and
    // 2.
    const QPageRanges ranges = printer.pageRanges();
    std::vector<int> chosen;
    for (int page = 0; page < pages.count(); ++page) {
        if (ranges.isEmpty() || ranges.contains(page + 1))
            chosen.push_back(page);
    }
    if (chosen.empty())
        throw Failure(
            QString("Zvolené strany v sestavě nejsou; její poslední strana je %1.").arg(pages.count()));
    // Reversed before the copies are made, so that they follow the same order.
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);
    return chosen;
}

/// For a printer that does not make its copies itself.
std::vector<int> withCopies(const std::vector<int>& pages, const QPrinter& printer)
{
    const size_t copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    std::vector<int> all;
    // Two copies of pages 0 and 1 come out as 0, 1, 0, 1 when collated and as 0, 0, 1, 1 when not.
    for (size_t sheet = 0; sheet < pages.size() * copies; ++sheet)
        all.push_back(pages[printer.collateCopies() ? sheet % pages.size() : sheet / copies]);
    return all;
}

/// Paper other than A4 gets the whole page, scaled. False when the device fails.
bool paintOn(QPagedPaintDevice& device, const PaintedPages& pages, const std::vector<int>& chosen)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The whole sheet with its margins, in points, which is also the unit of the pages' size.
    const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Point).size();
    const double scale = pages.size().scaled(sheet, Qt::KeepAspectRatio).width() / pages.size().width();
    // From points to device units: at 600 dpi and unchanged size, one point is 600 / 72 = 8.33
    // units. Both axes share the same scale, so the page keeps its proportions.
    painter.scale(scale * device.logicalDpiX() / pointsPerInch, scale * device.logicalDpiY() / pointsPerInch);

    for (size_t sheetNumber = 0; sheetNumber < chosen.size(); ++sheetNumber) {
        // Beginning to paint has already opened the first sheet, so a new one is asked for only
        // from the second on.
        if (sheetNumber > 0 && !device.newPage())
            return false;
        pages.paint(painter, chosen[sheetNumber]);
    }
    return painter.end();
}

/// A QPrinter would write the file itself, but in place and without noticing a full disk.
void savePdf(const PaintedPages& pages, const QPrinter& printer)
{
    QBuffer bytes;
    bytes.open(QBuffer::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setTitle(printer.docName());
    pdf.setCreator(QApplication::applicationName());
    // The empty margins let the page fill the sheet.
    pdf.setPageLayout({printer.pageLayout().pageSize(), printer.pageLayout().orientation(), {}});
    // Copies are not repeated in a file. Painting must have ended before the buffer is read, since
    // that completes the PDF, and a failure here leaves an existing file untouched.
    if (!paintOn(pdf, pages, chosenPages(pages, printer)))
        throw FileFailure(printer.outputFileName(), "nelze vytvořit");
    saveFile(printer.outputFileName(), bytes.data());
}

} // namespace

void setUpFor(const PaintedPages& pages, QPrinter& printer)
{
    printer.setDocName(pages.report().texts().title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(pages.report().isPortrait() ? QPageLayout::Portrait : QPageLayout::Landscape);
    // Puts the origin at the corner of the paper instead of the printable area, which matches the
    // full sheet that paintOn scales to.
    printer.setFullPage(true);
}

void askAndPrint(const PaintedPages& pages)
{
#ifdef Q_OS_WIN
    // Windows' dialog shows nothing without a printer, and its printing to a file writes the printer's own
    // language: a PDF comes from the printer that makes one.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw Failure("Ve Windows není nainstalována žádná tiskárna. Soubor PDF vytvoří tiskárna „Microsoft "
                      "Print to PDF“, kterou přidáte v Nastavení, Tiskárny a skenery.");
#endif
    QPrinter printer(QPrinter::HighResolution);
    setUpFor(pages, printer);
    QPrintDialog dialog(&printer, topWindow());
    dialog.setMinMax(1, pages.count());
#ifdef Q_OS_WIN
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
#endif
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto busy = wtx();
    print(pages, printer);
}

void print(const PaintedPages& pages, QPrinter& printer)
{
    // A file name alone decides for the PDF. On paper, the printer's state is asked after
    // painting, as it can report an error that the painter did not.
    if (!printer.outputFileName().isEmpty())
        savePdf(pages, printer);
    else if (!paintOn(printer, pages, withCopies(chosenPages(pages, printer), printer)) ||
             printer.printerState() == QPrinter::Error)
        throw Failure(QString("Tisk na tiskárně „%1“ se nezdařil.").arg(printer.printerName()));
}

} // namespace orvela
