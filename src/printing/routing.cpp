/*
 * Builds the report of a printout and sends it to a document, a text file, the printer or the
 * preview.
 */
#include "printing/routing.h"

#include "platform/forms/notices.h"
#include "platform/reports/preview.h"
#include "platform/reports/printer_output.h"
#include "platform/reports/text_output.h"
#include "platform/tables/order.h"
#include "printing/document_dialog.h"
#include "workspace/workspace.h"

namespace orvela {

// Filters and orders the rows anew on each call, so send builds the report once and reuses it.
Report Printout::report() const
{
    return {layout, table, orderedRows(table, tag, filterOf(condition, table)), names, details};
}

void send(const Workspace& workspace, const Printout& printout, const Destination& destination,
          const QString& sourcePath)
{
    // Leaves before the busy notice, because the document dialog comes first and shows its own
    // waiting text.
    if (destination.kind == Destination::Document)
        return out_doc(printout, sourcePath);

    auto busy = busyWith(Work::Printing, printout.table.count());
    const Report report = printout.report();
    if (destination.kind == Destination::TextFile)
        return writeText(report, destination.textFile, workspace.row);

    const PaintedPages pages(report);
    // The pages are painted by now, so the notice goes before the print dialog or the preview
    // opens.
    busy.reset();
    if (destination.kind == Destination::Printer)
        askAndPrint(pages);
    else
        preview(pages);
}

} // namespace orvela
