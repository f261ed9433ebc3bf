#include "platform/forms/entry.h"

#include "platform/files/czech.h"

#include <QRegularExpression>

namespace orvela {
namespace {

bool fitsNumber(const QString& text, const Entry& entry)
{
    static const QRegularExpression number("^([-+]?)([0-9]*)([.,][0-9]*)?$");
    const auto parts = number.match(text);
    const int decimals = entry.field.decimals;
    const int decimalPlaces = decimals > 0 ? decimals + 1 : 0;
    const int wholePlaces = entry.field.width - decimalPlaces - (text.startsWith('-') ? 1 : 0);
    return parts.hasMatch() && (entry.sign || parts.capturedLength(1) == 0) &&
           parts.capturedLength(2) <= wholePlaces && parts.capturedLength(3) <= decimalPlaces;
}

} // namespace

QString Entry::shown(const Value& value) const
{
    if (const auto* number = std::get_if<double>(&value))
        return czechNumber(*number, field.decimals, grouped ? Groups::Blanks : Groups::None);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "T" : "F";
    if (const auto* date = std::get_if<QDate>(&value))
        return date->toString("dd.MM.yyyy");
    return std::get<QString>(value);
}

QString Entry::forTyping(const Value& value) const
{
    return Entry{field}.shown(value);
}

Value Entry::parsed(const QString& typed) const
{
    if (isNumber())
        return parseNumber(typed).value_or(0); // a lone sign or comma
    QString text = typed;
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QValidator::State EntryValidator::validate(QString& text, int&) const
{
    if (entry_.isNumber())
        return fitsNumber(text, entry_) ? Acceptable : Invalid;
    if (entry_.upper)
        text = text.toUpper();
    return text.size() <= std::max<qsizetype>(entry_.field.width, allowedLength_) ? Acceptable : Invalid;
}

} // namespace orvela
