#include "datasets/data_set.h"

#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/messages.h"
#include "platform/forms/notices.h"

#include <QDir>
#include <QFileInfo>

namespace orvela {
namespace {

qint64 estimatedRecords(const DataSetFile& file)
{
    return QFileInfo(resolvedPath(file.path())).size() /
           RecordLayout(file.kind().layout().fields).recordSize();
}

bool isUpToDate(const Table& table, const DataSetKind& kind)
{
    return table.fields() == kind.layout().fields;
}

/// Sets a coefficient to 1 wherever it is 0, and writes nothing when it nowhere is.
void fillCoefficient(Table& table, const QString& name)
{
    const int field = table.fieldIndex(name);
    Rows unset;
    for (int row = 0; row < table.count(); ++row) {
        if (table[row].number(field) == 0)
            unset.push_back(row);
    }
    if (unset.empty())
        return;
    table.rewrite([&] {
        for (const int row : unset)
            table.set(row, field, 1.0);
    });
}

Table upgraded(const Table& old, const DataSetKind& kind)
{
    Table table = emptyRecords(kind);
    table.appendFrom(old);
    fillCoefficient(table, "xx");
    return table;
}

/// Another program may have left records that its header doesn't count. They are read; the user hears of it.
void tellOfUncountedRecords(const Table& table)
{
    tell(
        QString("Soubor %1 obsahuje %2 záznamů, jeho záhlaví však uvádí jen %3. Program pracuje se všemi %2.")
            .arg(QDir::toNativeSeparators(table.path()))
            .arg(table.count())
            .arg(table.count() - table.uncountedRecords()),
        "Chyba dat");
}

/// `load` is `Table::open` or `Table::read`.
DataSet openWith(Table (*load)(const QString&, Tags), const Workspace& workspace, const DataSetFile& file)
{
    const Tags& tags = file.kind().layout().tags;
    auto busy = busyReading(file);
    Table table = load(file.path(), tags);
    if (table.uncountedRecords() > 0) {
        busy.reset();
        tellOfUncountedRecords(table);
    }
    if (!isUpToDate(table, file.kind())) {
        if (!busy)
            busy = std::make_unique<BusyNotice>();
        table = Table(); // gives up the lock
        verse(file);
        table = load(file.path(), tags);
    }
    return {workspace, file, std::move(table), readHeader(file.headerPath())};
}

} // namespace

DataSet::DataSet(const Workspace& workspace, DataSetFile files, Table records, PlanHeader plan)
    : DataSetOf(workspace, std::move(files), std::move(records), std::move(plan))
{
    fillCoefficient(table, "k34");
}

std::unique_ptr<BusyNotice> busyReading(const DataSetFile& file)
{
    return busyWith(Work::Reading, estimatedRecords(file));
}

DataSet open(const Workspace& workspace, const DataSetFile& file)
{
    return openWith(Table::open, workspace, file);
}

DataSet openForReading(const Workspace& workspace, const DataSetFile& file)
{
    return openWith(Table::read, workspace, file);
}

void verse(const DataSetFile& file)
{
    Table table = recordsOf(file);
    fillCoefficient(table, "k34"); // or the opening would save all again
    copyFile(file.path(), stemOf(file.path()) + ".BAK");
    table.saveAs(file.path());
}

Table recordsOf(const DataSetFile& file)
{
    Table table = Table::read(file.path(), file.kind().layout().tags);
    if (isUpToDate(table, file.kind()))
        return table;
    return upgraded(table, file.kind());
}

Table emptyRecords(const DataSetKind& kind)
{
    return Table(kind.layout().fields, kind.layout().tags);
}

namespace {

/// Writes the record file, its index and the header that `addHeader` adds to the save, all before the first
/// rename.
void saveWithHeader(const DataSetFile& file, const Table& records,
                    const std::function<void(JointSave& save, const QString& path)>& addHeader)
{
    const QString headerPath = file.headerPath();
    const bool hadHeader = fileExists(headerPath);
    const QByteArray oldHeader = hadHeader ? readFile(headerPath) : QByteArray();
    auto save = std::make_optional<JointSave>();
    records.addTo(*save, file.path());
    addHeader(*save, headerPath);
    save->prepare();

    // The header is renamed first: it is small enough to be put back, and alone it shows in no picker.
    try {
        save->commit();
    } catch (const Failure&) {
        save.reset(); // gives up the locks
        if (hadHeader)
            saveFile(headerPath, oldHeader);
        else
            removeFile(headerPath);
        throw;
    }
}

} // namespace

void saveDataSet(const DataSetFile& file, const Table& records, const PlanHeader& header)
{
    saveWithHeader(file, records,
                   [&](JointSave& save, const QString& path) { tableOf(header).addTo(save, path); });
}

void saveDataSetWithHeaderFile(const DataSetFile& file, const Table& records, const QByteArray& headerFile)
{
    saveWithHeader(file, records,
                   [&](JointSave& save, const QString& path) { save.add(path).write(headerFile); });
}

void removeDataSet(const DataSetFile& file)
{
    // The record file goes first: if it is in use, nothing is removed.
    for (const QString& path : {file.path(), file.indexPath(), file.headerPath()})
        removeFile(path);
}

} // namespace orvela
