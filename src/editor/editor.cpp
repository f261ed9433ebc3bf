/*
 * Carries out the user's steps between the list page and the detail pages on one shared
 * CurrentRecord. Each change of page or listing ends in listRecords, where page_ picks the filter
 * and listing_ the order, so both must be set before it runs. Where a method then moves the cursor
 * itself, follow() has to come next, or the current record would lag behind it.
 */
#include "editor/editor.h"

namespace orvela {

// addingPage_ and listing_ read the member, because the parameter has been moved from by then;
// description_ must stay declared before them.
Editor::Editor(CurrentRecord& current, EditorDescription description)
    : current_(current), description_(std::move(description)), addingPage_(description_.firstAddingPage),
      listing_(description_.firstListing)
{}

void Editor::listRecords(bool filtered)
{
    const Listing& listing = description_.listings[listing_];
    current_.list(listing.order, page_      ? description_.pages[*page_].filter
                                 : filtered ? listing.filter
                                            : Filter());
}

void Editor::listBy(int listing)
{
    listing_ = listing;
    listRecords();
    if (description_.listings[listing].goesToFirstEntered) {
        current_.cursor().goToRow(0);
        current_.follow();
    } else if (description_.listings[listing].goesToFirst) {
        current_.cursor().first();
        current_.follow();
    }
}

void Editor::enterList()
{
    Cursor& cursor = current_.cursor();
    // isEditable() comes first because it ensures that there is a current row to dereference.
    if (current_.isEditable() && description_.isAbandoned(*cursor.current()))
        current_.remove();
    // Read before page_ is reset, since the choices below depend on whether the user comes from a
    // page.
    const bool returns = page_.has_value();
    if (returns && description_.pages[*page_].listingOnReturn)
        listing_ = *description_.pages[*page_].listingOnReturn;
    page_.reset();
    removed_ = 0;
    current_.follow(); // from a deleted record to its neighbour
    listRecords(!returns || description_.returnKeepsFilter);
    if (description_.listings[listing_].returnsToLast) {
        cursor.last();
        current_.follow();
    } else if (returns && description_.returnsToFirst) {
        cursor.first();
        current_.follow();
    }
    if (description_.listEntered)
        description_.listEntered();
}

void Editor::turnTo(int page)
{
    page_ = addingPage_ = page;
    listRecords();
}

void Editor::enterPage(int page)
{
    const DetailPage& entered = description_.pages[page];
    // Read before turnTo overwrites page_. From page 0 to page 1 the first record is taken; from
    // the list, or on the same page again, the place is kept unless the page starts at its first.
    const bool fromAnotherPage = page_ && page_ != page;
    turnTo(page);
    if (entered.startsAtFirst || fromAnotherPage) {
        current_.cursor().first();
        current_.follow();
    }
    if (entered.entered && current_.isEditable())
        entered.entered();
    current_.revalue();
}

void Editor::openRecord()
{
    if (!current_.isEditable())
        return;
    // Where two pages admit a record, the later one shows more of it.
    for (int page = static_cast<int>(description_.pages.size()) - 1; page >= 0; --page) {
        if (description_.pages[page].enabled &&
            description_.pages[page].filter(*current_.cursor().current())) {
            turnTo(page);
            if (description_.revaluesOnOpening)
                current_.revalue();
            return;
        }
    }
}

void Editor::move(Move move)
{
    Cursor& cursor = current_.cursor();
    switch (move) {
    case Move::First:
        cursor.first();
        break;
    case Move::Previous:
        cursor.previous();
        break;
    case Move::Next:
        // With 5 records, position 3 goes on to 4, and position 4 goes past the end.
        cursor.position() + 1 < cursor.count() ? cursor.next() : cursor.goPastEnd();
        break;
    case Move::Last:
        cursor.last();
        break;
    }
    current_.follow();
    current_.revalue();
}

void Editor::add()
{
    // enterList leaves addingPage_ alone, so adding from the list uses the page last turned to.
    description_.pages[addingPage_].add();
}

void Editor::copy()
{
    if (current_.isEditable())
        description_.pages[addingPage_].copy();
}

void Editor::remove()
{
    // A record already marked deleted is passed over, so recc() never subtracts it twice.
    if (current_.isEditable()) {
        current_.remove();
        ++removed_;
    }
}

} // namespace orvela
