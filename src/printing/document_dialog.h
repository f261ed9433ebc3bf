#pragma once

#include "printing/routing.h"

namespace orvela {

/// Asks for a name, proposing that of `sourcePath`, writes the printout beside that file as a document for a
/// word processor, and tells how it went.
void out_doc(const Printout& printout, const QString& sourcePath);

/// The same for a sortimentation block `blockName`, into the folder of the sortimentation tables.
void out_docs(const Printout& printout, const QString& blockName, const QString& folder);

} // namespace orvela
