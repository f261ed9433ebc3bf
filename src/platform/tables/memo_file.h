#pragma once

#include "platform/tables/structure.h"

#include <QByteArray>

#include <optional>

namespace orvela {

/// The texts of a table's memo fields: the content of its .fpt or .dbt file. Records refer to blocks.
///
/// Texts are only ever added. A newer memo file therefore also serves the older table, and saving it before
/// the table keeps the pair sound wherever the program is killed.
class MemoFile {
public:
    /// Without texts.
    explicit MemoFile(TableFormat format);

    /// Nothing when the bytes are no memo file.
    static std::optional<MemoFile> parse(QByteArray bytes, TableFormat format);

    /// Block 0 is the empty text. Nothing when no whole text begins at the block.
    std::optional<QByteArrayView> text(qint64 block) const;

    /// Returns the block of the text.
    qint64 add(QByteArrayView text);

    const QByteArray& bytes() const { return bytes_; }

private:
    void finishBlock();

    TableFormat format_;
    int blockSize_;
    QByteArray bytes_;
};

/// The table's path with the extension of its memo file.
QString memoPathOf(const QString& tablePath, TableFormat format);

} // namespace orvela
