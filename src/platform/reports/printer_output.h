#pragma once

#include "platform/reports/painted_pages.h"

class QPrinter;

namespace orvela {

/// Shows the print dialog and, unless it is cancelled, prints.
void askAndPrint(const PaintedPages& pages);

/// Proposes A4, turned as the report needs it.
void setUpFor(const PaintedPages& pages, QPrinter& printer);

/// Prints the printer's range of pages, on paper or into its PDF file, which is replaced safely.
/// Throws a Failure when the printer can't be used or the file can't be written.
void print(const PaintedPages& pages, QPrinter& printer);

} // namespace orvela
