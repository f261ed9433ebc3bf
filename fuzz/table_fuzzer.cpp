/*
 * Puts the input between sound memo files, reads it as a table and takes that through valuing,
 * ordering, export, copying and editing. If the read fails, the input is done. The later steps run
 * in an attempt each, so a Failure in one doesn't keep the next from running. Editing comes last
 * because it changes the file, and the memo files are then put back.
 */
#include "platform/files/safe_save.h"
#include "platform/tables/fixed_width.h"
#include "platform/tables/order.h"
#include "platform/tables/records.h"
#include "platform/tables/worksheet.h"
#include "records/layouts.h"
#include "samples.h"
#include "target.h"
#include "workspace/workspace.h"

// The input is a .dbf file. Sound memo files of both kinds lie beside it.

namespace orvela {
namespace {

QString pathBesideMemos()
{
    // The second save replaces the .dbf of the first, but each format leaves its own memo file,
    // and those are what is wanted.
    const QString path = scratchPath("input.dbf");
    for (const TableFormat format : {TableFormat::Windows, TableFormat::MsDos})
        sampleOfEveryType().saveAs(path, format);
    return path;
}

void valueAsRecords(const Table& table)
{
    static Workspace workspace(deliveredFolder());
    const Records<Record> records(table);
    for (int row = 0; row < table.count(); ++row)
        valueInEveryWay(records.read(table[row]), workspace.regulation());
}

void exportRows(const Table& table)
{
    QStringList names;
    for (const Field& field : table.fields())
        names << field.name;
    saveFixedWidth(table, orderedRows(table), names, scratchPath("export.txt"));
    saveWorksheet(table, orderedRows(table), names, scratchPath("export.xls"));
}

void copy(const Table& table, TableFormat format)
{
    const QString path = scratchPath("copy.dbf");
    removeFile(path);
    table.saveAs(path, format);
    // Saving may be refused with a Failure, but a copy that was saved has to be readable.
    mustSucceed([&] { require(Table::read(path).count() == table.count(), "a copy has every record"); });
}

void takeIntoDataSet(const Table& table)
{
    Table records(orvela_def().fields);
    records.appendFrom(table);
    copy(records, TableFormat::Windows);
}

void edit(const QString& path, const Tags& tags)
{
    Table table = Table::open(path, tags);
    // The sample record may not fit the fields of the input, and the edit goes on without it.
    attempt([&] { Records<Record>(table).append(table, sampleRecords().front()); });
    // A blank record marked as deleted gives pack at least one to remove.
    table.setDeleted(table.append(), true);
    table.pack();
    // The file is read while the table is still open, so the edits must be there before close.
    mustSucceed([&] { require(valuesOf(Table::read(path)) == valuesOf(table), "edits reach the file"); });
    table.close();
}

} // namespace

void feed(const QByteArray& bytes)
{
    static const QString path = pathBesideMemos();
    // Read once on the first input, before any edit can touch the memo files.
    static const QByteArray fpt = readFile(scratchPath("input.fpt"));
    static const QByteArray dbt = readFile(scratchPath("input.dbt"));
    saveFile(path, bytes);
    // An index left by the edit of an earlier input would not belong to this table.
    removeFile(indexPathOf(path));
    const Table table = Table::read(path);

    const Tags tags{{"first", table.fields().front().name}, {"last", table.fields().back().name}};
    valueAsRecords(table);
    attempt([&] { Order(table, {.key = tags.front().key + '+' + tags.back().key}, {}).rows(); });
    attempt([&] { takeIntoDataSet(table); });
    attempt([&] { exportRows(table); });
    attempt([&] { copy(table, TableFormat::Windows); });
    attempt([&] { copy(table, TableFormat::MsDos); });
    attempt([&] { edit(path, tags); });

    // The edit may have added texts, and the next input must not depend on this one.
    saveFile(scratchPath("input.fpt"), fpt);
    saveFile(scratchPath("input.dbt"), dbt);
}

} // namespace orvela
