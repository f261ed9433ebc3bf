#pragma once

#include <QString>

#include <optional>

// Each returns the full path of one file that fits the mask `wild`, looked for from the data folder on;
// nothing after "Zpět".

namespace orvela {

class Workspace;

/// For a file to import or, under another title, to view.
std::optional<QString> fil_zdr(const Workspace& workspace, const QString& wild,
                               const QString& title = "Otevírání  souboru pro IMPORT dat");

/// For the results of an area check that has just run.
std::optional<QString> fil_zdrk(const Workspace& workspace, const QString& wild);

} // namespace orvela
