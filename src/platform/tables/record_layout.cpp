/*
 * Lays out a record as columns placed end to end after the one-byte deletion mark. Each accepted
 * field starts at the present record size and then enlarges it, so the order of the calls that add
 * or skip bytes fixes the offsets. The constructor takes the same path and turns a refusal into a
 * Failure.
 */
#include "platform/tables/record_layout.h"

#include "platform/files/failure.h"

#include <algorithm>

namespace orvela {
namespace {

int widthOf(const Field& field)
{
    switch (field.type) {
    case FieldType::Logical:
        return 1;
    case FieldType::Date:
        return 8;
    case FieldType::Memo:
        return 10;
    default:
        return field.width;
    }
}

// Decimals must stay below both the width and the cap: width 5 allows up to 4, width 20 only 18.
bool isPossible(const Field& field)
{
    constexpr int mostDecimals = 18;
    return !field.name.isEmpty() && field.name.size() <= 10 && field.width >= 1 && field.width <= 255 &&
           field.decimals >= 0 && field.decimals < field.width && field.decimals <= mostDecimals;
}

} // namespace

RecordLayout::RecordLayout(const Fields& fields, CodePage page) : codePage_(page)
{
    for (const Field& field : fields) {
        if (!add(field))
            throw Failure("Pole \"" + field.name + "\" má nepřípustné jméno nebo šířku.");
    }
}

bool RecordLayout::add(Field field, bool isBinary)
{
    field.name = field.name.toLower();
    field.width = widthOf(field);
    if (field.type != FieldType::Numeric)
        field.decimals = 0;
    // A binary column takes four bytes while its field keeps the declared width. The checks come
    // before the first change, so a refused field leaves the layout as it was.
    const int size = isBinary ? 4 : field.width;
    if (!isPossible(field) || find(field.name) || recordSize_ + size > 0xFFFF)
        return false;

    // Must precede the push: the size before it is the index the field is about to get.
    indexByName_.insert(field.name, static_cast<int>(fields_.size()));
    columns_.push_back({field, recordSize_, size, isBinary});
    fields_.push_back(std::move(field));
    recordSize_ += size;
    return true;
}

bool RecordLayout::hasMemos() const
{
    return std::ranges::count(fields_, FieldType::Memo, &Field::type) > 0;
}

std::optional<int> RecordLayout::find(const QString& name) const
{
    auto found = indexByName_.find(name);
    if (found == indexByName_.end())
        found = indexByName_.find(name.toLower());
    return found == indexByName_.end() ? std::nullopt : std::optional(*found);
}

} // namespace orvela
