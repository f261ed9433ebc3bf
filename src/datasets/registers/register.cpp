/*
 * Opens, closes and backs up the tables that the user keeps, and defines three of them with their
 * index tags. An edit runs from open to closeAndBackUp, which packs and closes the table before
 * copying it, so that the copy has neither removed records nor unfinished writing.
 */
#include "datasets/registers/register.h"

#include "platform/files/safe_save.h"
#include "workspace/workspace.h"

namespace orvela {

const Register ownerRegister{"majitele.dbf", {{"maj_n", "nazev"}, {"maj_c", "UPPER(ico)"}}};
const Register managementSetRegister{"hs.dbf", {{"hs", "hs"}}};
const Register cadastralRegister{"katastr.dbf", {{"katastr", "katastr"}}};

Table Register::open(const Workspace& workspace) const
{
    return Table::open(workspace.pthc + file, tags);
}

void Register::closeAndBackUp(const Workspace& workspace, Table& table) const
{
    table.pack();
    table.close();
    makeFolder(workspace.ptheusr);
    copyFile(table.path(), workspace.ptheusr + file);
}

void removeForGood(Cursor& cursor)
{
    // Packing renumbers the rows behind the removed one, so the cursor is reloaded before it
    // moves. With the third of five removed, position stays the same and now holds the former
    // fourth.
    const int position = cursor.position();
    cursor.remove();
    cursor.table().pack();
    cursor.reload();
    cursor.moveTo(position);
}

} // namespace orvela
