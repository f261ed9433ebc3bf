/*
 * Loads the owner register into a hash once, in the constructor, and answers lookups from it, so
 * later changes to the file are not seen. Storing and searching both go through keyOf, which makes
 * " ab1" and "AB1" the same key.
 */
#include "datasets/owners.h"

#include "platform/tables/records.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

constexpr RecordField<Owner> ownerFields[] = {
    {"ico", &Owner::ico, 13},     {"nazev", &Owner::nazev, 40}, {"cp", &Owner::cp, 15},
    {"ulice", &Owner::ulice, 20}, {"obec", &Owner::obec, 15},   {"psc", &Owner::psc, 5},
    {"tel", &Owner::tel, 12},     {"podil", &Owner::podil, 3},
};

QString keyOf(const std::string& ico)
{
    return QString::fromStdString(ico).trimmed().toUpper();
}

} // namespace

std::span<const RecordField<Owner>> Owner::fields()
{
    return ownerFields;
}

Owners::Owners(const Workspace& workspace)
{
    const auto table = Table::readIfPresent(workspace.pthc + "majitele.dbf");
    if (!table)
        return;
    const Records<Owner> owners(*table);
    for (int row = 0; row < table->count(); ++row) {
        const Owner owner = owners.read((*table)[row]);
        const QString key = keyOf(owner.ico);
        // The first record with a key wins; later duplicates are ignored.
        if (!(*table)[row].isDeleted() && !key.isEmpty() && !byKey_.contains(key))
            byKey_.insert(key, owner);
    }
}

const Owner& Owners::of(const std::string& ico) const
{
    // Static, so that the returned reference stays valid after the call.
    static const Owner nobody;
    const auto found = byKey_.constFind(keyOf(ico));
    return found == byKey_.constEnd() ? nobody : *found;
}

} // namespace orvela
