#pragma once

#include <QKeySequence>

#include <functional>
#include <vector>

class QWidget;

// Works the program's real windows. Whatever doesn't go as expected ends the process, so that no time is
// reported for work that was not done.

namespace orvela {

class Form;

/// Runs the command. Once its form is on the screen and painted, runs the script and confirms the form.
void withForm(const std::function<void()>& command, const std::function<void(Form&)>& script = {});

/// What is done with one window of a command: a form or a message box. It ends the window, or leaves that to
/// `throughWindows`.
using Reply = std::function<void(QWidget& window)>;

/// Runs the command and gives each modal window that it shows, once painted, the next answer; a window that
/// an answer leaves open is then confirmed. A window after the last answer ends the process.
void throughWindows(const std::function<void()>& command, const std::vector<Reply>& answers);

/// Marks the file of this name in the list of a picker, runs `then` and confirms the picker.
Reply pickFile(const QString& name, const std::function<void()>& then = {});

/// Clicks the option or the button whose caption, without its "&", begins so.
Reply click(const QString& caption);

/// Runs `step` and confirms the window: "OK", or "Ano" in a message box.
Reply confirmAfter(const std::function<void()>& step = {});

/// Returns when the form has acted on the key and has been painted anew.
void press(Form& form, QKeyCombination key);

/// The same for a click on one of its options, counted from 0.
void chooseOption(Form& form, int index);

/// Puts the focus into the box of that field and types over its value, without leaving it.
void typeInto(Form& form, const QString& field, const QString& text);

} // namespace orvela
