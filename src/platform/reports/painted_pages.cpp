/*
 * Lays out a report in points and paints single pages of it. On construction, the room left by
 * title, facts, margins and column heads goes to the pagination, along with a way to measure
 * lines. Painting adds up the same heights again from the top, so what is measured and what is
 * drawn must change together. The pen beneath it places, condenses and shades.
 */
#include "platform/reports/painted_pages.h"

#include <QPainter>

namespace orvela {
namespace {

/// From one baseline to the next, in heights of the font.
constexpr double leading = 1.2;

// The heights of what stands above and below the table, in points.
constexpr double titleHeight = 22;
constexpr double subtitleHeight = 18;
constexpr double factHeight = 25;
constexpr double marginTextHeight = 16;
constexpr double spaceAboveTable = 4;

struct Lettering {
    // In points, like the places that the pen is given.
    double size;
    bool bold = false;
    int ink = 0;
    bool alignRight = false;
    bool italic = false;
};

QColor grey(int ink)
{
    return {ink, ink, ink};
}

} // namespace

/// Draws alike on every device: letters are scaled from one large size and never fitted to pixels.
class PaintedPages::Pen {
public:
    explicit Pen(QPainter& painter) : painter_(painter), font_(reportFontFamily)
    {
        // Its twin by name too, where the system doesn't alias it, as Wine doesn't.
        font_.setFamilies({reportFontFamily, "Liberation Sans"});
        font_.setStyleHint(QFont::SansSerif);
        font_.setHintingPreference(QFont::PreferNoHinting);
        font_.setPixelSize(designSize);
    }

    /// One row of text. A text too wide for its room is condensed, never cut.
    void write(const QString& text, double left, double top, double width, const Lettering& lettering)
    {
        if (text.isEmpty())
            return;
        // Weight and slant are set before measuring, as they change the width.
        font_.setBold(lettering.bold);
        font_.setItalic(lettering.italic);
        const double scale = lettering.size / designSize;
        const double natural = QFontMetricsF(font_).horizontalAdvance(text) * scale;
        const double shown = std::min(natural, width);

        painter_.save();
        painter_.setFont(font_);
        painter_.setPen(grey(lettering.ink));
        // The painter draws from the baseline, taken as 0.95 of the size below the top. Text
        // aligned right starts as far from the right end as it will be wide.
        painter_.translate(lettering.alignRight ? left + width - shown : left, top + lettering.size * 0.95);
        // Only the width shrinks: a text of 120 points in a room of 100 is drawn at five sixths of
        // its width and its full height.
        painter_.scale(natural > width ? scale * width / natural : scale, scale);
        painter_.drawText(QPointF(), text);
        painter_.restore();
    }

    void shade(const QRectF& area) { painter_.fillRect(area, grey(shadeInk)); }

    void rule(const QRectF& across, double y, double thickness, int ink = 0)
    {
        // Styles without a rule have thickness 0, so callers needn't check. The rule lies half
        // above y and half below.
        if (thickness > 0)
            painter_.fillRect(QRectF(across.left(), y - thickness / 2, across.width(), thickness), grey(ink));
    }

private:
    static constexpr int designSize = 100;

    QPainter& painter_;
    QFont font_;
};

// Pagination measures while it is being built, so paper_ and heads_ must be declared before
// pages_. The lambda runs on several threads and only reads them. It isn't kept afterwards, so it
// leaves no pointer to this object behind.
PaintedPages::PaintedPages(const Report& report)
    : report_(&report), paper_(report), heads_(paper_.grid.heads()),
      pages_(report, {roomOn(0), roomOn(1), [this](const ReportLine& line, const Report::Formulas& formulas) {
                          return heightOf(paper_.grid.rowsOf(line, formulas), styleOf(line));
                      }})
{}

double PaintedPages::heightOf(int rows, const LineStyle& style) const
{
    // One row of a detail line in 8 points takes (1.2 + 0.2 + 0.2) * 8 = 12.8 points.
    return (rows * leading + style.spaceAbove + style.spaceBelow) * paper_.fontSize;
}

double PaintedPages::topOfTable(int page) const
{
    // Later pages have only the running head above the table.
    if (page > 0)
        return paper_.body.top() + marginTextHeight;
    const ReportTexts& texts = report_->texts();
    // Rounds up: four facts need two rows.
    const auto factRows = (texts.facts.size() + factsPerRow - 1) / factsPerRow;
    return paper_.body.top() + titleHeight + (texts.subtitle.isEmpty() ? 0 : subtitleHeight) +
           factRows * factHeight + spaceAboveTable;
}

double PaintedPages::roomOn(int page) const
{
    // The column heads come back on each page, so they always cost room. Pages after the first all
    // have the same, which is why the constructor asks just for pages 0 and 1.
    return paper_.body.bottom() - marginTextHeight - topOfTable(page) -
           heightOf(heads_.rows, columnHeadStyle);
}

void PaintedPages::paint(QPainter& painter, int page) const
{
    Pen pen(painter);
    if (page == 0)
        paintTitle(pen);
    paintMargins(pen, page);
    // Each line returns where the next begins, so they must be painted in order.
    double top = paintLine(pen, heads_, columnHeadStyle, topOfTable(page));
    for (const ReportLine& line : pages_.linesOf(page))
        top = paintLine(pen, paper_.grid.set(line), styleOf(line), top);
}

void PaintedPages::paintTitle(Pen& pen) const
{
    const ReportTexts& texts = report_->texts();
    const QRectF& body = paper_.body;
    double top = body.top();
    pen.write(texts.title, body.left(), top, body.width(), {titleFontSize, true});
    top += titleHeight;
    if (!texts.subtitle.isEmpty()) {
        pen.write(texts.subtitle, body.left(), top, body.width(), {subtitleFontSize});
        top += subtitleHeight;
    }

    const double width = body.width() / factsPerRow;
    int index = 0;
    for (const auto& [label, value] : texts.facts) {
        // Whole-number division picks the place: fact 4 stands in column 1 of row 1, counted from
        // 0.
        const double x = body.left() + index % factsPerRow * width;
        const double y = top + index / factsPerRow * factHeight;
        // Keeps a value from touching the fact to its right.
        const double room = width - factFontSize;
        pen.write(label, x, y, room, {marginFontSize, false, quietInk});
        pen.write(value.isEmpty() ? "–" : value, x, y + marginFontSize * leading, room, {factFontSize, true});
        ++index;
    }
}

void PaintedPages::paintMargins(Pen& pen, int page) const
{
    constexpr double pageLabelWidth = 100;
    const QRectF& body = paper_.body;
    const Lettering quiet{marginFontSize, false, quietInk};
    if (page > 0)
        pen.write(report_->texts().running, body.left(), body.top(), body.width(), quiet);

    const double top = body.bottom() - marginFontSize;
    pen.rule(body, top - 3, 0.3, quietInk);
    // The footer is condensed before it can run into the page label.
    pen.write(report_->texts().footer, body.left(), top, body.width() - pageLabelWidth, quiet);
    pen.write(pageLabel(QString::number(page + 1), QString::number(count())), body.left(), top, body.width(),
              {marginFontSize, false, quietInk, true});
}

/// Returns where the next line begins.
double PaintedPages::paintLine(Pen& pen, const SetLine& line, const LineStyle& style, double top) const
{
    const QRectF area(paper_.body.left(), top, paper_.body.width(), heightOf(line.rows, style));
    // The shade comes first, since it would cover the rules and letters. A black rule then covers
    // the hairline at the same height.
    if (style.shaded)
        pen.shade(area);
    if (style.hairlineBelow)
        pen.rule(area, area.bottom(), 0.3, hairlineInk);
    pen.rule(area, area.top(), style.ruleAbove);
    pen.rule(area, area.bottom(), style.ruleBelow);

    for (const auto& piece : line.pieces) {
        // Letters may be wider than digits, so a text may reach into the gap on its free side.
        constexpr double halfGap = Paper::gap / 2.0;
        // For a piece at 10 with a width of 8, text aligned right may fill 10 to 19 and other text
        // 11 to 20, in characters.
        const double x = piece.alignRight ? piece.x : piece.x + halfGap;
        pen.write(piece.text, area.left() + x * paper_.characterWidth,
                  top + (style.spaceAbove + piece.row * leading) * paper_.fontSize,
                  (piece.width + halfGap) * paper_.characterWidth,
                  {paper_.fontSize, style.bold, 0, piece.alignRight, style.italic});
    }
    return area.bottom();
}

} // namespace orvela
