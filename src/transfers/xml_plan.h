#pragma once

#include "fst/definition.h"
#include "transfers/imported_records.h"

#include <functional>

// The exchange file of a forest plan, read as a stream: its memory doesn't grow with its size, and its work
// grows with its bytes alone.

namespace orvela {

/// How many bytes of the file's size are read.
using BytesRead = std::function<void(qint64 done, qint64 size)>;

/// The lines "<DATAISLH>" and "</DATAISLH>" that stand alone on theirs; the import takes a file only when
/// the count is 2, and a line may be of any length. Throws a FileFailure, naming the line where there is
/// one, for an empty file, one in UTF-16, a root element with attributes, an encoding that the program
/// doesn't know and, when the count is 2, a byte that isn't valid in the file's encoding.
int checkedMarkerLines(const QString& path, const BytesRead& progress = {});

/// Puts in place the FST files of a plan whose replacement a kill cut short, as the list that it left in the
/// folder names them, so that the files of two plans are never found together. Without a list, drops the
/// files that wait for one.
void finishFstReplacement(const QString& folder);

/// One FST file from the records of one kind.
struct XmlPass {
    std::vector<DefinitionLine> definition;
    QString element; ///< BZL, JP or PSK
    QString output;  ///< the FST file that it replaces
};

/// Reads the file once and puts the FST files of the passes, which are in one folder, in place of the old
/// ones together; the files `dropped`, of that folder too, go with the old ones. The element of a pass gives
/// a line where it ends, unless an element inside it gave one: so PSK gives a line for each DRV, for each ETZ
/// without DRV, or one of its own. Each value is the attribute of its field's name on the record's element or
/// on the nearest element around it, as the file writes it. A file that is no well-formed XML, declares
/// entities or holds a letter that an FST file can't is refused with a FileFailure naming the line, and no
/// file changes.
void fstFromXml(const QString& path, const std::vector<XmlPass>& passes, const CadastralNames& cadastralName,
                const BytesRead& progress = {}, const QStringList& dropped = {});

} // namespace orvela
