#pragma once

#include "platform/forms/messages.h"

// What every command checks and asks before it writes a file that the user has named. A typed name must
// not lead out of its folder, nor onto a file that the program itself lives on; a file that exists is
// replaced only after the standard question.

namespace orvela {

class Workspace;

/// For a box whose text names a file in a given folder. Refuses, with one message, a name that is empty or
/// only dots, one with a separator, a drive or a character that Windows forbids, and the name of a table,
/// index or memo, which would be a data set's.
Verdict checkOutputName(const QString& name);

/// For a box in which the user may also choose another folder: the path as it will be written. Besides
/// what `checkOutputName` refuses of its file name, refuses the program's folder and its folders of code
/// lists, settings, templates, layouts, sortimentation tables, yield models, backups and the manual.
Verdict checkOutputPath(const Workspace& workspace, const QString& path);

/// Asks the standard question when the file exists; true when it may be written.
bool mayReplace(const QString& path);

} // namespace orvela
