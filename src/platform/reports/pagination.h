#pragma once

#include "platform/reports/report.h"

namespace orvela {

/// The room that pages have for the lines of the table, in any one unit.
struct PageRoom {
    double first = 0;
    double later = 0;
    /// Asked on several threads at once, each with formulas of its own.
    std::function<double(const ReportLine&, const Report::Formulas&)> heightOf;
};

/// Cuts a report into pages. Where it can, it keeps a heading with the line below it, and a total or a note
/// with the line above. Every page gets a line, however little room there is.
class Pagination {
public:
    Pagination(const Report& report, const PageRoom& room);

    int count() const { return static_cast<int>(starts_.size()) - 1; }

    /// Pages are counted from 0. One that begins inside a group repeats its heading first.
    std::vector<ReportLine> linesOf(int page) const;

private:
    const Report* report_;
    std::vector<int> starts_; ///< and the end of the last page
};

} // namespace orvela
