#pragma once

namespace orvela {

class Editor;

/// Shows the editor in a window that fills the screen, until the user presses "Konec".
void runEditor(Editor& editor);

} // namespace orvela
