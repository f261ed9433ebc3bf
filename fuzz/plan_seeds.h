#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The seeds of the readers of forest plans: exchange files, FST files and definitions.

namespace orvela {

/// A small exchange file as the national format writes it, in Windows-1250.
QByteArray samplePlan();

/// Gives each seed to `add` with the name of its reader.
void addPlanSeeds(const std::function<void(const QString& reader, const QByteArray& bytes)>& add);

} // namespace orvela
