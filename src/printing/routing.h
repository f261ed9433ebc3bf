#pragma once

#include "platform/reports/report.h"
#include "printing/destination.h"

namespace orvela {

class Workspace;

/// What is to be printed: a layout over those records of a table that meet a condition, in a tag's order.
struct Printout {
    ReportLayout layout;
    const Table& table;
    QString tag;
    QString condition;
    Expression::Names names;
    Details details = Details::Shown; ///< hidden: the totals alone

    /// Sorts and reads the records. It shows nothing.
    Report report() const;
};

/// Renders the printout once. A document is named after `sourcePath`, the file that the records come from,
/// and is written beside it.
void send(const Workspace& workspace, const Printout& printout, const Destination& destination,
          const QString& sourcePath);

} // namespace orvela
