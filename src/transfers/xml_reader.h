#pragma once

#include "fst/definition.h"
#include "fst/fst_file.h"
#include "transfers/imported_records.h"

#include <QHash>

#include <functional>

namespace orvela {

class Workspace;

/// The lines "<DATAISLH>" and "</DATAISLH>" of an exchange file, each standing alone on its line; 0 as soon
/// as a line has 1024 characters or more. The import takes a file only when the count is 2.
int markerLines(const QByteArray& bytes,
                const std::function<void(qsizetype line, qsizetype lines)>& progress = {});

/// The text of an exchange file, by the encoding that its declaration names. Throws a FileFailure when the
/// program doesn't know that encoding.
QString xmlText(const QByteArray& bytes, const QString& path);

/// One FST file from the records of one kind. The element `record` gives a line where it ends, unless an
/// element inside it gave one: so PSK gives a line for each DRV, for each ETZ without DRV, or one of its own.
/// Each value is the attribute of its field's name on the record's element or on the nearest element around
/// it, as the file writes it. Throws a FileFailure, with the line, when the text is no well-formed XML.
FstFile fstFromXml(const QString& text, const QString& path, const std::vector<DefinitionLine>& definition,
                   const QString& record, const CadastralNames& cadastralName);

/// Menu 3.1.2: writes the three FST files of an exchange file into the source folder.
void xml_ishl(Workspace& workspace);

} // namespace orvela
