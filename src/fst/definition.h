#pragma once

#include <QStringList>

#include <vector>

// A definition file names the fields of an FST file. A line that begins with a letter (or one of the six
// characters between Z and a) is a field line: its first 14 characters, trimmed, are the field's name, and
// what follows names the column of the converted table that the field feeds. Other lines are comments.

namespace orvela {

struct DefinitionLine {
    QString field;  ///< as the FST file and the XML attributes name it
    QString column; ///< of the converted table; may be empty
};

/// Throws a FileFailure when the file is missing or can't be read.
std::vector<DefinitionLine> readDefinition(const QString& path);

} // namespace orvela
