/*
 * Chooses the sheet, the grid and the size of letters for a report, and the look of each kind of
 * line. The natural width of the columns decides the number of characters across the body, from
 * which the font size follows.
 */
#include "platform/reports/paper.h"

namespace orvela {
namespace {

constexpr QSizeF a4(595.28, 841.89);
constexpr double margin = 42.5; // 15 mm

/// The width of the font's digits, bold ones too, in heights of the font.
constexpr double digitWidth = 0.556;

// Texts wrap sooner than the letters go below the smaller of these.
constexpr double largestFontSize = 9;
constexpr double smallestFontSize = 7.5;

CharacterGrid gridFor(const Report& report, double width)
{
    const auto charactersAt = [&](double fontSize) { return qRound(width / (fontSize * digitWidth)); };
    // Larger letters mean fewer characters, so the largest size gives the lower bound. An upright
    // body of 510.28 points allows 102 to 122 characters.
    const int characters = std::clamp(CharacterGrid::naturalWidth(report, Paper::gap),
                                      charactersAt(largestFontSize), charactersAt(smallestFontSize));
    return {report, characters, Paper::gap, CharacterGrid::Overflow::Widen};
}

} // namespace

// Each member is worked out from those before it, so their order in the class matters. A grid of
// 110 characters gives 510.28 / 112 = 4.56 points a character and letters of 8.2 points.
Paper::Paper(const Report& report)
    : size(report.isPortrait() ? a4 : a4.transposed()),
      body(QRectF({}, size).adjusted(margin, margin, -margin, -margin)), grid(gridFor(report, body.width())),
      characterWidth(body.width() / (grid.width() + gap)), // half a gap pads either end
      fontSize(characterWidth / digitWidth)
{}

LineStyle styleOf(const ReportLine& line)
{
    // Without a default, compilers can warn about a kind left out.
    switch (line.kind) {
    case ReportLine::Heading:
    case ReportLine::Continued:
        return {.bold = true, .hairlineBelow = true, .spaceAbove = 0.9, .spaceBelow = 0.25};
    case ReportLine::Total:
        return {.bold = true, .ruleAbove = 0.5, .ruleBelow = 0.5, .spaceAbove = 0.3, .spaceBelow = 0.3};
    case ReportLine::Subtotal:
        return {.italic = true, .shaded = true, .hairlineBelow = true, .spaceAbove = 0.2, .spaceBelow = 0.2};
    case ReportLine::GrandTotal:
        return {.bold = true,
                .shaded = true,
                .ruleAbove = 0.8,
                .ruleBelow = 0.8,
                .spaceAbove = 0.45,
                .spaceBelow = 0.45};
    case ReportLine::Note:
        // A note at level 0 stands further off from the line above.
        return {.spaceAbove = line.level == 0 ? 1.0 : 0.35};
    case ReportLine::Detail:
        break;
    }
    return {.hairlineBelow = true, .spaceAbove = 0.2, .spaceBelow = 0.2};
}

} // namespace orvela
