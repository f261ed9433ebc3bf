#pragma once

#include "platform/reports/bound_layout.h"

#include <cstdint>

namespace orvela {

/// One line of a report's table. It holds no text, so that a million of them take little room.
struct ReportLine {
    enum Kind : std::uint8_t {
        Heading,   ///< opens a group
        Continued, ///< repeats the headings of the groups down to `level` on a new page
        Detail,
        Total,    ///< closes a group with a heading
        Subtotal, ///< closes any other group
        GrandTotal,
        Note,
    };

    Kind kind;
    int level = 0; ///< of the group, from 0 for the outermost; of a note, its number
    int row = 0;   ///< the record, or one of the group's
    int sums = 0;  ///< where the sums of a total begin, or the sizes of a detail's texts

    bool hasSums() const { return kind == Total || kind == Subtotal || kind == GrandTotal; }
};

/// A text over one column or several.
struct ReportCell {
    QString text;
    int firstColumn = 0;
    int lastColumn = 0;
    bool isNumber = false;
};

/// What a column needs, in characters.
struct ColumnExtent {
    int widest = 0;      ///< of its cells
    int unbreakable = 0; ///< of their words; a number is one word
};

/// What stands around the table.
struct ReportTexts {
    QString title;
    QString subtitle;
    QString running; ///< heads the pages after the first
    QString footer;
    std::vector<std::pair<QString, QString>> facts; ///< label and value
};

enum class Details { Shown, Hidden };

/// A layout filled with records: the lines that every output prints, before they are cut into pages. Making
/// it reads each record once, for the groups, the sums and the widths; texts are made when asked for, so the
/// table and whatever `names` refer to must outlive it. The records are read on all cores, so `names` are
/// looked up and evaluated on several threads at once.
class Report {
    class Copies;

public:
    Report(const ReportLayout& layout, const Table& table, const Rows& rows,
           const Expression::Names& names = {}, Details details = Details::Shown);

    bool isPortrait() const { return portrait_; }
    const ReportTexts& texts() const { return texts_; }

    /// Without the columns that no record has.
    const std::vector<BoundLayout::Column>& columns() const { return layout_.columns; }
    const std::vector<ColumnExtent>& extents() const { return extents_; }

    const std::vector<ReportLine>& lines() const { return lines_; }

    /// Texts are made by the layout's formulas, which remember the record that they were last given (as may
    /// the caller's names). So the report's own are for the thread that made it, and each other thread that
    /// makes texts at the same time borrows a copy of its own, which it gives back when this ends. Borrowing
    /// waits while other threads have all the copies; there is one for each core.
    class Formulas {
    public:
        Formulas(Formulas&& other) noexcept = default;
        Formulas& operator=(Formulas&&) = delete;
        ~Formulas();

    private:
        friend class Report;
        Formulas(std::shared_ptr<Copies> copies, std::unique_ptr<BoundLayout> copy);

        std::shared_ptr<Copies> copies_;
        std::unique_ptr<BoundLayout> copy_;
    };
    Formulas borrowFormulas() const;

    /// With the report's own formulas.
    std::vector<ReportCell> cells(const ReportLine& line) const;
    ReportCell cell(const ReportLine& detail, int column) const;

    /// With borrowed ones; no one else may use them meanwhile.
    std::vector<ReportCell> cells(const ReportLine& line, const Formulas& formulas) const;
    ReportCell cell(const ReportLine& detail, int column, const Formulas& formulas) const;

    /// A hint that the texts of the line will be asked for soon: its record is fetched from memory meanwhile.
    void willAskFor(const ReportLine& line) const;

    /// The length of a detail's text in a column, as the cell has it, without making the text. Not for
    /// numbers.
    int sizeOf(const ReportLine& detail, int column) const;

    /// What a page that begins with this line says first, if it begins inside a group with a heading.
    std::optional<ReportLine> continuation(const ReportLine& line) const;

private:
    class Builder;

    std::vector<ReportCell> cells(const ReportLine& line, const BoundLayout& formulas) const;
    ReportCell cell(const ReportLine& detail, int column, const BoundLayout& formulas) const;
    QString label(const ReportLine& line, const BoundLayout& formulas) const;

    const Table* table_;
    bool portrait_;
    BoundLayout layout_;
    std::shared_ptr<Copies> copies_; ///< of `layout_`, for the threads of a pass
    ReportTexts texts_;
    std::vector<ColumnExtent> extents_;
    std::vector<ReportLine> lines_;
    std::vector<double> sums_; ///< for each total, one for each summed column
    /// For each detail, one for each text column of the layout, as far as a std::uint16_t holds it.
    std::vector<std::uint16_t> textSizes_;
    std::vector<int> textOfColumn_; ///< by column, its place among the text columns of the layout, or -1
    QStringList notes_;
};

/// "Strana 2 z 7"
QString pageLabel(const QString& page, const QString& pages);

} // namespace orvela
