/*
 * Reads the input as a rate table, checks that it survives saving, and splits the sample stands by
 * its rates for five kinds of volume. A Failure from rateTable leaves feed and counts as a refused
 * input, while one from saving or reading back ends the process. The workspace is shared by all
 * inputs.
 */
#include "engine/sortiment_by_age.h"
#include "platform/files/safe_save.h"
#include "platform/tables/table.h"
#include "samples.h"
#include "sorttables/rate_files.h"
#include "target.h"
#include "workspace/workspace.h"

#include <cmath>

// The input is a rate file of the simplified sortimentation. Its rates become the rate table, which is saved
// and read back, and split every volume of the sample stands.

namespace orvela {
namespace {

Workspace& workspace()
{
    static Workspace workspace(scratchInstallation());
    return workspace;
}

std::vector<SortimentRate> ratesOf(const Table& table)
{
    std::vector<SortimentRate> rates;
    for (int row = 0; row < table.count(); ++row) {
        const Row rate = table[row];
        // The braces fill SortimentRate by position, so this order must follow its members.
        rates.push_back({rate.number("vek"), rate.number("prc"), rate.text("sort").trimmed().toStdString(),
                         rate.number("n1"), rate.number("n2"), rate.number("n3"), rate.number("trz")});
    }
    return rates;
}

} // namespace

void feed(const QByteArray& bytes)
{
    saveFile(workspace().pthsr + "input.DAT", bytes);
    const Table table = rateTable(workspace(), "input.DAT");
    const QString saved = scratchPath("zsortd.dbf");
    mustSucceed([&] {
        removeFile(saved);
        table.saveAs(saved);
        require(valuesOf(Table::read(saved)) == valuesOf(table), "the rates read back");
    });

    std::vector<StandVolumes> stands;
    // The added amounts leave something to split where a record's own volume is zero: a dr_to of 0
    // becomes 40.
    for (const Record& record : sampleRecords())
        stands.push_back({record.veku, record.dr_zas_cel + 250, record.dr_to + 40, record.dr_tv + 12,
                          record.objem + 180, record.p25});
    // The oldest sample stand is 130, so this one reaches the rates for far higher ages.
    stands.push_back({250, 1, 1, 1, 1, 1});
    const std::vector<SortimentRate> rates = ratesOf(table);
    using enum SplitVolume;
    for (const SplitVolume volume : {Stock, Regeneration, Thinning, Fellings, GrowthTables}) {
        for (const SortimentRow& row : sortimentByAge(stands, volume, rates)) {
            // A row names its stand by index into the vector passed in.
            require(row.stand >= 0 && row.stand < std::ssize(stands), "a row belongs to a stand");
            require(std::isfinite(row.m1) && std::isfinite(row.n1) && std::isfinite(row.c1),
                    "the volumes and the money are numbers");
        }
    }
}

} // namespace orvela
