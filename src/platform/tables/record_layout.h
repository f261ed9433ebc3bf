#pragma once

#include "platform/files/code_page.h"
#include "platform/tables/structure.h"

#include <QHash>

#include <optional>
#include <string_view>

namespace orvela {

/// A field with its place in the bytes of a record.
struct StoredField {
    Field field;
    int offset = 0;
    int size = 0;
    bool isBinary = false; ///< four bytes in place of digits, as version 0x30 stores integers and memo blocks

    std::string_view in(std::string_view record) const { return {record.data() + offset, std::size_t(size)}; }
    bool operator==(const StoredField&) const = default;
};

/// How the bytes of a record are divided. Its first byte is the deletion mark.
class RecordLayout {
public:
    static constexpr char keptMark = ' ';
    static constexpr char deletedMark = '*';

    /// Logical, date and memo fields get their fixed widths. An impossible field throws a Failure.
    explicit RecordLayout(const Fields& fields = {}, CodePage page = CodePage::Windows1250);

    /// Adds a column at the end; false when no table can have such a field.
    bool add(Field field, bool isBinary = false);

    /// Adds bytes that belong to no field of ours.
    void skip(int size) { recordSize_ += size; }

    const Fields& fields() const { return fields_; }
    const std::vector<StoredField>& columns() const { return columns_; }
    int recordSize() const { return recordSize_; }
    CodePage codePage() const { return codePage_; }
    bool hasMemos() const;
    std::optional<int> find(const QString& name) const;

    bool operator==(const RecordLayout&) const = default;

private:
    Fields fields_;
    std::vector<StoredField> columns_;
    QHash<QString, int> indexByName_;
    int recordSize_ = 1;
    CodePage codePage_;
};

} // namespace orvela
