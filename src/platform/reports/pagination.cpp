/*
 * Finds the line at which each page starts, by measuring the lines in parallel and then filling
 * pages one after another. Only these starts are kept; the lines of a page are gathered when asked
 * for.
 */
#include "platform/reports/pagination.h"

#include "platform/basics/parallel.h"

namespace orvela {
namespace {

bool mayBreakBetween(const ReportLine& above, const ReportLine& below)
{
    return above.kind != ReportLine::Heading && !below.hasSums() && below.kind != ReportLine::Note;
}

int endOfPage(const std::vector<ReportLine>& lines, const std::vector<double>& heights, int start,
              double room)
{
    const int count = std::ssize(lines);
    // Ends up at the first line that no longer fits, one past the last of the page.
    int end = start;
    while (end < count && (room -= heights[end]) >= 0)
        ++end;
    if (end == count)
        return end;

    // A long run of totals is broken rather than leaving the page half empty.
    for (int better = end; better > start + (end - start) / 2; --better) {
        // With 40 lines that fit, breaks after 40 down to 21 lines are tried.
        if (mayBreakBetween(lines[better - 1], lines[better]))
            return better;
    }
    // A line taller than the page still gets one, or the constructor's loop would never end.
    return std::max(end, start + 1);
}

} // namespace

Pagination::Pagination(const Report& report, const PageRoom& room) : report_(&report), starts_{0}
{
    // The lines are measured on all cores, and cut into pages here in their order.
    const auto& lines = report.lines();
    // Sized beforehand, so that each thread writes only to elements of its own.
    std::vector<double> heights(lines.size());
    constexpr int linesOfPiece = 2048;
    inPieces(std::ssize(lines), linesOfPiece, [&](int begin, int end) {
        const Report::Formulas formulas = report.borrowFormulas();
        for (int line = begin; line < end; ++line) {
            if (line + 1 < end)
                report.willAskFor(lines[line + 1]);
            heights[line] = room.heightOf(lines[line], formulas);
        }
    });

    const Report::Formulas formulas = report.borrowFormulas(); // for the headings that pages repeat
    while (starts_.back() < std::ssize(lines)) {
        const int start = starts_.back();
        double left = start == 0 ? room.first : room.later;
        // The repeated heading takes room too. linesOf() must add it by the same rule, or the page
        // would overflow.
        if (const auto repeated = start == 0 ? std::nullopt : report.continuation(lines[start]))
            left -= room.heightOf(*repeated, formulas);
        starts_.push_back(endOfPage(lines, heights, start, left));
    }
}

std::vector<ReportLine> Pagination::linesOf(int page) const
{
    const auto all = report_->lines().begin();
    std::vector<ReportLine> lines(all + starts_[page], all + starts_[page + 1]);
    if (const auto repeated = page == 0 ? std::nullopt : report_->continuation(lines.front()))
        lines.insert(lines.begin(), *repeated);
    return lines;
}

} // namespace orvela
