/*
 * Shows a bound value in a line edit and stores what was typed when the box is left. A refresh
 * compares the bound value with the one last loaded and decides whether the box is editable,
 * entered and keeps its typing; a load then writes the text and resets the typed mark. Leaving
 * stores, checks and reloads, in that order. Focus changes lead back to the refresh, the one place
 * where the entered state is set.
 */
#include "platform/forms/box.h"

#include "platform/forms/form.h"
#include "platform/forms/look.h"

#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace orvela {
namespace {

/// Longer texts scroll in their box, and the box gives way when room is short.
constexpr int widestBox = 44;
constexpr int widestRigidBox = 16;

} // namespace

Box::Box(Form& form, Binding binding)
    : QLineEdit(&form), form_(form), binding_(std::move(binding)), entry_{binding_.field},
      validator_(new EntryValidator(entry_, this))
{
    setObjectName(entry_.field.name);
    // With this policy the size hint is the upper limit, and a layout may shrink the box down to
    // minimumSizeHint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (entry_.isNumber())
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    entry_.grouped = !binding_.set;
    // This also fires for the texts that load sets, which is why load assigns typed_ last.
    connect(this, &QLineEdit::textChanged, this, [this] { typed_ = true; });
}

Box& Box::named(const QString& name)
{
    setObjectName(name);
    return *this;
}

Box& Box::upper()
{
    entry_.upper = true;
    return *this;
}

Box& Box::withSign()
{
    entry_.sign = true;
    return *this;
}

Box& Box::grouped()
{
    entry_.grouped = true;
    return *this;
}

Box& Box::blankWhenZero()
{
    blankWhenZero_ = true;
    return *this;
}

Box& Box::proposes(double number)
{
    proposal_ = number;
    return *this;
}

Box& Box::selectsOnEntry(std::function<std::pair<int, int>(const QString& text)> part)
{
    selectedOnEntry_ = std::move(part);
    return *this;
}

Box& Box::length(int characters)
{
    entry_.field.width = std::min(entry_.field.width, characters);
    return *this;
}

Box& Box::wide(int characters)
{
    characters_ = characters;
    return *this;
}

Box& Box::readOnly()
{
    // An empty setter makes refresh treat the box as not editable.
    binding_.set = nullptr;
    return *this;
}

Box& Box::readOnlyWhen(std::function<bool()> condition)
{
    locked_ = std::move(condition);
    return *this;
}

Box& Box::bare()
{
    setFrame(false);
    return readOnly();
}

Box& Box::check(std::function<Verdict()> check)
{
    check_ = std::move(check);
    return *this;
}

Box& Box::left(std::function<void()> step)
{
    left_ = std::move(step);
    return *this;
}

Box& Box::onClick(std::function<void()> step)
{
    clicked_ = std::move(step);
    return *this;
}

Box& Box::onMenu(std::function<bool()> picker)
{
    menuPicker_ = std::move(picker);
    return *this;
}

Box& Box::onF2(std::function<bool()> picker)
{
    f2Picker_ = std::move(picker);
    return *this;
}

void Box::refresh()
{
    const auto value = binding_.get();
    const bool editable = binding_.set && value && !(locked_ && locked_());
    // The form's focus widget, unlike the application's, stays while a message box or another window is
    // active.
    const bool entered = editable && form_.focusWidget() == this;
    // Typing survives a refresh only if the box was already entered and the stored value is still
    // the loaded one. With 5 loaded and 7 typed, a refresh keeps the 7; if something else has
    // stored 6 meanwhile, the box reloads and shows 6.
    const bool keepsTyping = entered && entered_ && value == loaded_;

    // Set before showState and load, which both read it.
    entered_ = entered;
    if (isReadOnly() == editable)
        setReadOnly(!editable);
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    showState();
    if (!keepsTyping)
        load();
}

void Box::load()
{
    loaded_ = binding_.get();
    const bool zero = loaded_ == Value(0.0);
    const bool proposed = zero && entered_ && proposal_;
    QString text;
    if (proposed)
        text = entry_.forTyping(*proposal_);
    else if (loaded_ && !(zero && blankWhenZero_))
        text = entered_ ? entry_.forTyping(*loaded_) : entry_.shown(*loaded_);
    if (!entered_ && !typed_ && text == this->text() && !hasSelectedText())
        return;

    setValidator(nullptr); // a stored value is shown as it is, even one that couldn't be typed
    setText(text);
    if (entered_) {
        validator_->allowLength(text.size());
        setValidator(validator_);
        if (selectedOnEntry_) {
            const auto [start, length] = selectedOnEntry_(text);
            setSelection(start, length);
        } else {
            selectAll();
        }
    } else {
        // A text longer than the box shows its beginning again.
        setCursorPosition(0);
    }
    // A proposal counts as typed, so leave stores it even when no key was pressed. This must
    // follow setText, whose signal sets the mark.
    typed_ = proposed;
}

void Box::showState()
{
    const QColor shown = hasFrame() ? colours::readOnly : QColor(Qt::transparent);
    const QColor ground = isReadOnly() ? shown : entered_ ? colours::entered : QColor(Qt::white);
    if (palette().color(QPalette::Active, QPalette::Base) == ground)
        return;
    QPalette changed = palette();
    changed.setColor(QPalette::Active, QPalette::Base, ground);
    changed.setColor(QPalette::Inactive, QPalette::Base, ground);
    changed.setColor(QPalette::Disabled, QPalette::Base, shown);
    setPalette(changed);
}

bool Box::leave()
{
    if (isReadOnly())
        return true;
    if (typed_)
        binding_.set(entry_.parsed(text()));
    // A refused value isn't rolled back here: it stays stored unless the check itself changes it.
    const bool accepted = !check_ || check_().announce();
    if (accepted && left_)
        left_();
    // The setter, the check or the left step may have changed the value, so it is read anew, even
    // after a refusal.
    load();
    return accepted;
}

bool Box::handleKey(const QKeyEvent& key)
{
    const bool standsForMenu = key.keyCombination() == (Qt::SHIFT | Qt::Key_F10); // many laptops lack the key
    if ((key.modifiers() & ~Qt::KeypadModifier) && !standsForMenu)
        return false;
    switch (standsForMenu ? Qt::Key_Menu : key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        form_.moveOn(key.key() == Qt::Key_Down);
        return true;
    case Qt::Key_F2:
        pick(f2Picker_);
        return true;
    case Qt::Key_Menu:
        pick(menuPicker_);
        return true;
    case Qt::Key_Escape:
        // Takes back the typing, yet reports the key as not handled, so that the caller can still
        // act on it.
        load();
        return false;
    default:
        return false;
    }
}

void Box::pick(const std::function<bool()>& picker)
{
    if (!picker || isReadOnly() || form_.focusWidget() != this) // another box may have refused to let go
        return;
    // The picker may store the very value that was loaded. A refresh alone would see no change and
    // keep the typing, so the box is loaded first.
    if (picker())
        load();
    form_.refresh();
}

void Box::followFocus()
{
    if (isVisible())
        form_.guarded([this] { refresh(); });
}

void Box::focusInEvent(QFocusEvent* event)
{
    // Qt gives the focus before it delivers the press, so mousePressEvent can tell the entering
    // click from later ones.
    enteredByClick_ = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
    followFocus();
}

void Box::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    followFocus();
}

void Box::mousePressEvent(QMouseEvent* event)
{
    if (!std::exchange(enteredByClick_, false)) // the click that enters leaves the text selected
        QLineEdit::mousePressEvent(event);
    else if (clicked_ && event->button() == Qt::LeftButton && form_.guarded(clicked_))
        followFocus();
}

void Box::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu key is served by handleKey, so only the mouse's request is taken here.
    if (event->reason() == QContextMenuEvent::Mouse)
        form_.guarded([this] { pick(menuPicker_); });
}

/// A mark in the corner tells that the box has a list to pick from.
void Box::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!menuPicker_ || isReadOnly() || !isEnabled())
        return;
    const QPointF corner(width() - 2, height() - 2);
    const double side = height() / 4.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::forest);
    painter.drawPolygon(QPolygonF({corner, corner - QPointF(side, 0), corner - QPointF(0, side)}));
}

int Box::characters() const
{
    if (characters_ > 0)
        return characters_;
    // Grouped numbers get a sixth more room for the separators: a width of 12 becomes 14. A width
    // set by wide skips both this and the cap.
    const int width = entry_.field.width;
    return std::min(entry_.isNumber() && entry_.grouped ? width + width / 6 : width, widestBox);
}

QSize Box::sizeHint() const
{
    // The spare room is for the frame, the cursor and capitals, which are wider than digits.
    return {widthOfCharacters(*this, characters() + 2), QLineEdit::sizeHint().height()};
}

QSize Box::minimumSizeHint() const
{
    // Numbers aren't squeezed, since a cut one reads as another number. A text of 30 characters
    // may shrink to 16, plus the 2 spare ones.
    const int least = entry_.isNumber() ? characters() : std::min(characters(), widestRigidBox);
    return {widthOfCharacters(*this, least + 2), QLineEdit::minimumSizeHint().height()};
}

} // namespace orvela
