#pragma once

#include "platform/reports/pagination.h"
#include "platform/reports/paper.h"

class QPainter;

namespace orvela {

/// The pages of a report as the preview and the printer show them. Each is drawn only when asked for.
class PaintedPages {
public:
    explicit PaintedPages(const Report& report);

    const Report& report() const { return *report_; }
    QSizeF size() const { return paper_.size; } ///< of a page, in points
    int count() const { return pages_.count(); }

    /// Draws a page, counted from 0, with the painter's origin as its corner and points as its unit.
    void paint(QPainter& painter, int page) const;

private:
    class Pen;

    double heightOf(int rows, const LineStyle& style) const;
    double topOfTable(int page) const;
    double roomOn(int page) const;
    void paintTitle(Pen& pen) const;
    void paintMargins(Pen& pen, int page) const;
    double paintLine(Pen& pen, const SetLine& line, const LineStyle& style, double top) const;

    const Report* report_;
    Paper paper_;
    SetLine heads_;
    Pagination pages_;
};

} // namespace orvela
