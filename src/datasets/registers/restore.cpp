/*
 * Brings registers back from a backup folder in two passes. The first reads and checks each file
 * that is present, and the second puts the resulting tables into one joint save, which is
 * committed at the end. An exception before the commit therefore leaves the registers as they
 * were. Depending on the table, the backup's records are added to those in use or take their
 * place.
 */
#include "datasets/registers/restore.h"

#include "datasets/quick_edit/definition.h"
#include "datasets/registers/register.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/form.h"
#include "platform/forms/system_dialogs.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

// Add keeps the present records and appends those of the backup without comparing them, so an
// owner found in both is there twice afterwards.
enum class How { Add, Replace };

struct Restorable {
    Register target;
    How how;
    QStringList fields; ///< a file without these is not a backup of this table
};

std::vector<Restorable> restorables()
{
    return {
        {ownerRegister, How::Add, {"ico", "nazev"}},
        {cadastralRegister, How::Add, {"katastr"}},
        {managementSetRegister, How::Replace, {"hs", "nazev", "obmyt", "pt"}},
        {quickDefinition,
         How::Replace,
         {"pole", "polozka", "por_edit", "editace", "prenos", "plk", "prt", "por_kon", "typ"}},
    };
}

void restore(const Workspace& workspace, const Restorable& what, const Table& backup, JointSave& save)
{
    const QString path = workspace.pthc + what.target.file;
    // With no register in place there is nothing to add to, so the backup becomes the register
    // whole, even for Add.
    if (what.how == How::Replace || !fileExists(path))
        return backup.addTo(save, path);
    // The table is changed in memory and handed to the joint save, so the file itself is untouched
    // until the commit.
    Table table = Table::read(path, what.target.tags);
    table.appendFrom(backup);
    table.addTo(save, path);
}

/// The folder dialog; none after "Zpět".
std::optional<QString> path(const QString& proposed)
{
    QString folder = proposed;
    Form form(" Zadání adresáře pro majitele a katastry");
    Box& box = form.box(bound(folder, 100)).named("sourcepath");
    QPushButton& browse = form.button(" ... ", [&] {
        folder = chooseFolder("Vyberte zdrojový adresář", asFolder(proposed)).value_or(proposed);
        form.focus(box);
    });
    form.add("Zdrojový adresář pro kopírování:");
    form.add(across({box, browse, "Výběr"}));
    form.addOkBack();
    if (!form.run())
        return std::nullopt;
    return asFolder(folder);
}

} // namespace

void restoreFrom(const Workspace& workspace, const QString& folder)
{
    std::vector<std::pair<Restorable, Table>> found;
    for (const Restorable& what : restorables()) {
        // The file name is appended directly, so the folder must end with a separator. A file that
        // is absent is passed over.
        if (auto backup = Table::readIfPresent(folder + what.target.file, what.target.tags)) {
            for (const QString& field : what.fields)
                backup->fieldIndex(field); // throws for a missing one
            // The entry is copied, since the list it comes from ends with the loop.
            found.emplace_back(what, std::move(*backup));
        }
    }
    if (found.empty())
        throw Failure("V adresáři " + folder + " není žádný soubor zálohy.");

    // Together, because a second try after a full disk would add the same owners again.
    JointSave save;
    for (const auto& [what, backup] : found)
        restore(workspace, what, backup, save);
    save.commit();
}

void restoreRegisters(const Workspace& workspace)
{
    // After "Zpět" there is no folder, so nothing is restored and no message appears.
    if (const auto folder = path(R"(\orvela43\userbak\)")) {
        restoreFrom(workspace, *folder);
        tell("Kopirování ukončeno", "Přidání dat");
    }
}

} // namespace orvela
