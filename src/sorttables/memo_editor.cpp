/*
 * Builds dialogs around one memo field of one table row, for reading or for writing. Both kinds
 * take their text through the same binding; the editor adds a setter to it, which is what makes
 * the text writable. The form runs until it is finished, and after that the editor can copy the
 * text into the other rows.
 */
#include "sorttables/memo_editor.h"

#include "platform/forms/form.h"
#include "platform/forms/memo_box.h"
#include "platform/tables/table.h"

#include <QLabel>

namespace orvela {
namespace {

// The binding holds a reference to `table`, so the table must outlive the form that shows it. A
// row outside the table, such as row 0 of an empty one, gives no value.
Binding memoOf(const Table& table, int row, const QString& field)
{
    const int index = table.fieldIndex(field);
    return {table.fields()[index], [&table, row, index]() -> std::optional<Value> {
                if (row < 0 || row >= table.count())
                    return std::nullopt;
                return table[row].value(index);
            }};
}

void colour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

} // namespace

// Measured in the widget's own font, 80 letters wide and 18 lines high, so the room grows with the
// font size.
void giveRoom(QWidget& text)
{
    text.setMinimumSize(text.fontMetrics().horizontalAdvance(QString(80, 'x')),
                        18 * text.fontMetrics().lineSpacing());
}

void editMemo(const MemoEditor& editor, Table& table, int row, const QString& field)
{
    Binding binding = memoOf(table, row, field);
    const int index = table.fieldIndex(field);
    binding.set = [&table, row, index](const Value& value) { table.set(row, index, value); };

    Form form(editor.caption);
    if (!editor.name.isEmpty())
        form.add(across({form.box(shownText(editor.name, 10)).readOnly().named("sortim"), stretch}));
    form.add(heading(editor.heading));
    auto& text = form.make<MemoBox>(std::move(binding));
    colour(text, editor.colour);
    giveRoom(text);
    form.add(text);
    QPushButton& end = form.okButton("Ukončení editace");
    form.addButtons({end});
    form.onEscape([&] { form.finish(); });
    form.run();

    // Runs after the form has closed and reads the text back from the table, so it takes what was
    // stored there. With row 0 edited in a table of 5 rows, rows 0 to 4 all end with the text of
    // row 0, rows marked deleted included. The range test keeps an empty table from being read.
    if (editor.everyRow && row >= 0 && row < table.count()) {
        const Value written = table[row].value(index);
        table.rewrite([&] {
            for (int each = 0; each < table.count(); ++each)
                table.set(each, index, written);
        });
    }
}

void showMemo(const QString& caption, const QString& heading, const Table& table, int row,
              const QString& field)
{
    Form form(caption);
    form.add(orvela::heading(heading));
    auto& text = form.make<MemoBox>(memoOf(table, row, field));
    giveRoom(text);
    form.add(text);
    form.addButtons({form.okButton("Ukončení")});
    form.onEscape([&] { form.finish(); });
    form.run();
}

} // namespace orvela
