#pragma once

#include <QFont>

namespace orvela {

/// The size, in characters, and the font with which a table view or a text window opens.
struct ViewWindow {
    int rows = 30;
    int columns = 110;
    QFont font;
};

} // namespace orvela
