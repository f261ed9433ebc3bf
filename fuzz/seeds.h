#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The seeds that are written as texts of their own, beside those that make_seeds takes from the tables.

namespace orvela {

/// Keeps one input for the reader of that name.
using AddSeed = std::function<void(const QString& reader, const QByteArray& bytes)>;

/// Criteria, FST files, rate files, the transfer file of LČR, files for the add-on, and the tables of the
/// sortimentation.
void addReaderSeeds(const AddSeed& add);

} // namespace orvela
