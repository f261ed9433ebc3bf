/*
 * Holds named JSON values in memory, merges files into them and writes chosen ones back. Loading
 * and assignment both go through one insertion, so the latest value under a name wins. The typed
 * readers check the type on each call, not at load.
 */
#include "platform/files/saved_variables.h"

#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvela {

bool SavedVariables::restore(const QString& path)
{
    if (!fileExists(path))
        return false;
    // Parsing and the object check finish before the first value is set, so a failure here leaves
    // the held variables as they were.
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    if (!document.isObject())
        throw FileFailure(path, "je poškozen: neobsahuje uložené proměnné");
    const QJsonObject restored = document.object();
    for (auto variable = restored.begin(); variable != restored.end(); ++variable)
        set(variable.key(), variable.value());
    return true;
}

void SavedVariables::save(const QString& path, const QString& prefix) const
{
    QJsonObject chosen;
    for (auto variable = values_.begin(); variable != values_.end(); ++variable) {
        if (variable.key().startsWith(prefix))
            chosen.insert(variable.key(), variable.value());
    }
    saveFile(path, QJsonDocument(chosen).toJson());
}

bool SavedVariables::contains(const QString& name) const
{
    return values_.contains(name);
}

QJsonValue SavedVariables::value(const QString& name) const
{
    return values_.value(name);
}

void SavedVariables::set(const QString& name, const QJsonValue& value)
{
    values_.insert(name, value);
}

QString SavedVariables::text(const QString& name, const QString& fallback) const
{
    return values_.value(name).toString(fallback);
}

double SavedVariables::number(const QString& name, double fallback) const
{
    return values_.value(name).toDouble(fallback);
}

std::vector<std::vector<double>> SavedVariables::array(const QString& name) const
{
    const QJsonArray list = values_.value(name).toArray();
    QJsonArray rows;
    // The first element alone decides the shape: [1, 2] becomes the single row [[1, 2]], while
    // [[1, 2], [3]] is taken as it stands, with rows of unequal length. A mixed [[1], 2] gives an
    // empty result at its second row.
    if (list.isEmpty() || list.first().isArray())
        rows = list;
    else
        rows.append(list);

    std::vector<std::vector<double>> numbers;
    for (const QJsonValue row : std::as_const(rows)) {
        if (!row.isArray())
            return {};
        numbers.emplace_back();
        for (const QJsonValue cell : row.toArray()) {
            if (!cell.isDouble())
                return {};
            numbers.back().push_back(cell.toDouble());
        }
    }
    return numbers;
}

} // namespace orvela
