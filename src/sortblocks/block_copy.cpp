#include "sortblocks/block_copy.h"

#include "datasets/creation.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/messages.h"
#include "platform/forms/system_dialogs.h"
#include "platform/tables/cursor.h"

#include <QFileInfo>

namespace orvela {

void copyBlock(const OpenBlock& block, const Cursor& listed, const QString& path)
{
    // The open block's index shares its stem, so that too is kept from being overwritten.
    if (isSameFile(path, block.file.path()) ||
        stemOf(path).compare(stemOf(block.file.path()), Qt::CaseInsensitive) == 0)
        throw FileFailure(path, "je otevřený blok, kopii do něj nelze zapsat");
    if (const Verdict name = checkName(QFileInfo(path).completeBaseName()); !name.accepted)
        throw Failure(name.text);

    Rows rows;
    for (const int row : listed.rows()) {
        if (!block.table[row].isDeleted())
            rows.push_back(row);
    }
    const Table copy = block.table.copyRows(rows);
    JointSave save;
    copy.addTo(save, path);
    tableOf(block.header).addTo(save, folderOf(path) + "2" + fileNameOf(path));
    save.prepare();
    save.commit();
}

void copyBlockAs(const OpenBlock& block, const Cursor& listed)
{
    const auto path = chooseNewFile("Jméno kopie", block.file.folder(), "S_", "DBF");
    if (!path)
        return;
    try {
        copyBlock(block, listed, *path);
    } catch (const Failure& failure) {
        report(failure);
    }
}

} // namespace orvela
