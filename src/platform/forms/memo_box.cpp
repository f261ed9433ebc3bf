#include "platform/forms/memo_box.h"

#include "platform/forms/form.h"
#include "platform/forms/look.h"

namespace orvela {

MemoBox::MemoBox(Form& form, Binding binding) : QPlainTextEdit(&form), binding_(std::move(binding))
{
    setObjectName(binding_.field.name);
}

void MemoBox::refresh()
{
    const auto value = binding_.get();
    setReadOnly(!value || !binding_.set);
    if (value != loaded_)
        setPlainText(value ? Entry().shown(*value) : QString());
    loaded_ = value;
}

bool MemoBox::leave()
{
    if (document()->isModified()) {
        binding_.set(toPlainText().replace('\n', "\r\n"));
        loaded_ = binding_.get();
        document()->setModified(false);
    }
    return true;
}

bool MemoBox::handleKey(const QKeyEvent& key)
{
    if (!isEnter(key) || isReadOnly())
        return false;
    insertPlainText("\n");
    ensureCursorVisible();
    return true;
}

QSize MemoBox::sizeHint() const
{
    return {widthOfCharacters(*this, 60), 8 * fontMetrics().lineSpacing()};
}

} // namespace orvela
