#pragma once

#include "platform/files/failure.h"

namespace orvela {

enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Answer { No, Yes };

/// A message box with the button OK.
void tell(const QString& text, const QString& title, Icon icon = Icon::Exclamation);

/// A message box with Ano and Ne; true for Ano.
bool ask(const QString& text, const QString& title, Answer preset = Answer::No, Icon icon = Icon::Question);

/// The confirmation that commands ask for.
bool inf(const QString& question);

/// The standard question before the file of this name is replaced.
bool mayOverwrite(const QString& fileName);

void report(const Failure& failure);

/// What a check says of a value. A text, if there is one, is shown in a message box.
struct Verdict {
    bool accepted = true;
    QString text;
    QString title;
    Icon icon = Icon::Exclamation;

    /// Shows the text and returns `accepted`.
    bool announce() const;
};

inline Verdict accept()
{
    return {};
}

/// Accepts the value, with a message.
inline Verdict warn(const QString& text, const QString& title = "Chyba dat", Icon icon = Icon::Exclamation)
{
    return {true, text, title, icon};
}

/// Keeps the cursor where it is; without a text, silently.
inline Verdict refuse(const QString& text = {}, const QString& title = "Chyba dat",
                      Icon icon = Icon::Exclamation)
{
    return {false, text, title, icon};
}

} // namespace orvela
