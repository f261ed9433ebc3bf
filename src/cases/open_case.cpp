/*
 * Ties a data set to its workspace's regulation and code lists, and makes row filters that look up
 * their field index once, so a filter fits only tables laid out like the one it was made from.
 */
#include "cases/open_case.h"

#include "workspace/workspace.h"

namespace orvela {
namespace {

Filter ofLandKind(const Table& table, int kind)
{
    return [dr_p = table.fieldIndex("dr_p"), kind](Row row) { return row.number(dr_p) == kind; };
}

} // namespace

OpenCase::OpenCase(Workspace& workspace, DataSet& set, Valuation<Record> valuation, CountsDeleted deleted)
    : workspace(workspace), regulation(workspace.regulation()), set(set), lists(workspace.pthc),
      current(set.table, incompleteRecords(set.table), std::move(valuation), deleted)
{}

Filter forestRecords(const Table& table)
{
    return ofLandKind(table, forestLand);
}

Filter nonForestRecords(const Table& table)
{
    // As the plain opposite of the forest filter, this also lets through rows whose land kind is
    // still 0.
    return std::not_fn(forestRecords(table));
}

Filter recordsWithoutLandKind(const Table& table)
{
    return ofLandKind(table, 0);
}

Filter incompleteRecords(const Table& table)
{
    return [tf = table.fieldIndex("tf")](Row row) { return !row.flag(tf); };
}

} // namespace orvela
