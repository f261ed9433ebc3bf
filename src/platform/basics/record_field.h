#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orvela {

/// Ties a member of a record struct to its table field. The member's type gives the field's type:
/// a string (UTF-8, without trailing blanks) is a character field, a number numeric, a bool logical.
///
/// A record struct lists its fields, in file order, in `static std::span<const RecordField<R>> fields()`.
/// Templates, reading and writing, and bound boxes all follow from that list.
template <class R>
struct RecordField {
    /// A reserved field has no member: it is one blank character that keeps later fields at their position.
    using Member = std::variant<std::monostate, std::string R::*, double R::*, int R::*, bool R::*>;

    std::string_view name;
    Member member;
    int width = 1; ///< characters in the file, sign and decimal point included
    int decimals = 0;
};

/// The field that a member is stored in.
template <class R, class T>
const RecordField<R>& fieldOf(T R::*member)
{
    return *std::ranges::find(R::fields(), typename RecordField<R>::Member(member), &RecordField<R>::member);
}

} // namespace orvela
