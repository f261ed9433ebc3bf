/*
 * Works out on the script's side what an action means, then has the program's thread carry it out
 * as Qt events, by way of act and Turns. An action first asks window() for its target, and that
 * depends on seen_, the windows acknowledged so far through sees and answers. A script therefore
 * has to acknowledge a dialog before it can type, click or read in it. A window, widget, row or
 * key that can't be found ends the script with ScriptStopped.
 */
#include "support/user.h"

#include "support/turns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

namespace orvela {
namespace {

QString withoutAccessKey(QString caption)
{
    return caption.remove('&').trimmed();
}

// The caption wins over the accessible name, and that over the object name, so a button without a
// caption is still found by one of the others.
QString nameOf(const QWidget& widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (button && !button->text().isEmpty())
        return withoutAccessKey(button->text());
    return widget.accessibleName().isEmpty() ? widget.objectName() : widget.accessibleName();
}

// QPlainTextEdit has no "text" property, so it is asked directly. Labels and line edits answer
// through the property, and a widget without one gives an empty string.
QString textOf(const QWidget& widget)
{
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget))
        return memo->toPlainText();
    if (qobject_cast<const QAbstractButton*>(&widget))
        return nameOf(widget);
    return widget.property("text").toString();
}

QList<QWidget*> visibleIn(const QWidget& window)
{
    // The search is recursive and also enters dialogs that are children of this window; the
    // comparison of window() keeps their widgets out.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.removeIf(
        [&](const QWidget* widget) { return !widget->isVisible() || widget->window() != &window; });
    return widgets;
}

// The focus may be in a part of the list, such as the editor of a cell, so the search climbs
// through the parents. Without any focus the widget is null and the script stops.
QAbstractItemView& listAround(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* list = qobject_cast<QAbstractItemView*>(widget))
            return *list;
    }
    throw ScriptStopped{"There is no list here"};
}

} // namespace

void User::act(const std::function<void()>& step)
{
    turns_.act(step);
}

QWidget* User::modalWindow() const
{
    return QApplication::activeModalWidget();
}

QWidget& User::window() const
{
    // This comes first, so that an unacknowledged dialog stops the script even when a window seen
    // earlier is still open behind it.
    if (QWidget* modal = modalWindow();
        modal && std::ranges::find(seen_, modal, &QPointer<QWidget>::data) == seen_.end())
        throw ScriptStopped{"Unexpected dialog " + describe(*modal)};
    // The newest visible window wins. When a dialog closes, the actions go back to the one
    // acknowledged before it.
    for (auto window = seen_.rbegin(); window != seen_.rend(); ++window) {
        if (*window && (*window)->isVisible())
            return **window;
    }
    throw ScriptStopped{"No window that the script has seen is open"};
}

void User::sees(const QString& title)
{
    QWidget* modal = modalWindow();
    // A QPointer turns null when its window is destroyed, so a new dialog at the same address
    // isn't taken for one already seen.
    const bool modalIsNew = modal && std::ranges::find(seen_, modal, &QPointer<QWidget>::data) == seen_.end();
    for (QWidget* window : modalIsNew ? QWidgetList{modal} : QApplication::topLevelWidgets()) {
        // Under an acknowledged modal window only that window and its direct children can be seen,
        // since the others don't accept input.
        const bool blocked = modal && window != modal && window->parentWidget() != modal;
        if (window->isVisible() && !blocked && window->windowTitle().contains(title)) {
            std::erase_if(seen_, [](const auto& seen) { return !seen; });
            seen_.emplace_back(window);
            return;
        }
    }
    throw ScriptStopped{"Expected \"" + title + "\" but found " + (modal ? describe(*modal) : "no dialog")};
}

void User::answers(const QString& text, const QString& button)
{
    QWidget* modal = modalWindow();
    const auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box || !box->text().contains(text))
        throw ScriptStopped{"Expected the message \"" + text + "\" but found " +
                            (modal ? describe(*modal) : "none")};
    // Has to come before the click, because click goes through window(), which refuses an
    // unacknowledged dialog.
    seen_.emplace_back(modal);
    click(button);
}

void User::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget& target = window();
    // Without a window manager, nobody activates a window when the dialog above it closes.
    if (QApplication::activeWindow() != &target && !QApplication::activePopupWidget())
        act([&] { target.activateWindow(); });
    // The key press may close the dialog and destroy its window. The QPointer is null then, and
    // the release is left out.
    act([=, handle = QPointer(target.windowHandle())] {
        qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
        if (handle)
            qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
    });
}

void User::press(const QString& keys)
{
    for (const QString& name : keys.split(' ', Qt::SkipEmptyParts)) {
        // Qt keeps "Enter" for the key on the keypad, so the name is changed to that of the main
        // key.
        const QKeyCombination key = QKeySequence(name == "Enter" ? "Return" : name)[0];
        if (key.key() == Qt::Key_unknown)
            throw ScriptStopped{"There is no key " + name};
        const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
        // Qt reports Shift+Tab as a key of its own, Key_Backtab.
        const bool backtab = key.key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier);
        // Qt's codes for printable keys are their Unicode values and lie below Key_Escape. "Alt+Ř"
        // thus carries the text "ř", while "F2" and "Ctrl+W" carry none.
        const bool isCharacter = key.key() < Qt::Key_Escape && !(modifiers & Qt::ControlModifier);
        sendKey(backtab ? Qt::Key_Backtab : key.key(), modifiers,
                isCharacter ? QString(QChar(key.key()).toLower()) : QString());
    }
}

void User::pressNative(Qt::Key key, const QString& text, quint32 keyCode, quint32 systemKey)
{
    QWidget& target = window();
    if (QApplication::activeWindow() != &target && !QApplication::activePopupWidget())
        act([&] { target.activateWindow(); });
    act([=, handle = QPointer(target.windowHandle())] {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Built by hand, because the call in sendKey has no place for the system's key codes.
            QKeyEvent event(type, key, {}, keyCode, systemKey, 0, text);
            if (handle)
                QApplication::sendEvent(handle, &event);
        }
    });
}

// Qt names letter keys by their capitals, so the key is upper case while the text keeps the letter
// as given. Each letter looks for the window anew, so a dialog that opens halfway stops the
// script.
void User::type(const QString& text)
{
    for (const QChar letter : text)
        sendKey(letter.toUpper().unicode(), {}, letter);
}

void User::fill(const QStringList& texts)
{
    for (const QString& text : texts) {
        type(text);
        press("Tab");
    }
}

void User::sendClick(QWidget& widget, QPoint position, Qt::MouseButton button, bool twice)
{
    QWidget& target = window();
    if (QApplication::activeWindow() != &target)
        act([&] { target.activateWindow(); });
    const QPointer handle(target.windowHandle());
    // The mouse events go to the top-level window, so the position is converted from the widget's
    // coordinates to the window's.
    const QPoint point = widget.mapTo(&target, position);
    act([=] {
        if (twice)
            return QTest::mouseDClick(handle, button, {}, point);
        QTest::mousePress(handle, button, {}, point);
        if (handle)
            QTest::mouseRelease(handle, button, {}, point);
    });
}

void User::click(const QString& name, Qt::MouseButton button)
{
    // Page tabs aren't widgets of their own, so they are searched by caption within their bar.
    // They come first and win over a button of the same caption.
    for (QWidget* widget : visibleIn(window())) {
        auto* tabs = qobject_cast<QTabBar*>(widget);
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            if (withoutAccessKey(tabs->tabText(tab)) == name.trimmed())
                return sendClick(*tabs, tabs->tabRect(tab).center(), button);
        }
    }
    // Near the left edge, because an option reacts only on its mark and its text.
    QWidget& target = widget(name);
    sendClick(target, {std::min(target.width() / 2, 10), target.height() / 2}, button);
}

void User::clickRow(int row, const QString& list, Qt::MouseButton button, bool twice)
{
    QAbstractItemView& view = listAround(list.isEmpty() ? window().focusWidget() : &widget(list));
    const QModelIndex cell = view.model()->index(row, 0);
    if (!cell.isValid())
        throw ScriptStopped{"The list has no row " + QString::number(row)};
    QPoint centre;
    // The row's position holds only after scrolling. The step may write to the local variable,
    // because act returns after the step has run.
    act([&] {
        view.scrollTo(cell);
        centre = view.visualRect(cell).center();
    });
    // visualRect counts from the viewport, not from the list's frame.
    sendClick(*view.viewport(), centre, button, twice);
}

void User::clickRow(int row, const QString& list, Qt::MouseButton button)
{
    clickRow(row, list, button, false);
}

void User::doubleClickRow(int row, const QString& list)
{
    clickRow(row, list, Qt::LeftButton, true);
}

QWidget& User::widget(const QString& name) const
{
    for (QWidget* widget : visibleIn(window())) {
        if (nameOf(*widget) == name.trimmed() || widget->objectName() == name)
            return *widget;
    }
    throw ScriptStopped{"There is no \"" + name + "\" in " + describe(window())};
}

QString User::focused() const
{
    // The window remembers its focus widget even while it isn't the active window.
    const QWidget* widget = window().focusWidget();
    return widget ? nameOf(*widget) : QString();
}

QString User::shown(const QString& name) const
{
    return textOf(widget(name));
}

bool User::reads(const QString& text) const
{
    return std::ranges::any_of(visibleIn(window()),
                               [&](QWidget* widget) { return textOf(*widget).contains(text); });
}

QStringList User::listed(const QString& list) const
{
    const auto* model = listAround(list.isEmpty() ? window().focusWidget() : &widget(list)).model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; model->hasIndex(row, column); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

} // namespace orvela
