#include "platform/forms/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QTabBar>
#include <QWindow>

#include <algorithm>

// Qt moves the focus before a widget hears of a click, and its focus signals can't refuse. So a form watches
// keys and clicks as they reach its window, before Qt hands them to a widget, and passes the gate there.

namespace orvela {
namespace {

bool canTakeFocus(const QWidget& stop, const QWidget& form)
{
    return stop.isEnabled() && stop.isVisibleTo(&form) && (stop.focusPolicy() & Qt::TabFocus);
}

/// The widget that a click on `widget` would work: labels, frames and read-only boxes have none.
QWidget* clickTarget(QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        const bool acts = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTabBar*>(widget);
        if (acts || (widget->focusPolicy() & Qt::ClickFocus))
            return widget->isEnabled() ? widget : nullptr;
    }
    return nullptr;
}

/// Delivers a whole click, in place of one whose release went to a message box.
void replayClick(QWidget& widget, QPointF global, Qt::MouseButton button)
{
    const QPointF local = widget.mapFromGlobal(global);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, {});
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, {}, {});
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
    if (button == Qt::RightButton) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint());
        QApplication::sendEvent(&widget, &menu);
    }
}

} // namespace

bool isEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QWidget* Form::stopOf(const QWidget* widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto stop = std::ranges::find(stops_, widget); stop != stops_.end())
            return *stop;
    }
    return nullptr;
}

Control* Form::focusedControl() const
{
    return dynamic_cast<Control*>(stopOf(focusWidget()));
}

/// Qt would take turns between the buttons that share an access key. A command wins over an option while it
/// can be pressed, and otherwise the first that Tab reaches.
QAbstractButton* Form::firstWithKey(const QKeySequence& key) const
{
    QAbstractButton* first = nullptr;
    auto rank = std::pair(true, std::ssize(stops_));
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->shortcut() != key || !button->isVisible() || !button->isEnabled())
            continue;
        const auto stop = std::ranges::find(stops_, stopOf(button)) - stops_.begin();
        const auto ranked = std::pair(!qobject_cast<QPushButton*>(button), stop);
        if (ranked < rank) {
            first = button;
            rank = ranked;
        }
    }
    return first;
}

bool Form::passGate()
{
    Control* control = focusedControl();
    bool accepted = !control;
    if (control)
        perform([&] { accepted = control->leave(); });
    return accepted && !failure_;
}

void Form::focus(QWidget& widget)
{
    Control* previous = focusedControl();
    widget.setFocus(Qt::TabFocusReason);
    // An inactive window, as just after a message box, sends no focus events.
    for (Control* control : {previous, focusedControl()}) {
        if (dynamic_cast<Box*>(control))
            control->refresh();
    }
}

bool Form::focusFirstIn(const QWidget& part)
{
    const auto stop = std::ranges::find_if(
        stops_, [&](const QWidget* stop) { return part.isAncestorOf(stop) && canTakeFocus(*stop, *this); });
    if (stop != stops_.end())
        focus(**stop);
    return stop != stops_.end();
}

void Form::moveOn(bool forward)
{
    if (passGate())
        focusNextPrevChild(forward);
}

/// Qt also calls this when the widget with the focus is hidden or disabled.
bool Form::focusNextPrevChild(bool forward)
{
    return focusNextStop(forward, false);
}

bool Form::focusNextStop(bool forward, bool passingButtons)
{
    const auto count = std::ssize(stops_);
    auto index = std::ranges::find(stops_, stopOf(focusWidget())) - stops_.begin();
    if (index == count && forward)
        index = -1;
    for (auto tries = count; tries > 0; --tries) {
        index = (index + (forward ? 1 : count - 1)) % count;
        const bool passed = passingButtons && qobject_cast<QPushButton*>(stops_[index]);
        if (!passed && canTakeFocus(*stops_[index], *this))
            return guarded([&] { focus(*stops_[index]); });
    }
    return false;
}

void Form::press(QAbstractButton& button)
{
    if (!passGate() || !button.isEnabled())
        return;
    if (button.focusPolicy() != Qt::NoFocus)
        focus(button);
    button.click();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = true;
    if (event->type() == QEvent::Shortcut) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && static_cast<QShortcutEvent*>(event)->isAmbiguous())
            button = firstWithKey(static_cast<QShortcutEvent*>(event)->key());
        // Pressed at once: Qt would animate the button, and keys typed meanwhile would overtake the click.
        if (button)
            guarded([&] { press(*button); });
        else
            handled = !passGate();
        return handled;
    }
    if (watched != windowHandle() || QApplication::activePopupWidget())
        return false;

    switch (event->type()) {
    case QEvent::KeyPress:
        if (!failure_)
            guarded([&] { handled = handleKey(*static_cast<QKeyEvent*>(event)); });
        return handled;
    case QEvent::MouseButtonPress:
        if (!failure_)
            guarded([&] { handled = handleClick(*static_cast<QMouseEvent*>(event)); });
        return handled;
    case QEvent::Wheel: // would turn the pages past the gate
        return qobject_cast<QTabBar*>(childAt(static_cast<QWheelEvent*>(event)->position().toPoint()));
    case QEvent::WindowBlocked:
        interrupted_ = true;
        return false;
    default:
        return false;
    }
}

bool Form::handleKey(const QKeyEvent& key)
{
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (const auto& [sequence, step] : keys_) {
        if (sequence == pressed) {
            if (passGate())
                perform(step);
            return true;
        }
    }
    // An Alt key that no access key takes does nothing: no control types its letter. Ctrl with Alt is AltGr.
    const bool altAlone = (key.modifiers() & Qt::AltModifier) && !(key.modifiers() & Qt::ControlModifier);
    if (altAlone && !key.text().isEmpty() && key.text().front().isPrint())
        return true;
    if (Control* control = focusedControl(); control && control->handleKey(key))
        return true;
    if (isEnter(key))
        return handleEnter();

    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // With Ctrl a tab widget would turn its pages past the gate.
        if (!(key.modifiers() & Qt::ControlModifier))
            moveOn(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Escape:
        if (escape_)
            perform(escape_);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (!qobject_cast<QAbstractButton*>(focusWidget()))
            return false;
        moveOn(key.key() == Qt::Key_Down || key.key() == Qt::Key_Right);
        return true;
    default:
        return false;
    }
}

bool Form::handleEnter()
{
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (focused && (!default_ || qobject_cast<QPushButton*>(focused)))
        press(*focused);
    else if (default_)
        press(*default_);
    else if (passGate())
        // Typing on with Enter must not land on a command, where the next Enter would add or delete.
        focusNextStop(true, true);
    return true;
}

bool Form::handleClick(const QMouseEvent& click)
{
    QWidget* hit = childAt(click.position().toPoint());
    if (!hit && backgroundClick_) {
        perform(backgroundClick_);
        return true;
    }
    QWidget* target = clickTarget(hit);
    if (!target || (stopOf(target) && stopOf(target) == stopOf(focusWidget())))
        return false;

    const QPointF position = click.globalPosition(); // the clicks in a message box overwrite the event's
    interrupted_ = false;
    if (!passGate())
        return true;
    if (interrupted_ && target->isEnabled()) {
        if (target->focusPolicy() & Qt::ClickFocus)
            target->setFocus(Qt::MouseFocusReason);
        replayClick(*hit, position, click.button());
    }
    return interrupted_;
}

} // namespace orvela
