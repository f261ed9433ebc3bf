#pragma once

#include <QString>

#include <stdexcept>

namespace orvela {

/// Something the user must be told about. It ends the command, and its message is a whole Czech sentence.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

/// A failure that names its file: "Soubor <path> <cause>.", as in cause = "nelze zapsat: disk je plný".
class FileFailure : public Failure {
public:
    FileFailure(const QString& path, const QString& cause);
};

} // namespace orvela
