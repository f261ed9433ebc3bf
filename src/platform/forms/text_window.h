#pragma once

#include "platform/forms/view_window.h"

// Windows for plain text; Esc or Ctrl+W closes them. Files are in Windows-1250 with CR LF.

namespace orvela {

enum class Wrapping { None, AtEdge };

void showText(const QString& title, const QString& text, const ViewWindow& window,
              Wrapping wrapping = Wrapping::None);

void showTextFile(const QString& title, const QString& path, const ViewWindow& window);

/// Lets the user change the text, and asks before saving it.
void editTextFile(const QString& path, const ViewWindow& window);

} // namespace orvela
