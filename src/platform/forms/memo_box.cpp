/*
 * Edits a memo text between two points: refresh loads it from the binding, and leave writes it
 * back if it was changed. In between, typed keys, pasted text and Enter each pass the same check
 * of the limit.
 */
#include "platform/forms/memo_box.h"

#include "platform/forms/form.h"
#include "platform/forms/look.h"

#include <QKeyEvent>
#include <QMimeData>

namespace orvela {

MemoBox::MemoBox(Form& form, Binding binding) : QPlainTextEdit(&form), binding_(std::move(binding))
{
    setObjectName(binding_.field.name);
}

MemoBox& MemoBox::limitTyping(int characters)
{
    limit_ = characters;
    return *this;
}

bool MemoBox::hasRoomFor(qsizetype characters) const
{
    if (limit_ <= 0)
        return true;
    // The selection is about to be replaced, so it doesn't count. With limit 10, a full box and 3
    // characters selected, 3 more fit and 4 don't.
    const qsizetype left = toPlainText().size() - textCursor().selectedText().size();
    return left + characters <= limit_;
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Backspace, Delete and the arrows give no printable text and pass even in a full box.
    const bool inserts = !typed.isEmpty() && typed.front().isPrint();
    if (inserts && !hasRoomFor(typed.size()))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText() && !hasRoomFor(source->text().size()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

void MemoBox::refresh()
{
    const auto value = binding_.get();
    setReadOnly(!value || !binding_.set);
    // Reloading an unchanged value would throw away the cursor position and any typing not yet
    // stored.
    if (value != loaded_)
        setPlainText(value ? Entry().shown(*value) : QString());
    loaded_ = value;
}

bool MemoBox::leave()
{
    if (document()->isModified()) {
        // The editor separates lines by \n alone; the stored text uses \r\n.
        binding_.set(toPlainText().replace('\n', "\r\n"));
        // Reads the value back as stored, so that the next refresh finds it unchanged.
        loaded_ = binding_.get();
        document()->setModified(false);
    }
    return true;
}

bool MemoBox::handleKey(const QKeyEvent& key)
{
    if (!isEnter(key) || isReadOnly())
        return false;
    // Reports the key as handled although nothing is inserted, so a full box swallows Enter.
    if (!hasRoomFor(1))
        return true;
    insertPlainText("\n");
    ensureCursorVisible();
    return true;
}

QSize MemoBox::sizeHint() const
{
    return {widthOfCharacters(*this, 60), 8 * fontMetrics().lineSpacing()};
}

} // namespace orvela
