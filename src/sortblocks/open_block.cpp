/*
 * Opens a block with its header, reads the tables it is reckoned by into plain rows, and
 * sortiments all its records in one go. The models hold rows built from the tables, not the tables
 * themselves, and each call that makes them reads the files that the workspace names at that
 * moment.
 */
#include "sortblocks/open_block.h"

#include "platform/files/czech.h"
#include "platform/forms/messages.h"
#include "platform/forms/notices.h"
#include "sorttables/assortments.h"
#include "workspace/workspace.h"

#include <algorithm>

namespace orvela {
namespace {

std::vector<ShareRow> sharesOf(const Table& table)
{
    std::vector<ShareRow> rows;
    for (int row = 0; row < table.count(); ++row) {
        if (table[row].isDeleted())
            continue;
        // emplace_back returns a reference into the vector that the next growth may invalidate, so
        // it is used only within this turn.
        ShareRow& share = rows.emplace_back();
        share.n13 = table[row].text("n13").toStdString();
        share.n1 = table[row].text("n1").toStdString();
        share.shares = valuesOf(table[row], shareFields);
    }
    return rows;
}

std::vector<PriceRow> pricesOf(const Table& table)
{
    std::vector<PriceRow> rows;
    for (int row = 0; row < table.count(); ++row) {
        if (table[row].isDeleted())
            continue;
        PriceRow& price = rows.emplace_back();
        price.skup = table[row].text("skup").toStdString();
        price.drevina = table[row].text("drevina").toStdString();
        price.prices = valuesOf(table[row], priceFields);
    }
    return rows;
}

/// Fewer than eleven names leave the others blank.
std::array<std::string, assortmentCount> namesOf(const Table& table)
{
    std::array<std::string, assortmentCount> names;
    // row counts the records read and n the names written, so a deleted record leaves no gap: with
    // the second of three deleted, the third becomes names[1].
    for (int row = 0, n = 0; row < table.count() && n < assortmentCount; ++row) {
        if (!table[row].isDeleted())
            names[n++] = table[row].text("sortim").toStdString();
    }
    return names;
}

OpenBlock openWith(Table (*load)(const QString&, Tags), const Workspace& workspace, const DataSetFile& file)
{
    // Named so that it lives until the function returns; an unnamed result would be destroyed
    // before the files are read.
    const auto busy = busyReading(file);
    return {workspace, file, load(file.path(), file.kind().layout().tags), readHeader(file.headerPath())};
}

} // namespace

// The names are read as strictly as the tables: without them every record would lose its names.
BlockModels activeModels(const Workspace& workspace)
{
    return {sharesOf(Table::read(workspace.pthsr + workspace.filpod)),
            pricesOf(Table::read(workspace.pthsr + workspace.filsort)),
            namesOf(Table::read(workspace.pthsr + "sortim.dbf"))};
}

BlockModels sortimentingModels(const Workspace& workspace)
{
    BlockModels models = activeModels(workspace);
    constexpr int mostNamed = 12;
    QStringList named;
    int uneven = 0;
    for (const ShareRow& row : models.shares) {
        if (splitsWhole(row))
            continue;
        // Rows past the twelfth are counted but not listed: of 15 uneven rows 12 are named and the
        // rest become "a 3 dalších".
        if (++uneven > mostNamed)
            continue;
        const bool negative = std::ranges::any_of(row.shares, [](double share) { return share < 0; });
        named << QString("  %1, tl. st. %2: suma %3 ‰%4")
                     .arg(QString::fromStdString(row.n13).trimmed(), QString::fromStdString(row.n1).trimmed(),
                          czechNumber(shareSum(row), 0), negative ? ", záporný podíl" : "");
    }
    if (uneven > mostNamed)
        named << QString("  a %1 dalších").arg(uneven - mostNamed);
    // One message for the whole table, and only a message: the models go back unchanged, and the
    // caller carries on with them.
    if (uneven > 0) {
        tell("Tabulka podílů " + workspace.filpod +
                 " má řádky, jejichž podíly nedávají dohromady 1 000 ‰:\n" + named.join('\n') +
                 "\nSortimentace je počítá tak, jak jsou zapsány.",
             "Podíly sortimentů");
    }
    return models;
}

OpenBlock opensrt(const Workspace& workspace, const DataSetFile& file)
{
    return openWith(Table::open, workspace, file);
}

OpenBlock opensrtForReading(const Workspace& workspace, const DataSetFile& file)
{
    return openWith(Table::read, workspace, file);
}

void sortimentAll(OpenBlock& block, const BlockModels& models, const Regulation& regulation,
                  bool growthTables)
{
    const auto busy = busyWith(Work::Sortimenting, block.table.count());
    // A local view, so that the index can be hung on it without touching models. The index is
    // built once for all records, and it has to stay alive until the rewriting ends, since view
    // holds only its address.
    SortimentationModels view = models.view();
    const ModelIndex index(view);
    view.index = &index;
    const Records<BlockRecord> records(block.table);
    block.table.rewrite([&] {
        records.rewriteAll(
            block.table, Records<BlockRecord>::Writing::Whole, [](Row row) { return !row.isDeleted(); },
            [&](BlockRecord& record) { vypsrt(record, view, regulation, growthTables); });
    });
}

} // namespace orvela
