/*
 * Builds the help viewer in two stages: the matching files are read whole into chapters, then a
 * list of headings is laid out beside a text page. Choosing a row hands that chapter's HTML to the
 * page, so turning chapters reads no file again. The style sheet and the row connection have to be
 * in place before the first row is chosen, because that choice fills the page.
 */
#include "platform/forms/help_window.h"

#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/tool_window.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocumentFragment>

namespace orvela {
namespace {

constexpr auto styleSheet = "h1, h2, h3 { color: #2f6b4b; }"
                            "h2 { margin-top: 18px; }"
                            "table { border-collapse: collapse; margin-top: 6px; margin-bottom: 6px; }"
                            "td, th { border: 1px solid #c5cdc7; padding: 3px 8px; }"
                            "th { background-color: #e6efe8; text-align: left; }";

struct Chapter {
    QString heading;
    QString html;
};

std::vector<Chapter> readChapters(const QString& folder)
{
    // The lazy group ends at the first closing tag. A dot matches no line break here, so a heading
    // broken over two lines counts as not found.
    const QRegularExpression heading("<h1[^>]*>(.*?)</h1>", QRegularExpression::CaseInsensitiveOption);
    std::vector<Chapter> chapters;
    for (const QString& name : filesMatching(folder, "*.htm")) {
        const QString html = QString::fromUtf8(readFile(folder + name));
        // Going through a fragment drops inner tags and decodes entities, so "A &amp; B" is listed
        // as "A & B". Without a match the capture is empty and the file name stands in.
        const QString found = QTextDocumentFragment::fromHtml(heading.match(html).captured(1)).toPlainText();
        chapters.push_back({found.isEmpty() ? name : found, html});
    }
    return chapters;
}

void buildHelp(QDialog& window, const std::vector<Chapter>& chapters)
{
    auto* list = new QListWidget;
    list->setSpacing(2);
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const Chapter& chapter : chapters)
        list->addItem(chapter.heading);

    auto* page = new QTextBrowser;
    // A clicked link must not replace the chapter, or the page would no longer agree with the
    // list.
    page->setOpenLinks(false);
    page->document()->setDocumentMargin(14);
    // A default style sheet affects only HTML that is set after it.
    page->document()->setDefaultStyleSheet(styleSheet);
    // The lambda keeps its own copy of the chapters, so it doesn't depend on the caller's vector.
    QObject::connect(list, &QListWidget::currentRowChanged, page, [page, chapters](int row) {
        // Qt reports row -1 when no row is current.
        if (row >= 0)
            page->setHtml(chapters[static_cast<size_t>(row)].html);
    });
    QObject::connect(list, &QListWidget::activated, page, [page] { page->setFocus(); });
    // Moves the current row from -1 to 0, which fires the connection above and shows the first
    // chapter.
    list->setCurrentRow(0);

    auto* layout = new QGridLayout(&window);
    layout->addWidget(list, 0, 0);
    layout->addWidget(page, 0, 1);
    layout->addWidget(new QLabel("Šipky: kapitola    Tab: přechod mezi seznamem a textem    Esc: zavřít"), 1,
                      0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 3);
    // With a font 16 pixels high this asks for 992 x 608, cut in each direction to nine tenths of
    // the free screen.
    window.resize(
        (QSize(62, 38) * window.fontMetrics().height()).boundedTo(0.9 * window.screen()->availableSize()));
}

} // namespace

void showHelp(const QString& title, const QString& folder)
{
    const std::vector<Chapter> chapters = readChapters(folder);
    if (!chapters.empty())
        showToolWindow(title, [&](QDialog& window) { buildHelp(window, chapters); });
}

} // namespace orvela
