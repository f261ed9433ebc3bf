#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

namespace orvela {

/// Named values kept in saved-variable files: each file is one UTF-8 JSON object from name to value, with
/// arrays as lists of rows, so that a user can read and update the figures.
class SavedVariables {
public:
    /// Adds the file's variables; they win over those already held. A missing file changes nothing and
    /// gives false. A damaged one changes nothing and throws a FileFailure.
    bool restore(const QString& path);

    /// Replaces the file by every variable whose name begins with `prefix`.
    void save(const QString& path, const QString& prefix) const;

    bool contains(const QString& name) const;
    QJsonValue value(const QString& name) const; ///< undefined when absent
    void set(const QString& name, const QJsonValue& value);

    // A variable that is absent, or of another type, reads as the fallback.
    QString text(const QString& name, const QString& fallback = {}) const;
    double number(const QString& name, double fallback = 0) const;

    /// An array of numbers by rows; a plain list is a single row. Empty when absent or not all numbers.
    std::vector<std::vector<double>> array(const QString& name) const;

private:
    QJsonObject values_;
};

} // namespace orvela
