/*
 * Gathers rows in an in-memory table and turns them into a report whose layout comes from bytes
 * that the test passes in, not from a file. The report lists every row in the order of adding.
 */
#pragma once

#include "platform/reports/report.h"

#include <numeric>

namespace orvela {

/// A table of places, names and prices to print.
class Sample {
public:
    void add(const QString& place, const QString& name, double price)
    {
        const int row = table.append();
        table.set(row, "place", place);
        table.set(row, "name", name);
        table.set(row, "price", price);
    }

    Report report(const QByteArray& layout, Details details = Details::Shown) const
    {
        Rows rows(table.count());
        std::iota(rows.begin(), rows.end(), 0);
        // The loader ignores the name it is asked for, so whatever parseLayout looks up is
        // answered with the same bytes.
        return {parseLayout("/", "sample", [&](const QString&) { return layout; }), table, rows, {}, details};
    }

    Table table{{{"place", FieldType::Character, 20},
                 {"name", FieldType::Character, 200},
                 {"price", FieldType::Numeric, 19, 3}}};
};

/// Prices by place.
inline const QByteArray priceList = R"(
title Ceník
footer Pata
group {place}
    heading Místo {place}
    total Za {place}
column Název
    text {name}
column Cena
    unit Kč/m²
    number price
    decimals 2
    sum
)";

} // namespace orvela
