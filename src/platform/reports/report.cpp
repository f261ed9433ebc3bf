#include "platform/reports/report.h"

#include "platform/basics/prefetch.h"
#include "platform/basics/rounding.h"
#include "platform/files/czech.h"
#include "platform/reports/wrapping.h"

#include <cmath>
#include <limits>

namespace orvela {
namespace {

ReportTexts textsOf(const BoundLayout& layout, Row row)
{
    ReportTexts texts{layout.title(row), layout.subtitle(row), layout.running(row), layout.footer(row)};
    texts.running = texts.running.isEmpty() ? texts.title : texts.title + " – " + texts.running;
    for (const auto& fact : layout.facts) {
        if (!fact.when || fact.when(row))
            texts.facts.emplace_back(fact.label, fact.text(row));
    }
    return texts;
}

/// What the pass over the records finds in one column.
struct Survey {
    bool used = false;
    ColumnExtent text;
    double least = 0;
    double greatest = 0;

    void add(double number)
    {
        least = std::min(least, number);
        greatest = std::max(greatest, number);
    }

    void add(const QString& cell)
    {
        text.widest = std::max<int>(text.widest, cell.size());
        if (cell.size() > text.unbreakable)
            text.unbreakable = std::max(text.unbreakable, longestWord(cell));
    }

    ColumnExtent extent(const BoundLayout::Column& column) const
    {
        if (!column.number)
            return text;
        const int width = std::max(czechNumber(least, column.decimals).size(),
                                   czechNumber(greatest, column.decimals).size());
        return {width, width};
    }
};

/// A group whose records are being added, or the whole report.
struct OpenGroup {
    QString key;
    int members = 0; ///< the groups directly inside it; of the innermost and the report, records
    /// By column, in units of the last printed decimal. Those are whole numbers, which add up exactly.
    std::vector<double> sums;
};

} // namespace

class Report::Builder {
public:
    Builder(Report& report, Details details)
        : report_(report), layout_(report.layout_), details_(details), depth_(std::ssize(layout_.groups)),
          surveys_(layout_.columns.size()), open_(depth_ + 1, {.sums = std::vector<double>(surveys_.size())}),
          noteApplies_(layout_.notes.size())
    {
        for (const auto& column : layout_.columns) {
            scales_.push_back(std::pow(10.0, column.decimals));
            textOfColumn_.push_back(column.number ? -1 : textColumns_++);
        }
    }

    void add(Row row)
    {
        enterGroupsOf(row);
        if (details_ == Details::Shown) {
            const auto sizes = static_cast<int>(report_.textSizes_.size());
            report_.lines_.push_back({ReportLine::Detail, 0, row.index(), sizes});
            report_.textSizes_.resize(sizes + textColumns_);
        }
        ++whole().members;
        if (depth_ > 0)
            ++open_[depth_ - 1].members;
        for (size_t column = 0; column < surveys_.size(); ++column)
            survey(column, row);
        for (size_t note = 0; note < noteApplies_.size(); ++note) {
            const Filter& when = layout_.notes[note].when;
            noteApplies_[note] = noteApplies_[note] || !when || when(row);
        }
        incomplete_ += layout_.incomplete && layout_.incomplete(row);
        lastRow_ = row.index();
    }

    void finish(Row first)
    {
        if (whole().members == 0) {
            addNote("Výběr neobsahuje žádné záznamy.");
        } else {
            closeGroupsFrom(0);
            if (hasSums())
                addTotal(ReportLine::GrandTotal, 0, whole());
            addNotes(first);
        }
        keepUsedColumns();
    }

private:
    OpenGroup& whole() { return open_.back(); }

    bool hasSums() const { return std::ranges::any_of(layout_.columns, &BoundLayout::Column::sum); }

    /// A summed column stays even when empty, so that the totals keep their places.
    bool isKept(size_t column) const
    {
        return surveys_[column].used || !layout_.columns[column].when || layout_.columns[column].sum;
    }

    void enterGroupsOf(Row row)
    {
        bool entered = whole().members == 0;
        for (int level = 0; level < depth_; ++level) {
            const auto& group = layout_.groups[level];
            QString key = group.key(row);
            if (!entered && key != open_[level].key) {
                closeGroupsFrom(level);
                entered = true;
            }
            if (!entered)
                continue;
            open_[level].key = std::move(key);
            if (level > 0)
                ++open_[level - 1].members;
            if (!group.heading.isEmpty())
                report_.lines_.push_back({ReportLine::Heading, level, row.index()});
        }
    }

    void closeGroupsFrom(int outermost)
    {
        for (int level = depth_ - 1; level >= outermost; --level) {
            const auto& group = layout_.groups[level];
            OpenGroup& open = open_[level];
            const bool repeatsLineAbove =
                open.members == 1 && group.heading.isEmpty() && details_ == Details::Shown;
            if (!repeatsLineAbove && !group.total((*report_.table_)[lastRow_]).isEmpty())
                addTotal(group.heading.isEmpty() ? ReportLine::Subtotal : ReportLine::Total, level, open);
            open.members = 0;
            std::ranges::fill(open.sums, 0);
        }
    }

    void survey(size_t index, Row row)
    {
        const auto& column = layout_.columns[index];
        if (!column.appliesTo(row))
            return;
        surveys_[index].used = true;
        if (!column.number) {
            const QString text = column.text(row);
            surveys_[index].add(text);
            if (details_ == Details::Shown) {
                constexpr qsizetype largest = std::numeric_limits<std::uint16_t>::max();
                report_.textSizes_.end()[textOfColumn_[index] - textColumns_] =
                    std::min(text.size(), largest);
            }
            return;
        }
        const double number = column.numberOf(row);
        surveys_[index].add(number);
        if (column.sum) {
            const double printed = std::round(rounded(number, column.decimals) * scales_[index]);
            for (OpenGroup& group : open_)
                group.sums[index] += printed;
        }
    }

    void addTotal(ReportLine::Kind kind, int level, const OpenGroup& group)
    {
        report_.lines_.push_back({kind, level, lastRow_, static_cast<int>(report_.sums_.size())});
        for (size_t column = 0; column < surveys_.size(); ++column) {
            if (!layout_.columns[column].sum)
                continue;
            report_.sums_.push_back(group.sums[column] / scales_[column]);
            surveys_[column].add(report_.sums_.back());
        }
    }

    void addNote(const QString& text)
    {
        report_.lines_.push_back({ReportLine::Note, static_cast<int>(report_.notes_.size())});
        report_.notes_ << text;
    }

    void addNotes(Row first)
    {
        QString count = "Počet záznamů: " + czechNumber(whole().members, 0);
        if (layout_.incomplete)
            count += ", z toho neúplných: " + czechNumber(incomplete_, 0);
        if (incomplete_ > 0)
            count += QString(" (označeny znakem „%1“)").arg(incompleteMark);
        addNote(count + '.');
        for (size_t note = 0; note < noteApplies_.size(); ++note) {
            if (noteApplies_[note])
                addNote(layout_.notes[note].text(first));
        }
    }

    void keepUsedColumns()
    {
        std::vector<BoundLayout::Column> kept;
        for (size_t column = 0; column < surveys_.size(); ++column) {
            if (!isKept(column))
                continue;
            kept.push_back(layout_.columns[column]);
            report_.extents_.push_back(surveys_[column].extent(kept.back()));
            report_.textOfColumn_.push_back(textOfColumn_[column]);
        }
        layout_.columns = std::move(kept);
    }

    Report& report_;
    BoundLayout& layout_;
    Details details_;
    int depth_;
    std::vector<Survey> surveys_;
    std::vector<OpenGroup> open_; ///< by level, and then the whole report
    std::vector<bool> noteApplies_;
    std::vector<double> scales_;
    std::vector<int> textOfColumn_; ///< of the layout's columns
    int textColumns_ = 0;
    int incomplete_ = 0;
    int lastRow_ = 0;
};

Report::Report(const ReportLayout& layout, const Table& table, const Rows& rows,
               const Expression::Names& names, Details details)
    : table_(&table), portrait_(layout.portrait), layout_(bindLayout(layout, table, names))
{
    Table blank = table.copyStructure();
    const Row first = rows.empty() ? blank[blank.append()] : table[rows.front()];
    texts_ = textsOf(layout_, first);
    for (auto& column : layout_.columns)
        column.heading = column.headingPhrase(first);

    Builder builder(*this, details);
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (row + 1 != rows.end())
            prefetch(table[row[1]].bytes());
        builder.add(table[*row]);
    }
    builder.finish(first);
}

ReportCell Report::cell(const ReportLine& detail, int column) const
{
    const auto& described = columns()[column];
    return {described.shown((*table_)[detail.row]), column, column, described.number.has_value()};
}

int Report::sizeOf(const ReportLine& detail, int column) const
{
    const int text = textOfColumn_[column];
    Q_ASSERT(detail.kind == ReportLine::Detail && text >= 0);
    return textSizes_[detail.sums + text];
}

std::vector<ReportCell> Report::cells(const ReportLine& line) const
{
    const int count = std::ssize(columns());
    std::vector<ReportCell> cells;
    if (line.kind == ReportLine::Detail) {
        cells.reserve(count);
        for (int column = 0; column < count; ++column)
            cells.push_back(cell(line, column));
        return cells;
    }

    // The label takes the room before the first sum.
    cells.push_back({label(line), 0, count - 1});
    if (!line.hasSums())
        return cells;
    int column = std::ranges::find_if(columns(), &BoundLayout::Column::sum) - columns().begin();
    cells.front().lastColumn = column - 1;
    for (int sum = line.sums; column < count; ++column) {
        const auto& described = columns()[column];
        cells.push_back({described.sum ? czechNumber(sums_[sum++], described.decimals) : QString(), column,
                         column, true});
    }
    return cells;
}

QString Report::label(const ReportLine& line) const
{
    if (line.kind == ReportLine::Note)
        return notes_[line.level];
    if (line.kind == ReportLine::GrandTotal)
        return "CELKEM";
    const Row row = (*table_)[line.row];
    if (line.hasSums())
        return layout_.groups[line.level].total(row);
    if (line.kind == ReportLine::Heading)
        return layout_.groups[line.level].heading(row);

    QStringList headings;
    for (int level = 0; level <= line.level; ++level)
        headings << layout_.groups[level].heading(row);
    headings.removeAll(QString());
    return headings.join(", ") + " (pokračování)";
}

std::optional<ReportLine> Report::continuation(const ReportLine& line) const
{
    int openGroups = 0;
    if (line.kind == ReportLine::Detail)
        openGroups = std::ssize(layout_.groups);
    else if (line.kind == ReportLine::Heading)
        openGroups = line.level;
    else if (line.kind == ReportLine::Total || line.kind == ReportLine::Subtotal)
        openGroups = line.level + 1;

    for (int level = openGroups - 1; level >= 0; --level) {
        if (!layout_.groups[level].heading.isEmpty())
            return ReportLine{ReportLine::Continued, level, line.row};
    }
    return std::nullopt;
}

QString pageLabel(const QString& page, const QString& pages)
{
    return "Strana " + page + " z " + pages;
}

} // namespace orvela
