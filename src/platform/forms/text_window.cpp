/*
 * Shows text in a memo box that fills a window, either read-only or bound to a local string that
 * the user edits. The public functions differ in where the text comes from and what happens
 * afterwards; showWindow() does the rest and returns when the window closes.
 */
#include "platform/forms/text_window.h"

#include "platform/files/code_page.h"
#include "platform/files/safe_save.h"
#include "platform/forms/form.h"
#include "platform/forms/look.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/notices.h"

#include <QDir>

namespace orvela {
namespace {

class TextBox : public MemoBox {
public:
    TextBox(Form& form, Binding binding, const ViewWindow& window, Wrapping wrapping)
        : MemoBox(form, std::move(binding)), window_(window)
    {
        setFont(window.font);
        setLineWrapMode(wrapping == Wrapping::AtEdge ? WidgetWidth : NoWrap);
    }

    QSize sizeHint() const override
    {
        // A window of 30 rows and 110 columns asks for 31 lines and 114 characters.
        return {widthOfCharacters(*this, window_.columns + 4),
                (window_.rows + 1) * fontMetrics().lineSpacing()};
    }

private:
    ViewWindow window_;
};

void showWindow(const QString& title, const Binding& text, const ViewWindow& window, Wrapping wrapping)
{
    Form form(title);
    TextBox& box = form.make<TextBox>(text, window, wrapping);
    {
        // The inner block ends the busy notice once the box is filled, before the window starts to
        // run. The number of line breaks serves as the amount of work.
        const auto busy = busyWith(Work::Printing, std::get<QString>(*text.get()).count('\n'));
        box.refresh();
    }
    form.runAsWindow(box);
}

} // namespace

void showText(const QString& title, const QString& text, const ViewWindow& window, Wrapping wrapping)
{
    showWindow(title, shownText(text, 0), window, wrapping);
}

void showTextFile(const QString& title, const QString& path, const ViewWindow& window)
{
    showText(title, decoded(readFile(path)), window);
}

void editTextFile(const QString& path, const ViewWindow& window)
{
    const QString original = decoded(readFile(path));
    const QString name = QDir::toNativeSeparators(path);
    QString text = original;
    showWindow(name, bound(text, 0), window, Wrapping::None);
    // Comparing the whole strings means that a change typed and taken back raises no question.
    if (text != original && ask("Uložit změny do souboru " + name + " ?", "Potvrzení operace", Answer::Yes))
        saveFile(path, encoded(text));
}

} // namespace orvela
