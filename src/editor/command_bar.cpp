/*
 * Builds the bar of record commands. A record button runs a step on the editor or its current
 * record and then a focus function, while conditions given to the form decide when it is enabled
 * and when a sign is visible. The conditions run after this code has returned, so they copy the
 * options and local helpers and hold references only to the editor and its record.
 */
#include "editor/command_bar.h"

#include "editor/editor.h"
#include "platform/forms/form.h"

#include <QLabel>

#include <memory>

namespace orvela {
namespace {

QWidget& sign(Form& form, Picture picture, const QString& text, std::function<bool()> shown)
{
    QLabel& icon = label({});
    icon.setPixmap(iconOf(picture).pixmap(24));
    QWidget& both = panel(across({icon, text}));
    // Given a parent first: a widget without one would appear as a window of its own when made
    // visible.
    both.setParent(&form);
    form.visibleWhen(both, std::move(shown));
    return both;
}

QLayout& completeness(Form& form, Editor& editor, const RecordCommands& commands)
{
    // The signs stay hidden until a detail page has shown a record; the list page then leaves them as they
    // were, or hides them.
    const Filter& isComplete = commands.isComplete;
    // The copies of this lambda share one flag through the shared_ptr, so a detail page seen by
    // one sign counts for all three.
    const auto shown = [&editor, onList = commands.signsOnList, wasOnPage = std::make_shared<bool>(false)] {
        *wasOnPage = *wasOnPage || editor.page();
        return *wasOnPage && (onList || editor.page());
    };
    CurrentRecord& current = editor.current();
    const auto is = [&current, isComplete, shown](bool complete) {
        return [&current, isComplete, complete, shown] {
            // isEditable has to come before the dereference, as it is false without a record.
            return shown() && current.isEditable() && isComplete(*current.cursor().current()) == complete;
        };
    };
    const auto isRemoved = [&current, shown] {
        // A record that exists but can't be edited is a deleted one.
        return shown() && current.cursor().current() && !current.isEditable();
    };
    return across({sign(form, Picture::Done, "Úplná věta", is(true)),
                   sign(form, Picture::Incomplete, "Neúplná věta", is(false)),
                   sign(form, Picture::Incomplete, "Zrušená věta", isRemoved)});
}

} // namespace

QWidget& commandBar(Form& form, Editor& editor, const RecordCommands& commands, const CommandFocus& focus)
{
    CurrentRecord& current = editor.current();
    const auto command = [&](const QString& caption, Form::Step step, Form::Step then) -> QPushButton& {
        return form.button(caption, [step, then] {
            step();
            then();
        });
    };
    // An editor may leave only "Zrušit" and "Konec" to the list page.
    const auto usable = [&editor, onList = commands.workOnList] { return onList || editor.page(); };
    const auto move = [&](const QString& caption, Picture picture, Move where) -> QPushButton& {
        QPushButton& button = command(caption, std::bind(&Editor::move, &editor, where), focus.afterMove);
        button.setIcon(iconOf(picture));
        // Moving asks for a listed record but not for an editable one.
        form.enabledWhen(button, [&current, usable] { return usable() && current.cursor().count() > 0; });
        return button;
    };
    const auto onRecord = [&](QPushButton& button) -> QPushButton& {
        form.enabledWhen(button, [&current, usable] { return usable() && current.isEditable(); });
        return button;
    };
    // Needs no current record, so a first one can be added to an empty table.
    QPushButton& add = command("Přida&t ", std::bind(&Editor::add, &editor), focus.afterAdding);
    form.enabledWhen(add, usable);
    QPushButton& remove = command("Z&rušit ", std::bind(&Editor::remove, &editor), focus.afterMove);
    form.enabledWhen(remove, [&current] { return current.isEditable(); });

    Items items{
        heading("VOLBY (Alt+_ )"),
        move("&První ", Picture::First, Move::First),
        move("Př&edchozí ", Picture::Previous, Move::Previous),
        move("&Další ", Picture::Next, Move::Next),
        move("Po&slední ", Picture::Last, Move::Last),
        "  ",
        add,
        onRecord(command("Pře&nést", std::bind(&Editor::copy, &editor), focus.afterAdding)),
        remove,
    };
    if (commands.revalues)
        items.push_back(onRecord(
            command("Přepočt&i  ", std::bind(&CurrentRecord::recompute, &current), focus.afterMove)));
    items.push_back(stretch);
    // The signs call isComplete, so they are made only where it is set.
    if (commands.isComplete)
        items.insert(items.end(), {completeness(form, editor, commands), "  "});
    items.push_back(form.button("&Konec ", [&form] { form.finish(); }));
    return panel(across(items));
}

} // namespace orvela
