#pragma once

#include <QColor>

class QWidget;

namespace orvela {

/// The type of every window: proportional, and holding every character that the program draws. Debian has it
/// as a package; the Windows installation brings it in its folder "fonts".
inline constexpr auto typeFamily = "DejaVu Sans";

/// Gives the application its style, type and colours, and Qt's own dialogs their Czech texts.
void setUpLook();

namespace colours {
inline constexpr QColor forest{0x2c, 0x5f, 0x3c};     ///< headings, selections
inline constexpr QColor paleForest{0xdb, 0xe9, 0xdc}; ///< the current row without the focus, totals
inline constexpr QColor entered{0xff, 0xf9, 0xd9};    ///< the box being typed in
inline constexpr QColor readOnly{0xec, 0xee, 0xe9};   ///< what is only shown
inline constexpr QColor alert{0xb0, 0x3a, 0x2e};
} // namespace colours

/// The window that a new dialog belongs to: the modal one on top, else the main window, if there is any.
QWidget* topWindow();

/// The width of so many average characters in the widget's font. Sizes are reckoned in these, not in pixels.
int widthOfCharacters(const QWidget& widget, double count);

/// How wide a window must be for its title bar to show the whole caption.
int widthForCaption(const QWidget& window);

} // namespace orvela
