/*
 * Builds the menu bar from the pads and turns mouse and keyboard input into calls to the three
 * handlers. The constructor makes one action per pad, so an index into `pads_` is also an index
 * into actions(), and fill() builds the popups recursively. Every change of the marked pad goes
 * through select(), and initStyleOption() paints that mark. Keys reach open() either from
 * keyPressEvent() or, while a popup has them, from eventFilter().
 */
#include "shell/menu_bar.h"

#include "platform/forms/digit_keys.h"
#include "platform/forms/everywhere_key.h"
#include "platform/forms/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cctype>

namespace orvela {
namespace {

// A negative position means that there is no hot key and leaves the prompt as it is. For "1.2.
// Font", fill() finds ". " at 3 and passes 2, which gives "1.&2. Font"; without ". " it passes -2.
QString withHotKey(QString prompt, qsizetype position)
{
    return position < 0 ? prompt : prompt.insert(position, '&');
}

/// Greyed bars stay enabled, since they can be chosen; only their text is grey.
class Popup : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenu::initStyleOption(option, action);
        if (action->data().toBool())
            option->palette.setColor(QPalette::Text, QColor(0x8a, 0x8a, 0x8a));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // A QMenu takes neither the keypad's digits for hot keys nor the top row of a Czech keyboard.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        // Shift is let through because a digit on the top row may need it. With Ctrl, Alt or the
        // like, the key goes on unchanged.
        const std::optional<int> digit = modifiers & ~Qt::ShiftModifier ? std::nullopt : digitOfKey(*event);
        QKeyEvent plain(event->type(), digit ? Qt::Key_0 + *digit : event->key(), modifiers,
                        digit ? QString::number(*digit) : event->text());
        QMenu::keyPressEvent(&plain);
    }
};

} // namespace

MenuBar::MenuBar(std::vector<Pad> pads, Handlers handlers)
    : pads_(std::move(pads)), handlers_(std::move(handlers))
{
    setNativeMenuBar(false);
    setFocusPolicy(Qt::StrongFocus);
    QFont larger = font();
    larger.setPointSize(12);
    setFont(larger);

    for (int index = 0; const Pad& pad : pads_) {
        const QString text = withHotKey(pad.prompt, pad.prompt.indexOf(pad.key));
        if (pad.bars.empty()) {
            // open() has already marked this pad, so if the handler returns, the mark goes back to
            // the home pad.
            connect(addAction(text), &QAction::triggered, this, [this] {
                handlers_.endChosen();
                select(home_);
            });
        } else {
            auto* popup = new Popup(text, this);
            fill(*popup, pad.bars, pad.status, {}, index);
            addMenu(popup);
        }
        connect(actions().last(), &QAction::hovered, this, [this, index] { select(index); });
        ++index;
    }
}

// Each popup shows its own status on opening and puts back the one around it on closing, which is
// empty for the outermost. The lambdas copy both strings, since the references may not outlive
// this call. `pad` is handed down unchanged, so a nested bar still knows its pad in the menu bar.
void MenuBar::fill(QMenu& popup, const Bars& bars, const QString& status, const QString& outerStatus, int pad)
{
    // A popup is a window, and windows do not inherit their parent's font by default.
    popup.setFont(font());
    popup.installEventFilter(this);
    connect(&popup, &QMenu::aboutToShow, this, [=, this] { handlers_.statusChanged(status); });
    connect(&popup, &QMenu::aboutToHide, this, [=, this] { handlers_.statusChanged(outerStatus); });

    for (const Bar& bar : bars) {
        const QString text = withHotKey(bar.prompt, bar.prompt.indexOf(". ") - 1);
        if (bar.kind == Bar::Kind::Separator) {
            popup.addSeparator();
        } else if (bar.kind == Bar::Kind::Popup) {
            auto* inner = new Popup(text, &popup);
            fill(*inner, bar.bars, bar.status, status, pad);
            popup.addMenu(inner);
        } else {
            // `bar` is captured by reference, which holds because `pads_` is const and its
            // elements never move.
            QAction* action = popup.addAction(text, this, [this, &bar, pad] { choose(bar, pad); });
            action->setData(bar.kind == Bar::Kind::Greyed);
        }
    }
}

// Direct and greyed bars also reach the handler, but only a dispatched one moves the home pad. The
// mark and status are settled before the handler runs, and focus comes back after it.
void MenuBar::choose(const Bar& bar, int pad)
{
    if (bar.kind == Bar::Kind::Dispatched)
        home_ = pad;
    select(home_);
    handlers_.statusChanged({});
    handlers_.chosen(bar);
    setFocus();
}

void MenuBar::select(int pad)
{
    const int count = static_cast<int>(pads_.size());
    // Adding the count makes a step left of the first pad wrap: with 7 pads, -1 becomes 6 and 7
    // becomes 0. There must be at least one pad.
    selected_ = (pad + count) % count;
    update();
}

// `pad` must be a valid index, since unlike select() this does not wrap it.
void MenuBar::open(int pad)
{
    closePopups();
    setActiveAction(nullptr);
    select(pad);
    QAction* action = actions().at(pad);
    if (QMenu* popup = action->menu()) {
        setActiveAction(action);
        // Selects the first bar; setActiveAction would also open that bar's own popup.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, {});
        QApplication::sendEvent(popup, &down);
    } else {
        action->trigger();
    }
}

bool MenuBar::openByKey(int key)
{
    // Qt's codes for letter keys equal the upper-case ASCII codes, hence toupper. The first
    // matching pad wins.
    const auto found = std::ranges::find(pads_, key, [](const Pad& pad) { return std::toupper(pad.key); });
    if (found != pads_.end())
        open(static_cast<int>(found - pads_.begin()));
    return found != pads_.end();
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    const bool selected = action == actions().at(selected_);
    option->state.setFlag(QStyle::State_Selected, selected);
    option->state.setFlag(QStyle::State_Sunken, selected);
    if (!action->menu())
        option->palette.setColor(QPalette::ButtonText, colours::alert);
}

void MenuBar::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // An open popup passes on the arrows that it has no use for.
        const bool wasOpen = QApplication::activePopupWidget() != nullptr;
        select(selected_ + (key == Qt::Key_Left ? -1 : 1));
        // A pad without a popup is only marked, because open() would trigger it and so ask to end
        // the program.
        if (wasOpen && actions().at(selected_)->menu())
            open(selected_);
        else
            closePopups();
    } else if (QApplication::activePopupWidget()) {
        event->ignore();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Space) {
        open(selected_);
    } else if (key == Qt::Key_Escape) {
        select(home_);
    } else {
        openByKey(key);
    }
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event)
{
    // A popup would take Alt+S for the hot key of its own bar S.
    if (event->type() == QEvent::KeyPress && qobject_cast<QMenu*>(watched)) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->modifiers() == Qt::AltModifier && openByKey(press->key()))
            return true;
    }
    return QMenuBar::eventFilter(watched, event);
}

} // namespace orvela
