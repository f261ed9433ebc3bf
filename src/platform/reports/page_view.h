#pragma once

#include "platform/reports/painted_pages.h"

#include <QAbstractScrollArea>

namespace orvela {

/// The pages one below the other. Only those in view are drawn, so their number makes no difference.
/// Page Up, Page Down, Home and End turn the pages, the arrows scroll, and plus and minus zoom.
class PageView : public QAbstractScrollArea {
public:
    enum class Fit { None, WholePage, Width };

    /// `onChange` is told when the page or the zoom may have changed.
    PageView(const PaintedPages& pages, std::function<void()> onChange);

    /// The one at the middle of the view, counted from 0.
    int page() const;
    void goTo(int page); ///< stops at the first and the last

    /// 100 is the size of the paper.
    int percent() const;
    void zoomIn();
    void zoomOut();

    /// Lets the zoom follow the size of the window.
    void setFit(Fit fit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize pageSize() const;
    int pitch() const; ///< from the top of a page to that of the next
    void setPercent(int percent);
    void setScale(double scale);

    const PaintedPages& pages_;
    std::function<void()> onChange_;
    Fit fit_ = Fit::WholePage;
    double scale_ = 1; ///< pixels to a point
};

} // namespace orvela
