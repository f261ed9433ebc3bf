#pragma once

#include "editor/current_record.h"
#include "platform/forms/column.h"
#include "platform/forms/layout.h"

namespace orvela {

class Editor;
class Form;

/// How the list page shows the records under one of the sort options.
struct Listing {
    Columns columns;
    Filter filter;
    bool goesToFirstEntered = false; ///< choosing it makes the file's first record current
};

/// How the quick grid beside a detail page names the records.
enum class QuickView { Forest, Parcel };

struct DetailPage {
    QString caption;
    bool enabled = true;
    Filter filter;
    QuickView view = QuickView::Forest;
    bool startsAtFirst = false; ///< entered by its tab, it always goes to its first record

    std::function<Item(Form&)> blocks;
    std::function<void()> add;     ///< appends a record with the page's defaults
    std::function<void()> copy;    ///< appends a copy of the current record
    std::function<void()> entered; ///< optional; runs before the record is revalued
};

/// All that tells one editor from another.
struct EditorDescription {
    QString caption;
    std::function<Item(Form&, Editor&)> header; ///< of the list page
    std::vector<Listing> listings;              ///< one for each of `sortOptions`
    Columns forestView, parcelView;
    std::vector<DetailPage> pages;
    int firstAddingPage = 0;      ///< whose defaults a new record gets until some page has been entered
    Filter isAbandoned;           ///< such a record is deleted when the user returns from it to the list
    bool revaluesAtStart = false; ///< the first record, when the window opens
};

enum class Move { First, Previous, Next, Last };

/// The pages, orders and record commands of an editor. It needs no window: editor_window.h gives it one.
class Editor {
public:
    /// Starts on the list page, in the order of entry.
    Editor(CurrentRecord& current, EditorDescription description);

    CurrentRecord& current() const { return current_; }
    const EditorDescription& description() const { return description_; }

    /// The index of the detail page; none on the list page.
    std::optional<int> page() const { return page_; }
    int sortOption() const { return sortOption_; }

    /// The number of records. Those marked deleted count again once the list page has been entered.
    int recc() const { return current_.cursor().table().count() - removed_; }

    void sortBy(int option);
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
    void listRecords();
    void turnTo(int page);

    CurrentRecord& current_;
    EditorDescription description_;
    std::optional<int> page_;
    int addingPage_;
    int sortOption_;
    int removed_ = 0;
};

} // namespace orvela
