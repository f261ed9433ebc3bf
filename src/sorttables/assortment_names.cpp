/*
 * Shows the user's assortment names for editing beside the implicit ones, opens their two
 * descriptions on request and finally exports the table as fixed-width text. Both grids and both
 * description commands share one cursor, so they stay on the same record. The result of the form
 * isn't examined, so the export follows however the window was closed.
 */
#include "sorttables/assortment_names.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/tables/fixed_width.h"
#include "sorttables/memo_editor.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {
namespace {

void describe(Cursor& cursor, const MemoEditor& editor, const QString& field)
{
    // An empty table has no current record, and then no editor opens.
    if (const auto row = cursor.current())
        editMemo({editor.caption, editor.heading, {}, row->text("sortim")}, cursor.table(), row->index(),
                 field);
}

void uzmodelt(Cursor& cursor)
{
    describe(cursor,
             {"Popis obsahu uživatelskéspecifikace sortimentu (prohlížení a editace)",
              "Popis a charakteristika technické specifikace sortimentu "},
             "txt");
}

void uzsort(Cursor& cursor)
{
    describe(cursor, {"Popis charakteristiky a podmínek sortimentu", "Popis a charakteristika sortimentu"},
             "kec");
}

void restoreImplicitNames(Table& table)
{
    // Overwrites the name in every row, including those the user has changed, and does it without
    // asking. The rows go in one rewrite.
    table.rewrite([&] {
        for (int row = 0; row < table.count(); ++row)
            table.set(row, "sortim", table[row].value("impl"));
    });
}

} // namespace

void editAssortmentNames(Workspace& workspace)
{
    const QString path = workspace.pthsr + "sortim.dbf";
    Table table = Table::open(path);
    Cursor cursor(table);

    Form form("Uživatelské sortimenty pro podílovou sortimentaci");
    auto& names =
        form.make<Grid>(cursor, Columns{{.field = "sortim", .heading = "Sortiment", .editable = true}})
            .sized(11, 14);
    names.onMenu([&] { uzmodelt(cursor); });
    names.setStatusTip("Pravým tlačítkem myši \"tecnická specifikace sortimentu\"");
    names.setToolTip(names.statusTip());
    auto& implicit = form.make<Grid>(cursor, Columns{{"impl", "Sortiment"}}).sized(11, 14);
    // Keeps the keyboard in the editable grid; this one is only for comparison.
    implicit.setFocusPolicy(Qt::NoFocus);

    QPushButton& back =
        form.button(Picture::ArrowLeft, "Implicitní názvy", [&] { restoreImplicitNames(table); });
    QPushButton& info = form.button("&INFO", [&] { uzsort(cursor); });
    form.onEscape([&] { form.finish(); });

    form.add(heading("Zadání uživatelských sortimentů"));
    form.add(across({down({"Uživatelská sortimentace:", names}), down({stretch, back, stretch}),
                     down({"Implicitní definice názvů:", implicit})}));
    form.addButtons({info, form.button("&Ukončení editace sortimentů", [&] { form.finish(); })});
    form.run();

    // Memo texts vary in length and don't suit columns of fixed width, so only the other fields
    // are exported.
    QStringList fields;
    for (const Field& field : table.fields()) {
        if (field.type != FieldType::Memo)
            fields << field.name;
    }
    Rows rows;
    for (int row = 0; row < table.count(); ++row)
        rows.push_back(row);
    table.close(); // first, so that a failure leaves the export as it was
    saveFixedWidth(table, rows, fields, workspace.pthsr + "sortim.txt");
}

} // namespace orvela
