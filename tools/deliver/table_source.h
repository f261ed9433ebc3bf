#pragma once

#include "platform/tables/table.h"

namespace orvela {

/// What a `.table` file describes (data/README.md).
struct TableSource {
    QString fileName; ///< the bare name under which the table is delivered
    Table table;
};

/// Throws a Failure for anything that would not arrive in the table as it is written.
TableSource readTableSource(const QString& path);

} // namespace orvela
