#include "platform/forms/digit_keys.h"

#include <QKeyEvent>

namespace orvela {

std::optional<int> digitOfKey(const QKeyEvent& key)
{
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
        return key.key() - Qt::Key_0;
#ifdef Q_OS_WIN
    // The virtual keys of the top row are "0" to "9" in every layout; then come those of the keypad.
    constexpr quint32 topRow = 0x30;
    constexpr quint32 keypad = 0x60;
    const quint32 virtualKey = key.nativeVirtualKey();
    if (virtualKey >= topRow && virtualKey < topRow + 10)
        return static_cast<int>(virtualKey - topRow);
    if (virtualKey >= keypad && virtualKey < keypad + 10)
        return static_cast<int>(virtualKey - keypad);
#else
    // The X11 key codes of the top row, "1" to "9" and then "0"; the keypad gives its digits as keys anyway.
    constexpr quint32 keyOfOne = 10;
    const quint32 code = key.nativeScanCode();
    if (code >= keyOfOne && code < keyOfOne + 10)
        return static_cast<int>(code - keyOfOne + 1) % 10;
#endif
    return std::nullopt;
}

} // namespace orvela
