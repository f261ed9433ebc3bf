/*
 * Paints the tabs of an editor and passes a left press on an enabled tab to enter_. The press is
 * not handed to QTabBar, so the current index stays until the owner of the tabs sets it.
 */
#include "editor/page_tabs.h"

#include "platform/forms/form.h"
#include "platform/forms/look.h"

#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace orvela {

PageTabs::PageTabs(Form& form, std::function<void(int tab)> enter)
    : QTabBar(&form), form_(form), enter_(std::move(enter))
{
    // A click on a tab thus doesn't take the focus from the box being edited.
    setFocusPolicy(Qt::NoFocus);
    setExpanding(false);
    setUsesScrollButtons(false);
    setLayout(&across({stretch, hint("Ctrl+Tab: další strana     ◢ Shift+F10: seznam kódů")}));
    layout()->setContentsMargins({});
}

void PageTabs::mousePressEvent(QMouseEvent* event)
{
    // tabAt gives -1 beside the tabs, hence the check for tab >= 0.
    const int tab = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && tab >= 0 && isTabEnabled(tab))
        form_.guarded([&] { enter_(tab); });
}

void PageTabs::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, height() - 2, width(), 2, colours::forest);
    for (int tab = 0; tab < count(); ++tab) {
        const bool current = tab == currentIndex();
        // Leaves two pixels free between neighbouring tabs and above the line along the bottom.
        const QRect area = tabRect(tab).adjusted(0, 0, -2, -2);
        if (isTabEnabled(tab))
            painter.fillRect(area, current ? colours::forest : colours::paleForest);

        QFont type = font();
        type.setItalic(!current);
        type.setBold(current);
        painter.setFont(type);
        const auto state = isTabEnabled(tab) ? QPalette::Active : QPalette::Disabled;
        painter.setPen(palette().color(state, current ? QPalette::HighlightedText : QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter, tabText(tab));
    }
}

QSize PageTabs::tabSizeHint(int tab) const
{
    const QSize text = fontMetrics().size(0, tabText(tab));
    // A text 80 wide and 16 high gives 80 * 9 / 8 + 32 = 122 by 32. The metrics are those of the
    // plain type, while the current tab is painted bold.
    return {text.width() * 9 / 8 + 2 * text.height(), 2 * text.height()};
}

} // namespace orvela
