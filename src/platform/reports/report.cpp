#include "platform/reports/report.h"

#include "platform/basics/parallel.h"
#include "platform/basics/prefetch.h"
#include "platform/basics/rounding.h"
#include "platform/files/czech.h"
#include "platform/reports/wrapping.h"

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>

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

    /// What another piece of the records found; in any order, the same.
    void add(const Survey& other)
    {
        used = used || other.used;
        text.widest = std::max(text.widest, other.text.widest);
        text.unbreakable = std::max(text.unbreakable, other.text.unbreakable);
        add(other.least);
        add(other.greatest);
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
    QString key;     ///< of its last record
    int members = 0; ///< the groups directly inside it; of the innermost and the report, records
    /// By column, in units of the last printed decimal. Those are whole numbers, which add up exactly.
    std::vector<double> sums;
};

/// The records are surveyed in pieces of this many on all cores, and as many pieces at a time as this.
constexpr int piecesRows = 1024;
constexpr int piecesAtOnce = 128;

} // namespace

/// Copies of the bound layout for the threads of a pass. Formulas and phrases remember the last record they
/// were given (and so do some of the caller's names), so no two threads may use one copy at the same time.
class Report::Copies {
public:
    /// Binding parses every formula again, so the copies are bound at once on all cores.
    Copies(const ReportLayout& layout, const Table& table, const Expression::Names& names, int count)
        : spare_(count)
    {
        inPieces(count, 1, [&](int copy, int) {
            spare_[copy] = std::make_unique<BoundLayout>(bindLayout(layout, table, names));
        });
    }

    /// The report drops the columns that no record has from every copy.
    void keep(const std::vector<bool>& columns)
    {
        const std::scoped_lock lock(lock_);
        for (auto& copy : spare_) {
            std::vector<BoundLayout::Column> kept;
            for (size_t column = 0; column < columns.size(); ++column) {
                if (columns[column])
                    kept.push_back(std::move(copy->columns[column]));
            }
            copy->columns = std::move(kept);
        }
    }

    /// Waits while other threads have all of them.
    std::unique_ptr<BoundLayout> take()
    {
        std::unique_lock lock(lock_);
        returned_.wait(lock, [&] { return !spare_.empty(); });
        auto copy = std::move(spare_.back());
        spare_.pop_back();
        return copy;
    }

    void giveBack(std::unique_ptr<BoundLayout> copy)
    {
        {
            const std::scoped_lock lock(lock_);
            spare_.push_back(std::move(copy));
        }
        returned_.notify_one();
    }

private:
    std::mutex lock_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<BoundLayout>> spare_;
};

/// Surveys the records in pieces on all cores, each piece with a copy of the layout of its own, and then adds
/// up what the pieces found on the calling thread in the order of the rows, so that the lines, sums and
/// widths are those of one pass from the first record to the last.
class Report::Builder {
public:
    Builder(Report& report, Details details)
        : report_(report), layout_(report.layout_), details_(details), depth_(std::ssize(layout_.groups)),
          surveys_(layout_.columns.size()), open_(depth_ + 1, {.sums = std::vector<double>(surveys_.size())}),
          noteApplies_(layout_.notes.size())
    {
        for (size_t column = 0; column < layout_.columns.size(); ++column) {
            const auto& described = layout_.columns[column];
            scales_.push_back(std::pow(10.0, described.decimals));
            textOfColumn_.push_back(described.number ? -1 : textColumns_++);
            if (described.sum)
                summed_.push_back(static_cast<int>(column));
        }
    }

    void add(const Rows& rows)
    {
        if (details_ == Details::Shown) {
            report_.lines_.reserve(rows.size() + 2);
            report_.textSizes_.assign(rows.size() * textColumns_, 0);
        }
        std::vector<Piece> pieces(
            std::min<size_t>(piecesAtOnce, (rows.size() + piecesRows - 1) / piecesRows));
        const int count = std::ssize(rows);
        for (int start = 0; start < count; start += piecesAtOnce * piecesRows) {
            const int end = std::min(count, start + piecesAtOnce * piecesRows);
            inPieces(end - start, piecesRows, [&](int begin, int last) {
                const Formulas formulas = report_.borrowFormulas();
                survey(pieces[begin / piecesRows], *formulas.copy_, rows, start + begin, start + last);
            });
            for (int piece = 0; piece * piecesRows < end - start; ++piece)
                addUp(pieces[piece], rows);
        }
    }

    void finish(Row first)
    {
        if (whole().members == 0) {
            addNote("Výběr neobsahuje žádné záznamy.");
        } else {
            closeGroupsFrom(0);
            if (!summed_.empty())
                addTotal(ReportLine::GrandTotal, 0, whole());
            addNotes(first);
        }
        keepUsedColumns();
    }

private:
    /// What a piece of the rows has, evaluated on a thread of its own.
    struct Piece {
        int begin = 0; ///< the place of its first row among the rows
        int end = 0;
        std::vector<QString> firstKeys; ///< by level, of its first row
        std::vector<QString> lastKeys;
        /// By row from its second on: the outermost level whose key differs from the row's before, or the
        /// depth of the groups.
        std::vector<int> entered;
        /// By row and level: whether a total of the group would say anything. Known only for the rows that
        /// end a group within the piece, and for its last.
        std::vector<char> hasTotal;
        std::vector<double> printed; ///< by row and summed column, in units of the last printed decimal
        std::vector<Survey> surveys;
        std::vector<bool> noteApplies;
        int incomplete = 0;
    };

    OpenGroup& whole() { return open_.back(); }

    /// A summed column stays even when empty, so that the totals keep their places.
    bool isKept(size_t column) const
    {
        return surveys_[column].used || !layout_.columns[column].when || layout_.columns[column].sum;
    }

    void survey(Piece& piece, const BoundLayout& layout, const Rows& rows, int begin, int end) const
    {
        const Table& table = *report_.table_;
        piece.begin = begin;
        piece.end = end;
        piece.entered.clear();
        piece.hasTotal.assign(static_cast<size_t>(end - begin) * depth_, 0);
        piece.printed.clear();
        piece.surveys.assign(layout.columns.size(), {});
        piece.noteApplies.assign(layout.notes.size(), false);
        piece.incomplete = 0;
        piece.lastKeys.resize(depth_);

        for (int at = begin; at < end; ++at) {
            if (at + 1 < end)
                prefetch(table[rows[at + 1]].bytes());
            const Row row = table[rows[at]];
            int entered = depth_;
            for (int level = 0; level < depth_; ++level) {
                QString key = layout.groups[level].key(row);
                if (at > begin && entered == depth_ && key != piece.lastKeys[level])
                    entered = level;
                piece.lastKeys[level] = std::move(key);
            }
            if (at == begin) {
                piece.firstKeys = piece.lastKeys;
            } else {
                piece.entered.push_back(entered);
                markTotals(piece, layout, table[rows[at - 1]], at - 1, entered);
            }

            bool incomplete = false;
            for (size_t column = 0; column < layout.columns.size(); ++column) {
                const bool applies = surveyCell(piece, layout.columns[column], column, row, at);
                if (column == 0 && layout.incomplete)
                    incomplete = applies; // the mark's column has the same condition
            }
            for (size_t note = 0; note < piece.noteApplies.size(); ++note) {
                const Filter& when = layout.notes[note].when;
                piece.noteApplies[note] = piece.noteApplies[note] || !when || when(row);
            }
            piece.incomplete += incomplete;
        }
        if (end > begin)
            markTotals(piece, layout, table[rows[end - 1]], end - 1, 0);
    }

    /// Returns whether the column applies to the row.
    bool surveyCell(Piece& piece, const BoundLayout::Column& column, size_t index, Row row, int at) const
    {
        if (!column.appliesTo(row)) {
            if (column.sum)
                piece.printed.push_back(0);
            return false;
        }
        Survey& survey = piece.surveys[index];
        survey.used = true;
        if (!column.number) {
            const QString text = column.text(row);
            survey.add(text);
            if (details_ == Details::Shown) {
                constexpr qsizetype largest = std::numeric_limits<std::uint16_t>::max();
                report_.textSizes_[static_cast<size_t>(at) * textColumns_ + textOfColumn_[index]] =
                    std::min(text.size(), largest);
            }
            return true;
        }
        const double number = column.numberOf(row);
        survey.add(number);
        if (column.sum)
            piece.printed.push_back(std::round(rounded(number, column.decimals) * scales_[index]));
        return true;
    }

    /// For the groups from `outermost` in, which end with the row at `at`.
    void markTotals(Piece& piece, const BoundLayout& layout, Row row, int at, int outermost) const
    {
        for (int level = outermost; level < depth_; ++level) {
            piece.hasTotal[static_cast<size_t>(at - piece.begin) * depth_ + level] =
                !layout.groups[level].total(row).isEmpty();
        }
    }

    void addUp(const Piece& piece, const Rows& rows)
    {
        const double* printed = piece.printed.data();
        for (int at = piece.begin; at < piece.end; ++at) {
            int entered = 0;
            if (whole().members > 0) {
                if (at > piece.begin) {
                    entered = piece.entered[at - piece.begin - 1];
                } else {
                    while (entered < depth_ && piece.firstKeys[entered] == open_[entered].key)
                        ++entered;
                }
                if (entered < depth_)
                    closeGroupsFrom(entered);
            }
            enterGroupsFrom(entered, rows[at]);
            if (details_ == Details::Shown)
                report_.lines_.push_back({ReportLine::Detail, 0, rows[at], at * textColumns_});
            ++whole().members;
            if (depth_ > 0)
                ++open_[depth_ - 1].members;
            for (const int column : summed_) {
                for (OpenGroup& group : open_)
                    group.sums[column] += *printed;
                ++printed;
            }
            lastRow_ = rows[at];
            lastHasTotal_ = piece.hasTotal.data() + static_cast<size_t>(at - piece.begin) * depth_;
        }
        for (int level = 0; level < depth_; ++level)
            open_[level].key = piece.lastKeys[level];
        for (size_t column = 0; column < surveys_.size(); ++column)
            surveys_[column].add(piece.surveys[column]);
        for (size_t note = 0; note < noteApplies_.size(); ++note)
            noteApplies_[note] = noteApplies_[note] || piece.noteApplies[note];
        incomplete_ += piece.incomplete;
        // What the last row says of its totals is kept until the next piece closes its groups.
        lastTotals_.assign(lastHasTotal_, lastHasTotal_ + depth_);
        lastHasTotal_ = lastTotals_.data();
    }

    void enterGroupsFrom(int outermost, int row)
    {
        for (int level = outermost; level < depth_; ++level) {
            if (level > 0)
                ++open_[level - 1].members;
            if (!layout_.groups[level].heading.isEmpty())
                report_.lines_.push_back({ReportLine::Heading, level, row});
        }
    }

    void closeGroupsFrom(int outermost)
    {
        for (int level = depth_ - 1; level >= outermost; --level) {
            const auto& group = layout_.groups[level];
            OpenGroup& open = open_[level];
            const bool repeatsLineAbove =
                open.members == 1 && group.heading.isEmpty() && details_ == Details::Shown;
            if (!repeatsLineAbove && lastHasTotal_[level])
                addTotal(group.heading.isEmpty() ? ReportLine::Subtotal : ReportLine::Total, level, open);
            open.members = 0;
            std::ranges::fill(open.sums, 0);
        }
    }

    void addTotal(ReportLine::Kind kind, int level, const OpenGroup& group)
    {
        report_.lines_.push_back({kind, level, lastRow_, static_cast<int>(report_.sums_.size())});
        for (const int column : summed_) {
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
        std::vector<bool> kept(surveys_.size());
        std::vector<BoundLayout::Column> columns;
        for (size_t column = 0; column < surveys_.size(); ++column) {
            if (!(kept[column] = isKept(column)))
                continue;
            columns.push_back(layout_.columns[column]);
            report_.extents_.push_back(surveys_[column].extent(columns.back()));
            report_.textOfColumn_.push_back(textOfColumn_[column]);
        }
        layout_.columns = std::move(columns);
        report_.copies_->keep(kept);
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
    std::vector<int> summed_;       ///< the columns with sums
    int textColumns_ = 0;
    int incomplete_ = 0;
    int lastRow_ = 0;
    const char* lastHasTotal_ = nullptr; ///< by level, of the last row added
    std::vector<char> lastTotals_;
};

Report::Report(const ReportLayout& layout, const Table& table, const Rows& rows,
               const Expression::Names& names, Details details)
    : table_(&table), portrait_(layout.portrait), layout_(bindLayout(layout, table, names)),
      // A report of one piece is worked on one thread, which needs one copy.
      copies_(
          std::make_shared<Copies>(layout, table, names, std::ssize(rows) > piecesRows ? threadCount() : 1))
{
    Table blank = table.copyStructure();
    const Row first = rows.empty() ? blank[blank.append()] : table[rows.front()];
    texts_ = textsOf(layout_, first);
    for (auto& column : layout_.columns)
        column.heading = column.headingPhrase(first);

    Builder builder(*this, details);
    builder.add(rows);
    builder.finish(first);
}

Report::Formulas::Formulas(std::shared_ptr<Copies> copies, std::unique_ptr<BoundLayout> copy)
    : copies_(std::move(copies)), copy_(std::move(copy))
{}

Report::Formulas::~Formulas()
{
    if (copy_)
        copies_->giveBack(std::move(copy_));
}

Report::Formulas Report::borrowFormulas() const
{
    return {copies_, copies_->take()};
}

ReportCell Report::cell(const ReportLine& detail, int column) const
{
    return cell(detail, column, layout_);
}

ReportCell Report::cell(const ReportLine& detail, int column, const Formulas& formulas) const
{
    return cell(detail, column, *formulas.copy_);
}

ReportCell Report::cell(const ReportLine& detail, int column, const BoundLayout& formulas) const
{
    const auto& described = formulas.columns[column];
    return {described.shown((*table_)[detail.row]), column, column, described.number.has_value()};
}

void Report::willAskFor(const ReportLine& line) const
{
    prefetch((*table_)[line.row].bytes());
}

int Report::sizeOf(const ReportLine& detail, int column) const
{
    const int text = textOfColumn_[column];
    Q_ASSERT(detail.kind == ReportLine::Detail && text >= 0);
    return textSizes_[detail.sums + text];
}

std::vector<ReportCell> Report::cells(const ReportLine& line) const
{
    return cells(line, layout_);
}

std::vector<ReportCell> Report::cells(const ReportLine& line, const Formulas& formulas) const
{
    return cells(line, *formulas.copy_);
}

std::vector<ReportCell> Report::cells(const ReportLine& line, const BoundLayout& formulas) const
{
    const int count = std::ssize(columns());
    std::vector<ReportCell> cells;
    if (line.kind == ReportLine::Detail) {
        cells.reserve(count);
        for (int column = 0; column < count; ++column)
            cells.push_back(cell(line, column, formulas));
        return cells;
    }

    // The label takes the room before the first sum.
    cells.push_back({label(line, formulas), 0, count - 1});
    if (!line.hasSums())
        return cells;
    int column = std::ranges::find_if(columns(), &BoundLayout::Column::sum) - columns().begin();
    cells.front().lastColumn = column - 1;
    const QStringList* without =
        line.kind == ReportLine::GrandTotal ? nullptr : &formulas.groups[line.level].without;
    for (int sum = line.sums; column < count; ++column) {
        const auto& described = columns()[column];
        QString text;
        if (described.sum) {
            if (!without || !without->contains(described.written))
                text = czechNumber(sums_[sum], described.decimals);
            ++sum;
        }
        cells.push_back({text, column, column, true});
    }
    return cells;
}

QString Report::label(const ReportLine& line, const BoundLayout& formulas) const
{
    if (line.kind == ReportLine::Note)
        return notes_[line.level];
    if (line.kind == ReportLine::GrandTotal)
        return "CELKEM";
    const Row row = (*table_)[line.row];
    if (line.hasSums())
        return formulas.groups[line.level].total(row);
    if (line.kind == ReportLine::Heading)
        return formulas.groups[line.level].heading(row);

    QStringList headings;
    for (int level = 0; level <= line.level; ++level)
        headings << formulas.groups[level].heading(row);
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
