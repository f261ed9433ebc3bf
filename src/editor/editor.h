#pragma once

#include "editor/current_record.h"
#include "platform/forms/column.h"
#include "platform/forms/layout.h"

namespace orvela {

class Editor;
class Form;

/// One way of listing the records: an option of the list page, and what the list then shows.
struct Listing {
    QString caption; ///< of the option; & stands before the access key
    QString order;   ///< the tag; empty is the order of entry
    Columns columns;
    Filter filter;                   ///< none lists every record
    bool goesToFirstEntered = false; ///< choosing it makes the file's first record current
    bool goesToFirst = false;        ///< choosing it makes the first record of its order current
    bool enabled = true;             ///< a greyed option can't be chosen
    bool returnsToLast = false;      ///< entering the list page makes the last record current
};

struct DetailPage {
    QString caption;
    bool enabled = true;
    Filter filter;
    int view = 0;                       ///< of the editor's quick views
    bool startsAtFirst = false;         ///< entered by its tab, it always goes to its first record
    std::optional<int> listingOnReturn; ///< the listing that the list page shows when the user comes back

    std::function<Item(Form&)> blocks;
    std::function<void()> add;     ///< appends a record with the page's defaults
    std::function<void()> copy;    ///< appends a copy of the current record
    std::function<void()> entered; ///< optional; runs before the record is revalued
};

/// The record commands beside the moves, "Přidat", "Přenést", "Zrušit" and "Konec".
struct RecordCommands {
    bool revalues = true;    ///< "Přepočti", which values the current record again
    Filter isComplete;       ///< with it, signs show whether the current record is complete, or deleted
    bool workOnList = true;  ///< the moves, "Přidat", "Přenést" and "Přepočti" on the list page too
    bool signsOnList = true; ///< the list page shows the signs as the detail page left them; else none
};

/// All that tells one editor from another.
struct EditorDescription {
    QString caption;
    QString listCaption;                        ///< of the list page's tab
    std::function<Item(Form&, Editor&)> header; ///< of the list page
    std::vector<Listing> listings;
    int firstListing = 0; ///< chosen when the editor opens

    /// How the quick grid beside a detail page can show the records. With two, a button switches between
    /// them.
    std::vector<Columns> quickViews;
    QString switchesViews;           ///< the caption of that button
    bool menuHidesQuickGrid = false; ///< the menu key in the quick grid hides it until a page is entered

    std::vector<DetailPage> pages;
    RecordCommands commands;
    int firstAddingPage = 0;           ///< whose defaults a new record gets until some page has been entered
    Filter isAbandoned;                ///< such a record is deleted when the user returns from it to the list
    bool returnsToFirst = false;       ///< returning to the list makes its first record current
    bool returnKeepsFilter = true;     ///< returning to the list filters it as its listing does
    bool revaluesAtStart = false;      ///< the first record, when the window opens
    bool revaluesOnOpening = false;    ///< the record that the list opens on a page
    bool marksDeletion = false;        ///< the list has a first column whose click marks the record deleted
    std::function<void()> listEntered; ///< optional; runs when the user has come to the list page
};

enum class Move { First, Previous, Next, Last };

/// The pages, orders and record commands of an editor. It needs no window: editor_window.h gives it one.
class Editor {
public:
    /// Starts on the list page, with the first listing.
    Editor(CurrentRecord& current, EditorDescription description);

    CurrentRecord& current() const { return current_; }
    const EditorDescription& description() const { return description_; }

    /// The index of the detail page; none on the list page.
    std::optional<int> page() const { return page_; }
    int listing() const { return listing_; }

    /// The number of records. Where the current record counts those marked deleted, they always count here
    /// too; otherwise they count again once the list page has been entered.
    int recc() const { return current_.cursor().table().count() - (current_.countsDeleted() ? 0 : removed_); }

    void listBy(int listing);
    void enterList();
    void enterPage(int page);

    /// Shows the current record on the page that admits it, if there is such a page.
    void openRecord();

    /// From the last record, "next" goes to the place where no record is current.
    void move(Move move);
    void add();
    void copy();
    void remove();

private:
    void listRecords(bool filtered = true);
    void turnTo(int page);

    CurrentRecord& current_;
    EditorDescription description_;
    std::optional<int> page_;
    int addingPage_;
    int listing_;
    int removed_ = 0;
};

} // namespace orvela
