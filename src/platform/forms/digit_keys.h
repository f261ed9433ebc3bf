#pragma once

#include <optional>

class QKeyEvent;

namespace orvela {

/// The digit on the key of the top row or of the keypad, whatever the layout types with it: a Czech keyboard
/// gives "+ěščřžýáíé" there without Shift. Judged by the key as the system names it, so nothing else is
/// taken for a digit.
std::optional<int> digitOfKey(const QKeyEvent& key);

} // namespace orvela
