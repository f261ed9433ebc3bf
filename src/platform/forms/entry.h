#pragma once

#include "platform/tables/structure.h"

#include <QValidator>

namespace orvela {

/// How a value is shown and what may be typed for it, in a box or in a cell.
struct Entry {
    Field field;
    bool upper = false;   ///< letters turn to capitals while typed
    bool sign = false;    ///< a number may be negative
    bool grouped = false; ///< a number is shown with blanks between its thousands

    bool isNumber() const { return field.type == FieldType::Numeric; }

    QString shown(const Value& value) const;
    QString forTyping(const Value& value) const;
    Value parsed(const QString& typed) const;
};

/// Lets through only the keys that keep a text within its entry.
class EntryValidator : public QValidator {
public:
    EntryValidator(const Entry& entry, QObject* parent) : QValidator(parent), entry_(entry) {}

    /// A value that came longer than the entry allows, such as a proposed path, stays whole and editable.
    void allowLength(qsizetype length) { allowedLength_ = length; }

    State validate(QString& text, int& position) const override;

private:
    const Entry& entry_;
    qsizetype allowedLength_ = 0;
};

} // namespace orvela
