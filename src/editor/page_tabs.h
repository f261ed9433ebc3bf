#pragma once

#include <QTabBar>

#include <functional>

namespace orvela {

class Form;

/// The tabs of an editor: the current one upright, the others in italics. A click only asks for the page,
/// also on the current tab; the editor then sets the index.
class PageTabs : public QTabBar {
public:
    PageTabs(Form& form, std::function<void(int tab)> enter);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int tab) const override;

private:
    Form& form_;
    std::function<void(int tab)> enter_;
};

} // namespace orvela
