#include "platform/tables/table_state.h"

#include <QScopeGuard>

#include <algorithm>

namespace orvela {

void Table::State::change(int row, std::string_view record)
{
    if (record == image.record(row))
        return;
    if (file && edits_.empty() && !isRewriting_)
        return editRecord([&] { change(row, record); });
    remember(row);
    image.setRecord(row, record);
    hasUnsavedChanges_ = true;
}

void Table::State::append(std::string_view record)
{
    if (file && edits_.empty() && !isRewriting_)
        return editRecord([&] { append(record); });
    image.append(record);
    hasUnsavedChanges_ = true;
}

void Table::State::pack()
{
    Q_ASSERT(edits_.empty()); // an edit remembers records by their rows
    int kept = 0;
    for (int row = 0; row < image.count(); ++row) {
        if (image.record(row)[0] != RecordLayout::deletedMark)
            change(kept++, image.record(row));
    }
    hasUnsavedChanges_ |= kept < image.count();
    image.truncate(kept);
}

void Table::State::editRecord(const std::function<void()>& changes)
{
    edits_.push_back({image.count(), {}});
    const auto end = qScopeGuard([&] { edits_.pop_back(); });
    auto failed = qScopeGuard([&] { takeBack(edits_.back()); });
    changes();
    if (file && edits_.size() == 1 && !isRewriting_)
        writeEdit(edits_.back());
    failed.dismiss();
}

void Table::State::remember(int row)
{
    for (Undo& undo : edits_) {
        if (row < undo.count && std::ranges::count(undo.records, row, &OldRecord::row) == 0)
            undo.records.push_back({row, std::string(image.record(row))});
    }
}

void Table::State::writeEdit(const Undo& undo)
{
    std::vector<const OldRecord*> changed;
    for (const OldRecord& old : undo.records) {
        if (old.bytes != image.record(old.row))
            changed.push_back(&old);
    }
    // No other write changes two places at once. Nor does it append two records: one record beyond the
    // count is taken for an append cut short, and more for records that the header fails to count.
    const qsizetype appended = image.count() - undo.count;
    if (std::ssize(changed) + appended > 1)
        file->writeWhole(image);
    else if (appended > 0)
        file->appendRecords(image, undo.count);
    else if (!changed.empty())
        file->writeRecord(image, changed.front()->row, changed.front()->bytes);
}

void Table::State::takeBack(const Undo& undo)
{
    image.truncate(undo.count);
    for (const OldRecord& old : undo.records)
        image.setRecord(old.row, old.bytes);
}

void Table::State::rewrite(const std::function<void()>& changes, const TableFile::SaveIndex& saveIndex)
{
    if (!file || isRewriting_ || !edits_.empty())
        return changes();

    isRewriting_ = true;
    hasUnsavedChanges_ = false;
    const auto end = qScopeGuard([&] { isRewriting_ = false; });
    try {
        changes();
        if (hasUnsavedChanges_)
            file->writeWhole(image, saveIndex);
    } catch (const std::exception&) {
        if (hasUnsavedChanges_)
            reload();
        throw;
    }
}

void Table::State::reload()
{
    // A large table has no room for a second copy. Should the file not read, the table stays empty and
    // closed, so that the failed changes can never reach the disk.
    image = TableImage(image.layout().fields(), image.format(), false);
    std::unique_ptr<TableFile> reopened = std::move(file);
    image = reopened->load();
    file = std::move(reopened);
}

} // namespace orvela
