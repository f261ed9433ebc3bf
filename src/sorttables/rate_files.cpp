/*
 * Turns a rate file in CSV form into the table `zsortd.dbf`. The cells pass as plain strings
 * through `rateRows`, which makes numbers of them, and the rates are then written row by row into
 * a table in memory. Saving comes last, so a failure on the way leaves the table on disk
 * unchanged.
 */
#include "sorttables/rate_files.h"

#include "engine/sortiment_by_age.h"
#include "platform/files/failure.h"
#include "platform/forms/messages.h"
#include "platform/tables/csv.h"
#include "platform/tables/table.h"
#include "workspace/office.h"
#include "workspace/workspace.h"

namespace orvela {

Table rateTable(const Workspace& workspace, const QString& rateFile)
{
    const QString path = workspace.pthsr + rateFile;
    std::vector<std::vector<std::string>> lines;
    for (const QStringList& cells : readCsv(path)) {
        auto& line = lines.emplace_back();
        for (const QString& cell : cells)
            line.push_back(cell.toStdString());
    }
    std::vector<SortimentRate> rates;
    try {
        rates = rateRows(lines);
    } catch (const BadRateCell& bad) {
        throw FileFailure(path, QString("je poškozen: v %1. řádku sazeb není v poli %2 číslo, ale „%3“")
                                    .arg(bad.line)
                                    .arg(QString::fromStdString(std::string(bad.column)))
                                    .arg(QString::fromStdString(bad.text)));
    }

    // The present table lends its structure and none of its rows, so it must exist even though its
    // rates are about to be replaced.
    Table table = Table::read(rateTablePath(workspace)).copyStructure();
    for (const SortimentRate& rate : rates) {
        const int row = table.append();
        table.set(row, "vek", rate.vek);
        table.set(row, "prc", rate.prc);
        table.set(row, "sort", QString::fromStdString(rate.sort));
        table.set(row, "n1", rate.n1);
        table.set(row, "n2", rate.n2);
        table.set(row, "n3", rate.n3);
        table.set(row, "trz", rate.trz);
    }
    return table;
}

QString rateTablePath(const Workspace& workspace)
{
    return workspace.pthc + "zsortd.dbf";
}

void z_sazby(Workspace& workspace)
{
    rateTable(workspace, workspace.filsortz).saveAs(rateTablePath(workspace));
}

void editRates(Workspace& workspace)
{
    // The rates loaded next come from the file named in `filsortz`, not from this workbook; the
    // message sends the user to choice 1.Z to set new ones.
    openInOffice(workspace, "Excel.exe", workspace.pthc + "zsortd.xls");
    z_sazby(workspace);
    tell("Nové sazby pro použití musí být nastaveny ve volbě 1.Z. Nastavení ! ", "UPOZORŇĚNÍ ");
}

} // namespace orvela
