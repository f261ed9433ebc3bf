#pragma once

#include "shell/menu.h"

#include <QMenuBar>

namespace orvela {

/// The menu bar of the main window. Unlike a usual one it always has a selected pad and takes the keyboard,
/// because between commands there is nothing else to work with.
class MenuBar : public QMenuBar {
public:
    struct Handlers {
        std::function<void(const Bar&)> chosen;
        std::function<void()> endChosen;
        std::function<void(const QString&)> statusChanged;
    };

    MenuBar(std::vector<Pad> pads, Handlers handlers);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(QMenu& popup, const Bars& bars, const QString& status, const QString& outerStatus, int pad);
    void choose(const Bar& bar, int pad);
    void select(int pad);
    void open(int pad);
    bool openByKey(int key);

    const std::vector<Pad> pads_;
    const Handlers handlers_;
    int home_ = 1; ///< the pad of the last dispatched command, at first Nastavení
    int selected_ = home_;
};

} // namespace orvela
