#include "sortblocks/open_block.h"

#include "sorttables/assortments.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

std::vector<ShareRow> sharesOf(const Table& table)
{
    std::vector<ShareRow> rows;
    for (int row = 0; row < table.count(); ++row) {
        if (table[row].isDeleted())
            continue;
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
    for (int row = 0, n = 0; row < table.count() && n < assortmentCount; ++row) {
        if (!table[row].isDeleted())
            names[n++] = table[row].text("sortim").toStdString();
    }
    return names;
}

OpenBlock openWith(Table (*load)(const QString&, Tags), const Workspace& workspace, const DataSetFile& file)
{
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
