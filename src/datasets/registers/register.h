#pragma once

#include "platform/tables/cursor.h"

namespace orvela {

class Workspace;

/// A table of the code-list folder that the user keeps, and that is backed up whenever it was edited.
struct Register {
    QString file;
    Tags tags; ///< known here, so that a lost index comes back

    Table open(const Workspace& workspace) const;

    /// Packs and closes the table, and copies it into the backup folder.
    void closeAndBackUp(const Workspace& workspace, Table& table) const;
};

extern const Register ownerRegister;
extern const Register managementSetRegister;
extern const Register cadastralRegister;

/// Removes the current record from its table for good; the next one takes its place.
void removeForGood(Cursor& cursor);

} // namespace orvela
