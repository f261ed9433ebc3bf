#pragma once

#include "platform/files/disk.h"
#include "platform/files/file_lock.h"
#include "platform/tables/table_image.h"

#include <optional>

namespace orvela {

/// The locked file of an open table. It brings the changes of an image to the disk in an order that leaves
/// a sound table after every step. A write that fails is taken back before its FileFailure is thrown.
class TableFile {
public:
    explicit TableFile(const QString& path);

    /// What the files hold now.
    TableImage load();

    /// Overwrites a record that so far reads `before`.
    void writeRecord(const TableImage& image, int row, std::string_view before);

    /// Adds the image's records from `firstRow` on.
    void appendRecords(const TableImage& image, int firstRow);

    /// Saves the index; `meanwhile` is to run while the index is worked out, and before it is written.
    using SaveIndex = std::function<void(const std::function<void()>& meanwhile)>;

    /// Replaces the file by a safe save. The index is saved just before the rename, so that nothing is left
    /// that could fail once the new records are stored; the records go to the disk while it is worked out.
    void writeWhole(TableImage& image, const SaveIndex& saveIndex = {});

    /// Whether there are changes that still want a sync and a new index.
    bool wasEdited() const { return wasEdited_; }
    void sync();

private:
    WritableFile& file();
    void writeNewMemos(const TableImage& image);
    void overwrite(qint64 position, QByteArrayView bytes, QByteArrayView before);

    FileLock lock_;
    std::optional<WritableFile> file_;
    qsizetype savedMemoSize_ = 0;
    bool wasEdited_ = false;
};

} // namespace orvela
