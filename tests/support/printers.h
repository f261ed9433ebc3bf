#pragma once

#include <QStringList>

#include <ostream>

// GoogleTest finds these by name, and shows texts instead of bytes when an expectation fails.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" ,.;:").toStdString() << '"';
}
