#pragma once

#include <QWidget>

namespace orvela {

/// The background of the main window: wooded ridges under the program's name. It is drawn, not loaded, so
/// that it is sharp on every screen.
class Backdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace orvela
