#pragma once

#include "platform/tables/structure.h"

#include <optional>
#include <span>
#include <string_view>

// How single values stand in the bytes of a record.

namespace orvela {

/// Without the blanks, or the zero bytes of other programs, that fill a character field.
inline std::string_view withoutPadding(std::string_view bytes)
{
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.remove_suffix(1);
    return bytes;
}

/// Left-aligned, and cut to the field.
void storeText(std::string_view encodedText, std::span<char> field);

/// A blank field is 0, and so are the asterisks that other programs leave for an overflow.
/// Nothing for bytes that are no number.
std::optional<double> storedNumber(std::string_view bytes);

/// Whether `storedNumber` reads a number there, told without working it out: a table is checked whole as
/// it is opened.
bool isStoredNumber(std::string_view bytes);

/// Rounded and right-aligned. False, with the field untouched, when the number doesn't fit.
bool storeNumber(double number, int decimals, std::span<char> field);

inline bool storedFlag(char byte)
{
    return byte == 'T' || byte == 't' || byte == 'Y' || byte == 'y';
}

inline char flagByte(bool flag)
{
    return flag ? 'T' : 'F';
}

/// A blank or impossible date is the null date.
QDate storedDate(std::string_view bytes);
void storeDate(QDate date, std::span<char> field);

/// The value as a field of that type holds it: "1,5" as a number, 1.5 as a text, "31.12.2013" as a date.
/// Nothing where that makes no sense.
std::optional<Value> converted(const Value& value, FieldType type);

} // namespace orvela
