#include "editor/editor_window.h"

#include "editor/cards.h"
#include "editor/command_bar.h"
#include "editor/editor.h"
#include "editor/page_tabs.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/notices.h"
#include "platform/forms/options.h"

#include <QLayout>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>

namespace orvela {
namespace {

/// Alt+P is also "První", which the form prefers while it can be pressed.
QStringList captionsOf(const std::vector<Listing>& listings)
{
    QStringList captions;
    for (const Listing& listing : listings)
        captions << listing.caption;
    return captions;
}

/// Tab 0 is the list page; the detail pages follow.
class EditorWindow {
public:
    explicit EditorWindow(Editor& editor);
    void run();

private:
    QWidget& listPage();
    Columns listColumns() const;
    QWidget& quickGrid();
    QWidget& detailPage(const DetailPage& page);
    void bindKeys();
    void fitToScreen();

    int tab() const { return editor_.page().value_or(-1) + 1; }
    std::unique_ptr<BusyNotice> busyWhileSorting() const;
    void enterTab(int tab);
    void turnPage(int step);
    void followPage();
    void showView(int view);
    void switchView();
    void focusGrid();
    void focusPage();

    Editor& editor_;
    const EditorDescription& description_;
    Form form_;
    int listing_;
    int view_ = 0;
    PageTabs* tabs_;
    QStackedWidget* pages_;
    QWidget* beside_ = nullptr;
    Grid* list_ = nullptr;
    Grid* quick_ = nullptr;
    QWidget* commands_ = nullptr;
};

EditorWindow::EditorWindow(Editor& editor)
    : editor_(editor), description_(editor.description()), form_(description_.caption),
      listing_(editor.listing()), tabs_(new PageTabs(form_, [this](int tab) { enterTab(tab); })),
      pages_(new QStackedWidget(&form_))
{
    // Made in the order of Tab: from a grid into the page, and from the page's last box to the commands.
    tabs_->addTab(description_.listCaption);
    pages_->addWidget(&listPage());
    beside_ = &quickGrid();
    for (const DetailPage& page : description_.pages) {
        tabs_->setTabEnabled(tabs_->addTab(page.caption), page.enabled);
        pages_->addWidget(&detailPage(page));
    }
    commands_ = &commandBar(form_, editor_, description_.commands,
                            {.afterMove = [this] { focusGrid(); }, .afterAdding = [this] { focusPage(); }});

    form_.add(*tabs_);
    form_.add(weighted(across({*pages_, *beside_}), {1, 0}));
    form_.add(*commands_);
    bindKeys();
}

QWidget& EditorWindow::listPage()
{
    CurrentRecord& current = editor_.current();
    list_ = &form_.make<Grid>(current.cursor(), listColumns());
    list_->setObjectName("seznam");
    list_->onMoved([&current] { current.follow(); });
    if (description_.marksDeletion) {
        list_->onClicked([this] {
            if (list_->column() == 0)
                editor_.remove();
        });
    }
    list_->onBlankClicked([&current] {
        current.cursor().first();
        current.follow();
    });
    list_->onActivated([this] {
        const auto busy = busyWhileSorting();
        editor_.openRecord();
        followPage();
    });

    Options& orders = form_.make<Options>(captionsOf(description_.listings), listing_);
    orders.returnsFocusTo(*list_).onChosen([this] {
        const auto busy = busyWhileSorting();
        editor_.listBy(listing_);
        list_->setColumns(listColumns());
    });
    for (int listing = 0; listing < std::ssize(description_.listings); ++listing)
        orders.option(listing).setEnabled(description_.listings[listing].enabled);

    QLayout& body =
        weighted(across({card("Volba třídících kritérií:", down({orders, stretch})), *list_}), {0, 1});
    return panel(weighted(down({description_.header(form_, editor_), body}), {0, 1}));
}

/// With a deletion mark, a column of its own comes first.
Columns EditorWindow::listColumns() const
{
    Columns columns = description_.listings[listing_].columns;
    if (description_.marksDeletion) {
        const auto mark = [](Row row) { return Value(row.isDeleted() ? QString("×") : QString()); };
        columns.insert(columns.begin(),
                       Column{.heading = " ", .value = mark, .width = 1, .keepsWidth = true});
    }
    return columns;
}

QWidget& EditorWindow::quickGrid()
{
    CurrentRecord& current = editor_.current();
    QPushButton& toggle = form_.button(description_.switchesViews, [this] {
        switchView();
        focusGrid();
    });
    toggle.setVisible(description_.quickViews.size() == 2);
    quick_ = &form_.make<Grid>(current.cursor(), description_.quickViews.front());
    quick_->setObjectName("quick");
    quick_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    quick_->sized(12, 34)
        .onMenu([this] {
            if (!description_.menuHidesQuickGrid)
                return switchView();
            beside_->hide();
            focusPage();
        })
        .onActivated([this] { focusPage(); });
    quick_->onMoved([&current] {
        current.follow();
        current.show();
    });
    return panel(down({toggle, *quick_}));
}

QWidget& EditorWindow::detailPage(const DetailPage& page)
{
    return page.enabled ? panel(page.blocks(form_)) : *new QWidget;
}

void EditorWindow::bindKeys()
{
    form_.onKey(Qt::CTRL | Qt::Key_Tab, [this] { turnPage(1); });
    form_.onKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, [this] { turnPage(-1); });
    form_.onKey(Qt::Key_F10, [this] { form_.focusFirstIn(*commands_); });
    form_.onEscapeStaying([this] { editor_.current().load(); }); // "Konec" is the only way out
}

/// The type grows with the screen, so that the page fills it, and shrinks where the page would not fit: with
/// the user's own font too, as far as it must, since a window wider than the screen hides its commands.
void EditorWindow::fitToScreen()
{
    constexpr double leastScale = 0.8;
    constexpr double greatestScale = 1.5;
    constexpr int leastPixels = 7;

    const QSize room =
        form_.screen()->availableSize() - QSize(0, 2 * form_.fontMetrics().height()); // title bar
    // Measured as the detail pages show it, beside the quick grid; the list page hides the grid again.
    beside_->show();
    const auto setPixels = [this](int pixels) {
        QFont font = form_.font();
        font.setPixelSize(pixels);
        form_.setFont(font);
        // Hidden pages keep the sizes of the old type until they are shown, which would widen the window
        // then.
        for (QLayout* layout : form_.findChildren<QLayout*>())
            layout->invalidate();
    };
    const QSizeF needed = form_.sizeHint();
    const double scale = std::min(room.width() / needed.width(), room.height() / needed.height());
    int pixels =
        static_cast<int>(form_.fontInfo().pixelSize() * std::clamp(scale, leastScale, greatestScale));
    setPixels(pixels);
    // Not every width grows with the type (margins, pictures, the chart), so the first guess may still be
    // wide.
    const auto fits = [this, room] {
        const QSize least = form_.minimumSizeHint();
        return least.width() <= room.width() && least.height() <= room.height();
    };
    while (pixels > leastPixels && !fits())
        setPixels(--pixels);
    form_.resize(room);
    form_.setWindowFlag(Qt::WindowMaximizeButtonHint);
    form_.setWindowState(Qt::WindowMaximized);
}

void EditorWindow::run()
{
    if (description_.revaluesAtStart)
        form_.guarded([this] { editor_.current().revalue(); });
    fitToScreen();
    followPage();
    form_.run();
}

std::unique_ptr<BusyNotice> EditorWindow::busyWhileSorting() const
{
    return busyWith(Work::Sorting, editor_.current().cursor().table().count());
}

void EditorWindow::enterTab(int tab)
{
    const auto busy = busyWhileSorting();
    // The page is turned even when its record can't be valued.
    form_.guarded([&] { tab == 0 ? editor_.enterList() : editor_.enterPage(tab - 1); });
    if (editor_.listing() != listing_) { // a page may send the user back to another listing
        listing_ = editor_.listing();
        list_->setColumns(listColumns());
    }
    followPage();
}

void EditorWindow::turnPage(int step)
{
    int next = tab();
    do
        next = (next + step + tabs_->count()) % tabs_->count();
    while (!tabs_->isTabEnabled(next));
    enterTab(next);
}

void EditorWindow::followPage()
{
    const auto page = editor_.page();
    tabs_->setCurrentIndex(tab());
    pages_->setCurrentIndex(tab());
    beside_->setVisible(page.has_value());
    if (page)
        showView(description_.pages[*page].view);
    focusPage();
}

void EditorWindow::showView(int view)
{
    view_ = view;
    quick_->setColumns(description_.quickViews[view]);
}

void EditorWindow::switchView()
{
    showView((view_ + 1) % std::ssize(description_.quickViews));
}

void EditorWindow::focusGrid()
{
    form_.focus(editor_.page() ? *quick_ : *list_);
}

/// On a page without a record, that is the first command that can be used.
void EditorWindow::focusPage()
{
    form_.refresh(); // which boxes can be entered depends on the record
    if (!form_.focusFirstIn(*pages_->currentWidget()))
        form_.focusFirstIn(*commands_);
}

} // namespace

void runEditor(Editor& editor)
{
    EditorWindow(editor).run();
}

} // namespace orvela
