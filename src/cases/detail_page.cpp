/*
 * Puts together the description of a detail page: its filter, its quick view, and the actions that
 * build its blocks and add or copy a record. The actions run later and refer to the opened case,
 * which must outlive the page, while the functions that start a record are copied in.
 */
#include "cases/detail_page.h"

#include "cases/case_lists.h"

namespace orvela {
namespace {

/// A new record belongs to the owner of the record that the user comes from, or else to the data set's.
std::string ownerOfNewRecord(const OpenCase& opened)
{
    const auto& record = opened.current.record;
    if (record && !record->ico.empty())
        return record->ico;
    // Without an owner on the current record, the first record of the set decides; an empty set
    // gives an empty owner.
    return opened.set.table.count() > 0 ? opened.set.read(0).ico : std::string();
}

} // namespace

DetailPage pageOf(OpenCase& opened, const RecordStarts& starts, const QString& caption,
                  Item (*blocks)(const Page&), Subject subject, bool enabled)
{
    const Table& table = opened.set.table;
    // Filter and view are chosen separately: a subject that is neither ForestStand nor LandItem
    // gets the non-forest records in the forest view.
    return {
        .caption = caption,
        .enabled = enabled,
        .filter = subject == Subject::ForestStand ? forestRecords(table) : nonForestRecords(table),
        .view = subject == Subject::LandItem ? parcelQuickView : forestQuickView,
        .blocks =
            [&opened, blocks](Form& form) {
                return blocks({form, opened});
            },
        .add = [&opened, fresh = starts.fresh,
                subject] { opened.current.add(fresh(subject, ownerOfNewRecord(opened))); },
        .copy = [&opened, carriedOver = starts.carriedOver,
                 subject] { opened.current.add(carriedOver(*opened.current.record, subject)); },
    };
}

} // namespace orvela
