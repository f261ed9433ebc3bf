#include "transfers/imported_records.h"

#include "engine/regulation.h"
#include "platform/basics/rounding.h"
#include "platform/tables/table.h"
#include "workspace/workspace.h"

#include <QHash>
#include <QString>

#include <algorithm>

namespace orvela {

bool fitsField(double value, int width, int decimals)
{
    return QString::number(rounded(value, decimals), 'f', decimals).size() <= width;
}

const Species* speciesByAbbreviation(const Regulation& regulation, const QString& abbreviation)
{
    const std::string wanted = abbreviation.trimmed().toUpper().toStdString();
    if (wanted.empty())
        return nullptr;
    const Species* found = nullptr;
    for (const auto& [code, species] : regulation.species) {
        if (species.zkratka == wanted && (!found || code < found->s55))
            found = &species;
    }
    return found;
}

QString firstOwner(const Table& records)
{
    for (int row = 0; row < records.count(); ++row) {
        if (!records[row].isDeleted())
            return records[row].text("ico");
    }
    return {};
}

std::vector<int> dropUnselected(Table& records, int firstNew, const std::vector<int>& damaged)
{
    const int ind = records.fieldIndex("ind");
    Rows kept;
    std::vector<int> stillDamaged;
    for (int row = 0; row < records.count(); ++row) {
        if (row >= firstNew && records[row].text(ind) == "*")
            continue;
        if (std::ranges::find(damaged, row) != damaged.end())
            stillDamaged.push_back(static_cast<int>(kept.size()));
        kept.push_back(row);
    }
    records = records.copyRows(kept);
    return stillDamaged;
}

CadastralNames cadastralNames(const Workspace& workspace)
{
    struct ByCode {
        QHash<QString, QString> shortCode, fullCode;
    };
    auto names = std::make_shared<ByCode>();
    if (const auto table = Table::readIfPresent(workspace.pthc + "katastry.dbf")) {
        const int name = table->fieldIndex("nazev_kata");
        const int code = table->fieldIndex("katuz");
        const int fullCode = table->fieldIndex("katuze_kod");
        for (int row = table->count() - 1; row >= 0; --row) { // so that the first row of a code stays
            if ((*table)[row].isDeleted())
                continue;
            names->shortCode.insert((*table)[row].text(code), (*table)[row].text(name).trimmed());
            names->fullCode.insert((*table)[row].text(fullCode), (*table)[row].text(name).trimmed());
        }
    }
    return [names](const QString& code) {
        if (code.trimmed().isEmpty())
            return QString();
        return names->shortCode.value(code, names->fullCode.value(code));
    };
}

} // namespace orvela
