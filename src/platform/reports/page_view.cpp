/*
 * Shows pages in a scrolled column and draws those in view. The vertical scroll bar holds the
 * position, from which the current page is worked out. Zooming, fitting and resizing all end in
 * setScale(), which sets the bars anew, repaints and reports the change.
 */
#include "platform/reports/page_view.h"

#include <QPainter>
#include <QScrollBar>

namespace orvela {
namespace {

constexpr int gap = 12; ///< pixels around each page
constexpr int scrollStep = 40;
constexpr int zoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300};
constexpr double leastScale = 0.2;
constexpr double pointsPerInch = 72;

} // namespace

PageView::PageView(const PaintedPages& pages, std::function<void()> onChange)
    : pages_(pages), onChange_(std::move(onChange))
{
    // A bar that came and went would change the room that a page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
}

QSize PageView::pageSize() const
{
    return (pages_.size() * scale_).toSize();
}

int PageView::pitch() const
{
    return pageSize().height() + gap;
}

int PageView::page() const
{
    // In a view taller than a page, the middle of the first page counts instead. With a pitch of
    // 500 and a view of 2000, the top of the column so gives page 0, not 2.
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
    return std::min(middle / pitch(), pages_.count() - 1);
}

void PageView::goTo(int page)
{
    verticalScrollBar()->setValue(std::clamp(page, 0, pages_.count() - 1) * pitch());
}

int PageView::percent() const
{
    // At 96 dots per inch, a scale of 1.333 is 100 percent.
    return qRound(100 * scale_ * pointsPerInch / logicalDpiX());
}

void PageView::zoomIn()
{
    // The steps must ascend. From 110 percent this finds 125 and zoomOut() finds 100; from 100
    // they find 125 and 75.
    const auto step = std::ranges::upper_bound(zoomSteps, percent());
    if (step != std::end(zoomSteps))
        setPercent(*step);
}

void PageView::zoomOut()
{
    const auto step = std::ranges::lower_bound(zoomSteps, percent());
    if (step != std::begin(zoomSteps))
        setPercent(*std::prev(step));
}

void PageView::setPercent(int percent)
{
    // Otherwise the next resize would fit the page again and undo the chosen zoom.
    fit_ = Fit::None;
    setScale(percent / 100.0 * logicalDpiX() / pointsPerInch);
}

void PageView::setFit(Fit fit)
{
    fit_ = fit;
    // Leaves the gap free on all four sides.
    const QSizeF room = viewport()->size().shrunkBy({gap, gap, gap, gap});
    const double byWidth = room.width() / pages_.size().width();
    const double byHeight = room.height() / pages_.size().height();
    setScale(fit == Fit::None ? scale_ : fit == Fit::Width ? byWidth : std::min(byWidth, byHeight));
}

void PageView::setScale(double scale)
{
    // The position is kept in pages, and read before the scale changes because pitch() depends on
    // it. A value of 750 at a pitch of 500 is 1.5 pages, so 1500 at a pitch of 1000.
    const double position = static_cast<double>(verticalScrollBar()->value()) / pitch();
    scale_ = std::max(scale, leastScale);

    // Even the last page can be scrolled to the top, so that paging works at any zoom.
    const QSize view = viewport()->size();
    verticalScrollBar()->setRange(0, (pages_.count() - 1) * pitch() +
                                         std::max(pitch() + gap - view.height(), 0));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setValue(qRound(position * pitch()));
    horizontalScrollBar()->setRange(0, std::max(pageSize().width() + 2 * gap - view.width(), 0));
    horizontalScrollBar()->setPageStep(view.width());
    // Called by hand, since the bars call it only when their values change.
    scrollContentsBy(0, 0);
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const int scrolled = verticalScrollBar()->value();
    // A narrow page is centred; a wide one starts after the gap and moves with the bar.
    const int left =
        std::max((viewport()->width() - pageSize().width()) / 2, gap) - horizontalScrollBar()->value();
    const int last = std::min((scrolled + viewport()->height()) / pitch(), pages_.count() - 1);
    for (int page = scrolled / pitch(); page <= last; ++page) {
        painter.save();
        painter.translate(left, page * pitch() + gap - scrolled);
        painter.fillRect(QRect({}, pageSize()), Qt::white);
        // From here on the painter counts in points, as paint() expects.
        painter.scale(scale_, scale_);
        pages_.paint(painter, page);
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    // Without a fit this keeps the scale but still adapts the ranges of the bars.
    setFit(fit_);
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    onChange_();
}

} // namespace orvela
