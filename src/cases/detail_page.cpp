#include "cases/detail_page.h"

#include "cases/case_lists.h"

namespace orvela {
namespace {

/// A new record belongs to the owner of the record that the user comes from, or else to the data set's.
std::string ownerOfNewRecord(const OpenCase& open)
{
    const auto& record = open.current.record;
    if (record && !record->ico.empty())
        return record->ico;
    return open.set.table.count() > 0 ? open.set.read(0).ico : std::string();
}

} // namespace

DetailPage pageOf(OpenCase& open, const RecordStarts& starts, const QString& caption,
                  Item (*blocks)(const Page&), Subject subject, bool enabled)
{
    const Table& table = open.set.table;
    return {
        .caption = caption,
        .enabled = enabled,
        .filter = subject == Subject::ForestStand ? forestRecords(table) : nonForestRecords(table),
        .view = subject == Subject::LandItem ? parcelQuickView : forestQuickView,
        .blocks =
            [&open, blocks](Form& form) {
                return blocks({form, open});
            },
        .add = [&open, fresh = starts.fresh,
                subject] { open.current.add(fresh(subject, ownerOfNewRecord(open))); },
        .copy = [&open, carriedOver = starts.carriedOver,
                 subject] { open.current.add(carriedOver(*open.current.record, subject)); },
    };
}

} // namespace orvela
