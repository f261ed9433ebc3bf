/*
 * Reads, writes and words the single header record of a plan. The field list ties the struct to
 * its table columns, and reading and writing both go through it.
 */
#include "records/plan_header.h"

#include "platform/files/file_names.h"
#include "platform/tables/records.h"

#include <QFileInfo>
#include <QStringList>

namespace orvela {
namespace {

constexpr int planYears = 10;

constexpr RecordField<PlanHeader> headerFields[] = {
    {"lhc", &PlanHeader::lhc, 40},
    {"polesi", &PlanHeader::polesi, 30},
    {"rokp", &PlanHeader::rokp, 4},
    {"rokk", &PlanHeader::rokk, 4},
};

} // namespace

std::span<const RecordField<PlanHeader>> PlanHeader::fields()
{
    return headerFields;
}

int PlanHeader::df() const
{
    // Negative for a plan that starts in a later year.
    return rokp == 0 ? 0 : QDate::currentDate().year() - rokp;
}

int PlanHeader::dif() const
{
    const int years = df();
    // Both ends count as in force: 10 years stay 10, while 11 or -1 give 0.
    return years < 0 || years > planYears ? 0 : years;
}

PlanHeader readHeader(const QString& path)
{
    // A missing file also has size 0, so Table::read isn't called for it.
    if (QFileInfo(resolvedPath(path)).size() == 0)
        return {};
    const Table table = Table::read(path);
    return table.count() == 0 ? PlanHeader{} : Records<PlanHeader>(table).read(table[0]);
}

Table tableOf(const PlanHeader& header)
{
    Table table(fieldsOf<PlanHeader>());
    Records<PlanHeader>(table).append(table, header);
    return table;
}

void saveHeader(const QString& path, const PlanHeader& header)
{
    tableOf(header).saveAs(path);
}

QString planOf(const PlanHeader& header)
{
    QStringList parts{QString::fromStdString(header.lhc).trimmed(),
                      QString::fromStdString(header.polesi).trimmed()};
    // Without a first year the last one isn't shown either. 2015 and 2024 give "2015–2024", 2015
    // and 0 give "od roku 2015".
    if (header.rokp != 0)
        parts << (header.rokk != 0 ? QString("%1–%2").arg(header.rokp).arg(header.rokk)
                                   : QString("od roku %1").arg(header.rokp));
    // A blank name, trimmed to nothing, would otherwise leave a stray comma.
    parts.removeAll(QString());
    return parts.join(", ");
}

} // namespace orvela
