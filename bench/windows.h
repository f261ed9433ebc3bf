#pragma once

#include <QKeySequence>

#include <functional>

// Works the program's real windows. Whatever doesn't go as expected ends the process, so that no time is
// reported for work that was not done.

namespace orvela {

class Form;

/// Runs the command. Once its form is on the screen and painted, runs the script and confirms the form.
void withForm(const std::function<void()>& command, const std::function<void(Form&)>& script = {});

/// Returns when the form has acted on the key and has been painted anew.
void press(Form& form, QKeyCombination key);

/// The same for a click on one of its options, counted from 0.
void chooseOption(Form& form, int index);

/// Puts the focus into the box of that field and types over its value, without leaving it.
void typeInto(Form& form, const QString& field, const QString& text);

} // namespace orvela
