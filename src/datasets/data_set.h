#pragma once

#include "datasets/kinds.h"
#include "datasets/owners.h"
#include "engine/record.h"
#include "platform/forms/notices.h"
#include "platform/tables/records.h"
#include "records/plan_header.h"

namespace orvela {

/// An open data set of records of type R: its record table, with the tags of its layout, and what is known
/// about the case. Cursors and views point at `table`, so a data set is not moved once they exist.
template <class R>
class DataSetOf {
public:
    DataSetOf(const Workspace& workspace, DataSetFile file, Table table, PlanHeader header)
        : file(std::move(file)), table(std::move(table)), header(std::move(header)), owners(workspace),
          records_(this->table)
    {
        for (int row = 0; row < this->table.count(); ++row) {
            if (!this->table[row].isDeleted()) {
                owner = owners.of(read(row).ico);
                break;
            }
        }
    }

    DataSetFile file;
    Table table;
    PlanHeader header;
    Owners owners;
    Owner owner; ///< of the first record, when the data set was opened

    /// The years by which the editors move the ages of the plan.
    int dif() const { return header.dif(); }

    R read(int row) const { return records_.read(table[row]); }
    void write(int row, const R& record) { records_.write(table, row, record); }
    void change(int row, const std::function<void(R&)>& edit) { records_.change(table, row, edit); }
    int append(const R& record) { return records_.append(table, record); }

    /// Ends a command that changed the data set: writes the index and reports a failure.
    void close() { table.close(); }

private:
    Records<R> records_;
};

/// An open data set of valuation records.
class DataSet : public DataSetOf<Record> {
public:
    /// Sets `k34`, which is always 1, wherever the file holds 0.
    DataSet(const Workspace& workspace, DataSetFile file, Table table, PlanHeader header);
};

/// The busy notice, if reading the record file may take over half a second; otherwise null.
[[nodiscard]] std::unique_ptr<BusyNotice> busyReading(const DataSetFile& file);

/// Opens a data set for writing, after bringing a record file of an older layout up to date.
DataSet open(const Workspace& workspace, const DataSetFile& file);

/// The same as a copy in memory, for commands that only read: it needs no `close`, and it writes nothing
/// unless the layout is an older one.
DataSet openForReading(const Workspace& workspace, const DataSetFile& file);

/// The layout upgrade: rewrites a record file in the layout of its kind, matching fields by name. Since
/// fields may be dropped, the old file stays beside the new one as .BAK.
void verse(const DataSetFile& file);

/// The records in the present layout, as a table in memory. The files stay as they are, even older ones.
Table recordsOf(const DataSetFile& file);

/// A table in memory with the layout of the kind and no records.
Table emptyRecords(const DataSetKind& kind);

/// Writes the three files, in place of any of the same names. When it fails, what was there stays.
void saveDataSet(const DataSetFile& file, const Table& records, const PlanHeader& header);

/// The same with the bytes of a header file, such as a copy of another data set's.
void saveDataSetWithHeaderFile(const DataSetFile& file, const Table& records, const QByteArray& headerFile);

/// Deletes the three files for good; a missing one is skipped.
void removeDataSet(const DataSetFile& file);

} // namespace orvela
