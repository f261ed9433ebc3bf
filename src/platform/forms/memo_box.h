#pragma once

#include "platform/forms/binding.h"
#include "platform/forms/control.h"

#include <QPlainTextEdit>

namespace orvela {

class Form;

/// A box of several lines bound to a memo field; it is stored when the box is left.
class MemoBox : public QPlainTextEdit, public Control {
public:
    MemoBox(Form& form, Binding binding);

    void refresh() override;
    bool leave() override;
    bool handleKey(const QKeyEvent& key) override;

    QSize sizeHint() const override;

private:
    Binding binding_;
    std::optional<Value> loaded_;
};

} // namespace orvela
