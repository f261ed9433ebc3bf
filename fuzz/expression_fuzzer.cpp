#include "platform/files/safe_save.h"
#include "platform/tables/index_file.h"
#include "platform/tables/lookup.h"
#include "platform/tables/order.h"
#include "samples.h"
#include "target.h"

#include <algorithm>

// The input is an expression over a table with a field of every type, used as a value, a key and a condition.

namespace orvela {
namespace {

void useAsKey(const QString& key, const Table& table)
{
    const Order order(table, {.key = key}, {});
    const auto isBefore = [&](int row, int other) { return order.isBefore(row, other); };
    require(std::ranges::is_sorted(order.rows(), isBefore), "sorting and comparing agree");

    Table tagged(table.fields(), {{"key", key}});
    tagged.appendFrom(table);
    SafeSave file(scratchPath("tagged.cdx"));
    writeIndex(tagged, file);
}

} // namespace

void feed(const QByteArray& bytes)
{
    static const Table table = sampleOfEveryType();
    const QString text = QString::fromUtf8(bytes);
    attempt([&] { useAsKey(text, table); });
    attempt([&] { orderedRows(table, {}, filterOf(text, table)); });

    const Lookup lookup(table, text);
    lookup.find("S");
    lookup.find(12.5);

    const Expression expression(text, table);
    Table target = table.copyStructure();
    const int row = target.append();
    for (int field = 0; field < std::ssize(table.fields()); ++field)
        attempt([&] { target.set(row, field, expression(table[0])); });
}

} // namespace orvela
