#pragma once

#include "platform/reports/character_grid.h"

#include <QRectF>

// How a report looks on A4. The painted pages and the document share it. Lengths are in points.

namespace orvela {

/// A sheet with the report's columns spread over it, in the largest letters that let them fit.
class Paper {
public:
    explicit Paper(const Report& report);

    /// Between two columns, in characters.
    static constexpr int gap = 2;

    const QSizeF size;
    const QRectF body; ///< the sheet without its margins
    const CharacterGrid grid;
    const double characterWidth;
    const double fontSize;
};

/// Its metric twins, such as Liberation Sans, stand in for it where it is missing.
constexpr auto reportFontFamily = "Arial";
constexpr double titleFontSize = 15;
constexpr double subtitleFontSize = 10;
constexpr double factFontSize = 9;
constexpr double marginFontSize = 7.5; ///< of the running head, the foot and the labels of facts

/// Facts stand in rows of this many.
constexpr int factsPerRow = 3;

/// Greys, from 0 for black to 255.
constexpr int quietInk = 80;
constexpr int hairlineInk = 200;
constexpr int shadeInk = 241;

struct LineStyle {
    bool bold = false;
    bool italic = false;
    bool shaded = false;
    double ruleAbove = 0; ///< thickness of a black rule
    double ruleBelow = 0;
    bool hairlineBelow = false;
    double spaceAbove = 0; ///< in heights of the font
    double spaceBelow = 0;
};

constexpr LineStyle columnHeadStyle{
    .bold = true, .shaded = true, .ruleAbove = 0.8, .ruleBelow = 0.5, .spaceAbove = 0.35, .spaceBelow = 0.35};

LineStyle styleOf(const ReportLine& line);

} // namespace orvela
