#pragma once

#include "support/printers.h"

// Printouts as their readers get them: lines of text, in which every run of blanks is made one blank.

namespace orvela {

QStringList linesOfTextFile(const QString& path);

/// Whether Poppler and LibreOffice read the printouts here: they are Linux programs.
#ifdef Q_OS_WIN
constexpr bool readsPdfAndDocuments = false;
#else
constexpr bool readsPdfAndDocuments = true;
#endif

/// As Poppler reads it.
QStringList linesOfPdf(const QString& path);

/// As LibreOffice prints it.
QStringList linesOfDocument(const QString& path);

} // namespace orvela
