#pragma once

#include "platform/reports/report.h"

namespace orvela {

/// A line of a report, or its column heads, set in rows of characters.
struct SetLine {
    struct Piece {
        QString text;
        int row = 0;
        int x = 0;
        int width = 0;
        bool alignRight = false;
    };

    std::vector<Piece> pieces;
    int rows = 0;
};

/// Shares the width of a page among the columns, counted in characters; on paper, one is the width of a
/// digit. Numbers always get their whole width, and texts wrap when there is too little left for them.
class CharacterGrid {
public:
    /// What happens when not even wrapped texts make the columns fit.
    enum class Overflow {
        Widen, ///< the grid grows, and the output takes smaller letters
        Fold,  ///< the last columns go below the others
    };

    /// Where a column stands.
    struct Place {
        int x = 0;
        int width = 0;
        int tier = 0; ///< above 0 in a folded grid
    };

    CharacterGrid(const Report& report, int width, int gap, Overflow overflow);

    /// The width at which no cell wraps.
    static int naturalWidth(const Report& report, int gap);

    int width() const { return width_; }
    const std::vector<Place>& places() const { return places_; }

    SetLine heads() const;

    /// With the report's own formulas, or with borrowed ones.
    SetLine set(const ReportLine& line) const;
    SetLine set(const ReportLine& line, const Report::Formulas& formulas) const;

    /// The `rows` of `set`, found without making most of the texts.
    int rowsOf(const ReportLine& line) const;
    int rowsOf(const ReportLine& line, const Report::Formulas& formulas) const;

private:
    void place(const std::vector<int>& widths, int gap);
    SetLine set(std::vector<ReportCell> cells) const;
    int rowsOf(const ReportLine& line, const Report::Formulas* formulas) const;

    const Report* report_;
    int width_;
    std::vector<Place> places_;
    std::vector<int> wrappingColumns_;
};

} // namespace orvela
