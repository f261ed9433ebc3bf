#pragma once

namespace orvela {

/// A tool window with the months; it first opens at today.
void showCalendar();
void hideCalendar();

} // namespace orvela
