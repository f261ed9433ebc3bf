#pragma once

#include <functional>

class QWidget;

namespace orvela {

class Editor;
class Form;
struct RecordCommands;

/// Where the focus goes from a command, so that the user's hands can stay on the keys.
struct CommandFocus {
    std::function<void()> afterMove;
    std::function<void()> afterAdding;
};

/// The record commands, and the signs of the current record's completeness where the editor has them.
QWidget& commandBar(Form& form, Editor& editor, const RecordCommands& commands, const CommandFocus& focus);

} // namespace orvela
