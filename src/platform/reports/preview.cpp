/*
 * Shows painted report pages in a window whose buttons and keys turn pages, zoom and print. They
 * all act on one page view, which calls back into the form so that the page number and the zoom
 * percentage are refreshed. The form only refers to the pages, so they must outlive it. One entry
 * point blocks while its caller keeps them, the other returns at once and lets the window share
 * their ownership.
 */
#include "platform/reports/preview.h"

#include "platform/forms/form.h"
#include "platform/reports/page_view.h"
#include "platform/reports/printer_output.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace orvela {
namespace {

class PreviewForm : public Form {
public:
    explicit PreviewForm(const PaintedPages& pages)
        : Form("Náhled tisku – " + pages.report().texts().title), pages_(pages),
          view_(adopt(*new PageView(pages, [this] { refresh(); })))
    {
        resize(screen()->availableSize() * 0.94);
        onKey(QKeySequence::Print, [this] { printPages(); });
        // Whichever control has the focus, these keys turn the pages and zoom.
        const std::pair<Qt::Key, Step> keys[]{
            {Qt::Key_PageDown, [this] { view_.goTo(view_.page() + 1); }},
            {Qt::Key_PageUp, [this] { view_.goTo(view_.page() - 1); }},
            {Qt::Key_Home, [this] { view_.goTo(0); }},
            {Qt::Key_End, [this] { view_.goTo(pages_.count() - 1); }},
            {Qt::Key_Plus, [this] { view_.zoomIn(); }},
            {Qt::Key_Minus, [this] { view_.zoomOut(); }},
        };
        for (const auto& [key, step] : keys)
            onKey(key, step);
    }

    // Called once the form is built, by the function that then shows it. The tools stand above the
    // view.
    QWidget& makeContent()
    {
        QLayout& tools = across({pagingTools(), stretch, zoomTools(), stretch,
                                 tool("&Tisk…", [this] { printPages(); }), backButton("&Konec")});
        const int margin = fontMetrics().height() / 3;
        tools.setContentsMargins(margin, margin, margin, 0);
        return panel(down({tools, view_}));
    }

private:
    /// After a tool, the keys turn the pages again.
    Step onView(Step step)
    {
        // The step is moved into the closure, as the button runs it long after this call. If it
        // throws, the focus stays where it was.
        return [this, step = std::move(step)] {
            step();
            focus(view_);
        };
    }

    QPushButton& tool(const QString& caption, Step step) { return button(caption, onView(std::move(step))); }

    QLayout& pagingTools()
    {
        // The sums may fall outside the report, and goTo has to cope with that. With 5 pages and
        // index 2 shown, the first button asks for 2 - 5 = -3 and the last for 2 + 5 = 7.
        const auto turn = [this](Picture picture, const QString& name, int pages) -> QPushButton& {
            return button(picture, name, onView([this, pages] { view_.goTo(view_.page() + pages); }));
        };
        const int count = pages_.count();
        // The box counts pages from 1 and the view from 0: index 2 is shown as 3, and typing 3
        // goes to index 2.
        const Binding page{{"Strana", FieldType::Numeric, 6},
                           [this] { return view_.page() + 1.0; },
                           [this](const Value& typed) { view_.goTo(qRound(std::get<double>(typed)) - 1); }};
        return across({turn(Picture::First, "První strana", -count),
                       turn(Picture::Previous, "Předchozí strana", -1), "Strana", box(page),
                       QString("z %1").arg(count), turn(Picture::Next, "Další strana", 1),
                       turn(Picture::Last, "Poslední strana", count)});
    }

    QLayout& zoomTools()
    {
        QLabel& percent = label({});
        percent.setAlignment(Qt::AlignCenter);
        // Room for three digits keeps the buttons beside it from shifting when 95 % becomes 100 %.
        percent.setMinimumWidth(fontMetrics().horizontalAdvance(" 000 % "));
        onRefresh([this, &percent] { percent.setText(QString("%1 %").arg(view_.percent())); });
        return across({tool("Z&menšit", [this] { view_.zoomOut(); }), percent,
                       tool("Z&většit", [this] { view_.zoomIn(); }),
                       tool("&Celá strana", [this] { view_.setFit(PageView::Fit::WholePage); }),
                       tool("&Na šířku okna", [this] { view_.setFit(PageView::Fit::Width); })});
    }

    /// The preview stays, so that the user can try another printer or file. The printer's dialogs may leave
    /// no window active, and then the keys would reach none until a click.
    void printPages()
    {
        // This runs from a key or a button, and Qt does not support exceptions that leave an event
        // handler. After a failure the focus still returns to the view.
        try {
            askAndPrint(pages_);
        } catch (const Failure& failure) {
            report(failure);
        }
        activateWindow();
        focus(view_);
    }

    const PaintedPages& pages_;
    PageView& view_;
};

class OwningPreviewForm : public PreviewForm {
public:
    // The base is initialised before kept_, so *pages is read while the pointer still holds the
    // pages and only then is it moved.
    explicit OwningPreviewForm(std::shared_ptr<const PaintedPages> pages)
        : PreviewForm(*pages), kept_(std::move(pages))
    {
        // Smaller and off the centre, so that its owner shows behind it.
        const QRect desktop = screen()->availableGeometry();
        // Replaces the size set by the base: a desktop of 1920 × 1040 gives 1152 × 624.
        resize(desktop.size() * 0.6);
        move(desktop.topLeft());
    }

private:
    std::shared_ptr<const PaintedPages> kept_;
};

} // namespace

void preview(const PaintedPages& pages)
{
    PreviewForm form(pages);
    form.runAsWindow(form.makeContent());
}

void previewBeside(QWidget& owner, std::shared_ptr<const PaintedPages> pages)
{
    // On the heap, because this function returns while the window is still open.
    auto* form = new OwningPreviewForm(std::move(pages));
    form->showAsWindowOf(owner, form->makeContent());
}

} // namespace orvela
