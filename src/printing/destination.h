#pragma once

#include <QString>

#include <optional>

namespace orvela {

/// Where a printout goes.
struct Destination {
    enum Kind { TextFile, Printer, Preview, Document }; ///< in the order of the dialog

    Kind kind = Preview;
    QString textFile; ///< its path, as proposed or typed
};

class Workspace;

/// The destination dialog for the printout of the file `fileName`; none after "Zpět". A text file typed
/// without a folder lies in that of `proposedPath`; one of the program's own files is refused.
std::optional<Destination> prt(const Workspace& workspace, const QString& fileName,
                               const QString& proposedPath);

/// The same without the text file, for printouts that have no such form.
std::optional<Destination> prts(const QString& fileName);

} // namespace orvela
