#pragma once

#include "platform/tables/table.h"
#include "platform/tables/table_file.h"

namespace orvela {

/// What a Table consists of, and how its changes are grouped into writes. Only for the files of Table.
struct Table::State {
    explicit State(TableImage image, std::unique_ptr<TableFile> file = {})
        : image(std::move(image)), file(std::move(file))
    {}

    // Every change of the image goes through these.
    void change(int row, std::string_view record);
    void append(std::string_view record);
    void editRecord(const std::function<void()>& changes);
    void rewrite(const std::function<void()>& changes, const TableFile::SaveIndex& saveIndex);
    void pack(); ///< within a rewrite

    TableImage image;
    std::unique_ptr<TableFile> file; ///< only while the table is open
    Tags tags;

private:
    struct OldRecord {
        int row;
        std::string bytes;
    };

    /// What takes a running `editRecord` back.
    struct Undo {
        int count;
        std::vector<OldRecord> records;
    };

    void remember(int row);
    void writeEdit(const Undo& undo);
    void takeBack(const Undo& undo);
    void reload();

    std::vector<Undo> edits_; ///< the running edits, outermost first
    bool isRewriting_ = false;
    bool hasUnsavedChanges_ = false; ///< of the running rewrite
};

} // namespace orvela
