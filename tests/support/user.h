#pragma once

#include "support/printers.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace orvela {

/// Works the real widgets with real key and mouse events, as a script that reads from top to bottom:
///
///     drive([&] { confirmed = askName(name); }, [](User& user) {
///         user.sees("Založení souboru");
///         user.type("Les");
///         user.press("Enter");
///         user.answers("již existuje", "Ano");
///     });
///
/// Every action returns when the program waits for the user again. A dialog that the script has not
/// acknowledged with `sees` or `answers`, or one left open at the end, fails the test and stops the script.
///
/// Dialogs block the program's thread, so the script has its own; the two never run at the same time.
/// A script may therefore read files and widgets freely, but changes widgets only inside `act`.
class User {
public:
    /// A window whose title holds this text has opened; it takes the actions until it closes.
    void sees(const QString& title);

    /// A message box whose text holds this one has opened; presses its button.
    void answers(const QString& text, const QString& button = "OK");

    /// Keys separated by blanks: "Down Down Enter", "Shift+Tab", "Alt+Ř", "Ctrl+W", "F2", "Menu", "Space",
    /// "Esc".
    void press(const QString& keys);

    void type(const QString& text);

    /// One key with the codes that the system gives it, as a keyboard of another layout sends it: the key
    /// and text that the layout makes of it, the key code and the system's own name of the key.
    void pressNative(Qt::Key key, const QString& text, quint32 keyCode, quint32 systemKey);

    /// Types each text and then Tab; an empty one only passes the box.
    void fill(const QStringList& texts);

    /// Clicks a button, option or page tab by its caption without the &, or any widget by its name.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);

    /// Clicks a row of the list with the focus, or of the list of this name.
    void clickRow(int row, const QString& list = {}, Qt::MouseButton button = Qt::LeftButton);
    void doubleClickRow(int row, const QString& list = {});

    /// The name of the control with the focus, or the caption of such a button.
    QString focused() const;

    /// The text in the visible box of this name.
    QString shown(const QString& name) const;

    /// Whether a visible label, box or button holds this text.
    bool reads(const QString& text) const;

    /// The rows of the list with the focus, or of the list of this name, with "|" between their cells.
    QStringList listed(const QString& list = {}) const;

    /// The visible widget of this name or caption.
    QWidget& widget(const QString& name) const;

    /// The window that takes the actions.
    QWidget& window() const;

    /// The modal window on top, acknowledged or not; for scripts that can't know what comes.
    QWidget* modalWindow() const;

    /// Runs a step on the program's thread and waits until the program waits for the user again.
    void act(const std::function<void()>& step);

private:
    friend class Turns;
    explicit User(class Turns& turns) : turns_(turns) {}

    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void sendClick(QWidget& widget, QPoint position, Qt::MouseButton button, bool twice = false);
    void clickRow(int row, const QString& list, Qt::MouseButton button, bool twice);

    Turns& turns_;
    std::vector<QPointer<QWidget>> seen_;
};

using Script = std::function<void(User&)>;

/// Runs `program` while `script` works it. An exception from the program is thrown on from here.
void drive(const std::function<void()>& program, const Script& script);

/// The same for windows that are already open and wait for the user, such as the main window.
void drive(const Script& script);

} // namespace orvela
