#pragma once

#include <QString>

#include <functional>

class QDialog;

// A tool window stays open beside the work, and nothing waits for it. It belongs to the window from which it
// was last called, so that a modal dialog doesn't block it, and it ends with that window.

namespace orvela {

/// Brings the tool window of this title to the front. If there is none, `build` fills a new one.
void showToolWindow(const QString& title, const std::function<void(QDialog&)>& build);

/// Hides it, keeping what it holds.
void hideToolWindow(const QString& title);

} // namespace orvela
