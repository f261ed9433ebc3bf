#include "platform/files/safe_save.h"
#include "platform/tables/order.h"
#include "samples.h"
#include "target.h"

// The input is the .cdx file of a sound table. No index may keep a table from being read, ordered or saved.

namespace orvela {

void feed(const QByteArray& bytes)
{
    static const QString path = [] {
        sampleOfEveryType().saveAs(scratchPath("input.dbf"));
        return scratchPath("input.dbf");
    }();
    saveFile(indexPathOf(path), bytes);

    mustSucceed([] {
        Table table = Table::open(path);
        for (const Tag& tag : table.tags())
            orderedRows(table, tag.name);
        table.reindex();
        table.close();
        require(Table::read(path).tags().size() == table.tags().size(), "a new index holds every tag");
    });
}

} // namespace orvela
