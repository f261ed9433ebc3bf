/*
 * Fits the columns of a report into a width counted in characters and sets its lines there. The
 * constructor settles the widths, place() turns them into positions and tiers, and set() and
 * heads() then cut texts into pieces at those positions. rowsOf() works out the height of a line
 * by a shorter way, so a change to how set() wraps or stacks cells must be matched there.
 */
#include "platform/reports/character_grid.h"

#include "platform/reports/wrapping.h"

#include <numeric>

namespace orvela {
namespace {

/// A word longer than this may be broken. No identifier of a parcel or a stand is.
constexpr int longestWholeWord = 20;

int headWidth(const BoundLayout::Column& column)
{
    // A heading may wrap between words, so its longest word sets the limit. The 1 keeps a column
    // without heading and unit from shrinking to nothing.
    return std::max({1, longestWord(column.heading), longestWord(column.unit)});
}

std::vector<int> naturalWidths(const Report& report)
{
    std::vector<int> widths;
    for (size_t column = 0; column < report.columns().size(); ++column)
        widths.push_back(std::max(report.extents()[column].widest, headWidth(report.columns()[column])));
    return widths;
}

std::vector<int> leastWidths(const Report& report)
{
    std::vector<int> widths;
    for (size_t index = 0; index < report.columns().size(); ++index) {
        const auto& column = report.columns()[index];
        const int word = report.extents()[index].unbreakable;
        // A number keeps its whole unbreakable width, while a text gives way beyond the limit: a
        // word of 35 characters asks for 20 here, unless the head needs more.
        widths.push_back(
            std::max(column.number ? word : std::min(word, longestWholeWord), headWidth(column)));
    }
    return widths;
}

int totalOf(const std::vector<int>& widths, int gap)
{
    // Gaps stand only between columns: widths 5, 8 and 3 with a gap of 2 make 16 + 4 = 20.
    return std::accumulate(widths.begin(), widths.end(), 0) + gap * (std::ssize(widths) - 1);
}

/// Takes characters from the column that can spare most, one at a time.
void narrow(std::vector<int>& widths, const std::vector<int>& least, int excess)
{
    // Widths 10 and 6 with least widths 4 and 4 can spare 6 and 2. For an excess of 6, the first
    // gives five characters and the second one, leaving 5 and 5. Ties go to the column further
    // left. When none can spare more, the rest of the excess remains for the overflow rule.
    for (; excess > 0; --excess) {
        size_t roomiest = 0;
        for (size_t column = 0; column < widths.size(); ++column) {
            if (widths[column] - least[column] > widths[roomiest] - least[roomiest])
                roomiest = column;
        }
        if (widths[roomiest] == least[roomiest])
            return;
        --widths[roomiest];
    }
}

/// Deals characters out evenly. A column without a head holds a mark and needs none.
void widen(std::vector<int>& widths, const Report& report, int spare)
{
    // With a mark in front, two more columns and 5 characters to spare, the second column gets 3
    // and the third 2. A column that stands alone takes everything, even without a head.
    const size_t first = widths.size() > 1 && report.columns().front().heading.isEmpty() ? 1 : 0;
    for (size_t column = first; spare > 0; --spare) {
        ++widths[column];
        column = column + 1 < widths.size() ? column + 1 : first;
    }
}

} // namespace

CharacterGrid::CharacterGrid(const Report& report, int width, int gap, Overflow overflow)
    : report_(&report), width_(width)
{
    std::vector<int> widths = naturalWidths(report);
    // At most one of these two steps changes the widths, as a negative excess or spare does
    // nothing.
    narrow(widths, leastWidths(report), totalOf(widths, gap) - width);
    widen(widths, report, width - totalOf(widths, gap));
    // This must come before place(), which folds against width_. With the width raised to the
    // total, no column goes to a second tier.
    if (overflow == Overflow::Widen)
        width_ = totalOf(widths, gap);
    place(widths, gap);

    for (int column = 0; column < std::ssize(places_); ++column) {
        // Compares the placed width, which place() may have cut down to that of the grid.
        if (places_[column].width < report.extents()[column].widest)
            wrappingColumns_.push_back(column);
    }
}

int CharacterGrid::naturalWidth(const Report& report, int gap)
{
    return totalOf(naturalWidths(report), gap);
}

void CharacterGrid::place(const std::vector<int>& widths, int gap)
{
    // In a grid 20 wide with a gap of 2, widths 8, 8 and 6 put the first two at 0 and 10. The
    // third would start at 20, so it opens tier 1, and the final shift of 14 moves it to end at
    // the right edge.
    Place next;
    for (const int width : widths) {
        next.width = std::min(width, width_);
        if (next.x + next.width > width_)
            next = {0, next.width, next.tier + 1};
        places_.push_back(next);
        next.x += next.width + gap;
    }

    // The last of several tiers ends at the right edge, where a reader looks for the result.
    const int shift = next.tier > 0 ? width_ - (next.x - gap) : 0;
    for (Place& place : places_) {
        if (place.tier == next.tier)
            place.x += shift;
    }
}

SetLine CharacterGrid::set(std::vector<ReportCell> cells) const
{
    SetLine line;
    line.pieces.reserve(cells.size());
    int tier = 0;
    int top = 0;
    for (ReportCell& cell : cells) {
        const Place& first = places_[cell.firstColumn];
        const Place& last = places_[cell.lastColumn];
        // Cells have to come in the order of their tiers: a new tier starts below all the rows
        // used so far.
        if (first.tier != tier) {
            tier = first.tier;
            top = line.rows;
        }
        // A cell can span several columns. If its last column lies in another tier, the cell runs
        // to the right edge of its own.
        const int width = (last.tier == tier ? last.x + last.width : width_) - first.x;
        int row = top;
        // A text that fits, even an empty one, takes one row without being wrapped.
        if (cell.text.size() <= width) {
            line.pieces.push_back({std::move(cell.text), row++, first.x, width, cell.isNumber});
        } else {
            for (const QString& text : wrapped(cell.text, width))
                line.pieces.push_back({text, row++, first.x, width, cell.isNumber});
        }
        line.rows = std::max(line.rows, row);
    }
    return line;
}

SetLine CharacterGrid::set(const ReportLine& line) const
{
    return set(report_->cells(line));
}

SetLine CharacterGrid::set(const ReportLine& line, const Report::Formulas& formulas) const
{
    return set(report_->cells(line, formulas));
}

SetLine CharacterGrid::heads() const
{
    SetLine heads;
    // Relies on the report having at least one column.
    for (int tier = 0; tier <= places_.back().tier; ++tier) {
        // The units of a tier line up below its longest heading.
        for (const auto member : {&BoundLayout::Column::heading, &BoundLayout::Column::unit}) {
            std::vector<ReportCell> cells;
            for (int index = 0; index < std::ssize(places_); ++index) {
                const auto& column = report_->columns()[index];
                if (places_[index].tier == tier && !(column.*member).isEmpty())
                    cells.push_back({column.*member, index, index, column.number.has_value()});
            }
            SetLine part = set(std::move(cells));
            for (auto& piece : part.pieces) {
                // Each part holds cells of a single tier, so set() numbers its rows from 0 and
                // they are moved below the heads already placed. A tier without units adds no rows
                // for them.
                piece.row += heads.rows;
                heads.pieces.push_back(std::move(piece));
            }
            heads.rows += part.rows;
        }
    }
    return heads;
}

int CharacterGrid::rowsOf(const ReportLine& line) const
{
    return rowsOf(line, nullptr);
}

int CharacterGrid::rowsOf(const ReportLine& line, const Report::Formulas& formulas) const
{
    return rowsOf(line, &formulas);
}

int CharacterGrid::rowsOf(const ReportLine& line, const Report::Formulas* formulas) const
{
    // Other kinds of line are set in full and only their height is kept.
    if (line.kind != ReportLine::Detail)
        return (formulas ? set(line, *formulas) : set(line)).rows;

    // Each cell of a detail has a column of its own, and each tier is as high as its highest cell.
    std::vector<int> tierRows(places_.back().tier + 1, 1);
    // The remaining columns are as wide as their widest cell or wider, so they stay at the one row
    // that each tier starts with.
    for (const int column : wrappingColumns_) {
        const Place& place = places_[column];
        // The size alone settles most texts without making them. sizeOf() isn't given the
        // formulas, so for a number the text itself is made and measured.
        if (!report_->columns()[column].number && report_->sizeOf(line, column) <= place.width)
            continue;
        const QString text =
            (formulas ? report_->cell(line, column, *formulas) : report_->cell(line, column)).text;
        if (text.size() > place.width)
            tierRows[place.tier] = std::max<int>(tierRows[place.tier], wrapped(text, place.width).size());
    }
    // Tiers stand one below another, so their heights add up: tiers of 3 and 1 rows make 4.
    return std::accumulate(tierRows.begin(), tierRows.end(), 0);
}

} // namespace orvela
