#include "platform/tables/field_codec.h"

#include "platform/basics/rounding.h"
#include "platform/files/czech.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace orvela {
namespace {

/// Anything but plain digits: very long numbers, and the habits of other programs.
std::optional<double> unusualNumber(std::string_view bytes)
{
    QByteArray text = QByteArray(bytes.data(), bytes.size()).replace('\0', ' ').replace(',', '.').trimmed();
    if (text.count('*') + text.count('.') == text.size())
        return 0;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

using Digits = std::array<char, 256>;

/// Empty for a number that no field can hold.
std::string_view digitsOf(double number, int decimals, Digits& buffer)
{
    char* const end = buffer.data() + buffer.size();
    if (decimals > exactDigits || std::abs(number) * powersOfTen[decimals] >= powersOfTen[exactDigits]) {
        const auto written = std::to_chars(buffer.data(), end, number, std::chars_format::fixed, decimals);
        return written.ec == std::errc() ? std::string_view(buffer.data(), written.ptr) : std::string_view();
    }

    auto rest = static_cast<quint64>(std::abs(number) * powersOfTen[decimals] + 0.5);
    char* begin = end;
    for (int place = 0; rest > 0 || place <= decimals; ++place, rest /= 10) {
        if (place == decimals && decimals > 0)
            *--begin = '.';
        *--begin = static_cast<char>('0' + rest % 10);
    }
    if (number < 0)
        *--begin = '-';
    return {begin, end};
}

QString textOf(const Value& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return QString::number(*number, 'f', QLocale::FloatingPointShortest);
    if (const auto* flag = std::get_if<bool>(&value))
        return QChar(flagByte(*flag));
    if (const auto* date = std::get_if<QDate>(&value))
        return date->toString(u"dd.MM.yyyy");
    return std::get<QString>(value);
}

std::optional<Value> parsed(const QString& text, FieldType type)
{
    if (type == FieldType::Numeric)
        return parseNumber(text);
    if (type == FieldType::Date) {
        const QDate date = QDate::fromString(text, u"d.M.yyyy");
        return date.isValid() || text.isEmpty() ? std::optional<Value>(date) : std::nullopt;
    }
    if (text.isEmpty() || text == u"T" || text == u"F")
        return text == u"T";
    return std::nullopt;
}

} // namespace

void storeText(std::string_view encodedText, std::span<char> field)
{
    const std::size_t length = encodedText.copy(field.data(), field.size());
    std::ranges::fill(field.subspan(length), ' ');
}

std::optional<double> storedNumber(std::string_view bytes)
{
    const char* next = bytes.data();
    const char* const end = next + bytes.size();
    while (next != end && *next == ' ')
        ++next;
    const bool isNegative = next != end && *next == '-';
    next += isNegative;
    if (end - next > exactDigits)
        return unusualNumber(bytes);

    qint64 digits = 0;
    const char* point = nullptr;
    for (; next != end; ++next) {
        if (*next >= '0' && *next <= '9')
            digits = digits * 10 + (*next - '0');
        else if (*next == '.' && !point)
            point = next;
        else
            return unusualNumber(bytes);
    }
    const auto whole = static_cast<double>(isNegative ? -digits : digits);
    return point ? whole / powersOfTen[end - point - 1] : whole;
}

bool isStoredNumber(std::string_view bytes)
{
    // The same steps as above.
    const char* next = bytes.data();
    const char* const end = next + bytes.size();
    while (next != end && *next == ' ')
        ++next;
    next += next != end && *next == '-';
    if (end - next > exactDigits)
        return unusualNumber(bytes).has_value();

    bool hasPoint = false;
    for (; next != end; ++next) {
        if (static_cast<unsigned char>(*next - '0') < 10)
            continue;
        if (*next != '.' || hasPoint)
            return unusualNumber(bytes).has_value();
        hasPoint = true;
    }
    return true;
}

bool storeNumber(double number, int decimals, std::span<char> field)
{
    if (!std::isfinite(number))
        return false;
    Digits buffer;
    std::string_view digits = digitsOf(rounded(number, decimals), decimals, buffer);
    if (digits.empty() || digits.size() > field.size())
        return false;
    std::ranges::fill(field.first(field.size() - digits.size()), ' ');
    std::ranges::copy(digits, field.end() - digits.size());
    return true;
}

QDate storedDate(std::string_view bytes)
{
    const auto digits = static_cast<int>(std::clamp(storedNumber(bytes).value_or(0), 0.0, 99991231.0));
    return {digits / 10000, digits / 100 % 100, digits % 100};
}

void storeDate(QDate date, std::span<char> field)
{
    storeText(date.toString(u"yyyyMMdd").toStdString(), field);
}

std::optional<Value> converted(const Value& value, FieldType type)
{
    if (type == FieldType::Character || type == FieldType::Memo)
        return textOf(value);
    const bool fits = (type == FieldType::Numeric && std::holds_alternative<double>(value)) ||
                      (type == FieldType::Logical && std::holds_alternative<bool>(value)) ||
                      (type == FieldType::Date && std::holds_alternative<QDate>(value));
    return fits ? value : parsed(textOf(value).trimmed(), type);
}

} // namespace orvela
