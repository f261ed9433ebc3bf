#pragma once

#include "platform/tables/record_layout.h"
#include "platform/tables/table.h"

#include <string>

namespace orvela {

/// A record on its way into a table.
struct RecordDraft {
    std::string bytes;
    std::vector<std::pair<int, Value>>
        leftToTable; ///< values, by field, for `Table::set` to convert or refuse

    /// One write.
    void store(Table& table, int row) const;
};

/// Moves one member of a record struct to and from its field. Where the two have the same type, which is
/// the rule, it works on the record's bytes and makes no Value.
class MemberCodec {
public:
    MemberCodec(const Table& table, int field, FieldType memberType);

    // `bytes` are the row's own.
    void read(Row row, std::string_view bytes, std::string& text) const;
    void read(Row row, std::string_view bytes, double& number) const;
    void read(Row row, std::string_view bytes, int& number) const;
    void read(Row row, std::string_view bytes, bool& flag) const;

    // The same, telling whether the field means the value read, so that `write` would keep its bytes.
    bool readMeant(Row row, std::string_view bytes, std::string& text) const;
    bool readMeant(Row row, std::string_view bytes, double& number) const;
    bool readMeant(Row row, std::string_view bytes, int& number) const;
    bool readMeant(Row row, std::string_view bytes, bool& flag) const;

    // A field that already means the value keeps its bytes.
    void write(const std::string& text, RecordDraft& draft) const;
    void write(double number, RecordDraft& draft) const;
    void write(int number, RecordDraft& draft) const { write(static_cast<double>(number), draft); }
    void write(bool flag, RecordDraft& draft) const;

    // For a value known to differ from what the field means, which spares reading the field again.
    void replace(const std::string& text, RecordDraft& draft) const;
    void replace(double number, RecordDraft& draft) const;
    void replace(int number, RecordDraft& draft) const { replace(static_cast<double>(number), draft); }
    void replace(bool flag, RecordDraft& draft) const;

private:
    int field_;
    StoredField column_;
    CodePage page_;
    bool isDirect_;
};

} // namespace orvela
