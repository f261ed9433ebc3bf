#pragma once

#include "platform/tables/table.h"
#include "records/code_lists.h"

namespace orvela {

/// The tables of the code-list folder that hold the regulation's figures as it prints them.
class PrintedTables {
public:
    explicit PrintedTables(const QString& folder) : folder_(folder) {}

    QString path(const char* file) const { return folder_ + file; }
    Table read(CodeList list) const { return Table::read(path(list.file)); }

    /// The abbreviation of a group, by which most of the tables name it.
    QString abbreviationOf(int group) const;

private:
    QString folder_;
    Table groups_ = read(lists::nazskt);
};

std::vector<Row> rowsWhere(const Table& table, const QString& field, const Value& value);

/// The first of those; throws a FileFailure when there is none.
Row rowWhere(const Table& table, const QString& field, const Value& value);

/// The fields `b1` to `b9` hold a figure for each site class.
double figureOfClass(Row row, int siteClass);

} // namespace orvela
