#include "platform/reports/pagination.h"

namespace orvela {
namespace {

bool mayBreakBetween(const ReportLine& above, const ReportLine& below)
{
    return above.kind != ReportLine::Heading && !below.hasSums() && below.kind != ReportLine::Note;
}

int endOfPage(const std::vector<ReportLine>& lines, int start, double room, const PageRoom& measure)
{
    const int count = std::ssize(lines);
    int end = start;
    while (end < count && (room -= measure.heightOf(lines[end])) >= 0)
        ++end;
    if (end == count)
        return end;

    // A long run of totals is broken rather than leaving the page half empty.
    for (int better = end; better > start + (end - start) / 2; --better) {
        if (mayBreakBetween(lines[better - 1], lines[better]))
            return better;
    }
    return std::max(end, start + 1);
}

} // namespace

Pagination::Pagination(const Report& report, const PageRoom& room) : report_(&report), starts_{0}
{
    const auto& lines = report.lines();
    while (starts_.back() < std::ssize(lines)) {
        const int start = starts_.back();
        double left = start == 0 ? room.first : room.later;
        if (const auto repeated = start == 0 ? std::nullopt : report.continuation(lines[start]))
            left -= room.heightOf(*repeated);
        starts_.push_back(endOfPage(lines, start, left, room));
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
