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

    /// Takes no more typing or pasting beyond so many characters. A longer text that is stored stays whole,
    /// and may still be shortened.
    MemoBox& limitTyping(int characters);

    void refresh() override;
    bool leave() override;
    bool handleKey(const QKeyEvent& key) override;

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool hasRoomFor(qsizetype characters) const;

    Binding binding_;
    std::optional<Value> loaded_;
    int limit_ = 0;
};

} // namespace orvela
