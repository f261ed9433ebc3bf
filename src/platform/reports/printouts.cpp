/*
 * Turns table rows into a report, paints its pages and passes them to the preview or the printer.
 * The report and the pages refer to what they are made from, so each function keeps the whole
 * chain alive as long as the pages are in use: on its stack while it waits, or in a shared copy
 * when it returns at once.
 */
#include "platform/reports/printouts.h"

#include "platform/files/file_names.h"
#include "platform/forms/notices.h"
#include "platform/reports/preview.h"
#include "platform/reports/printer_output.h"

#include <numeric>

namespace orvela {
namespace {

/// Pages that depend on nothing outside.
struct Snapshot {
    Snapshot(const ReportLayout& layout, const Table& source, const Rows& rows,
             const Expression::Names& names)
        : table(source.copyRows(rows)), report(layout, table, allRows(), names), pages(report)
    {}

    // Rows of the copy are numbered anew from 0: three copied rows give 0, 1, 2, whatever their
    // places in the source.
    Rows allRows() const
    {
        Rows rows(table.count());
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }

    // The order of these fields matters: the report is built from this table and the pages from
    // that report.
    Table table;
    Report report;
    PaintedPages pages;
};

ReportLayout listingOf(const Table& table, const QStringList& fields)
{
    // The title's variable has to be among the names given to the report.
    ReportLayout layout{.path = table.path(), .title = "Výpis souboru {listed_file}"};
    for (const QString& name : fields) {
        const Field& field = table.fields()[table.fieldIndex(name)];
        ReportLayout::Column column{.heading = field.name.toUpper(), .decimals = field.decimals};
        // A numeric field is a formula, printed with the field's decimals; others become a phrase
        // such as "{nazev}".
        if (field.type == FieldType::Numeric)
            column.number = field.name;
        else
            column.text = '{' + field.name + '}';
        layout.columns.push_back(column);
    }
    return layout;
}

} // namespace

void previewLayout(const QString& folder, const QString& name, const Table& table, const Rows& rows,
                   const Expression::Names& names)
{
    if (const auto layout = readLayoutIfPresent(folder, name)) {
        const Report report(*layout, table, rows, names);
        // The temporary pages live until preview returns.
        preview(PaintedPages(report));
    }
}

void previewLayoutBeside(QWidget& form, const QString& folder, const QString& name, const Table& table,
                         const Rows& rows, const Expression::Names& names)
{
    if (const auto layout = readLayoutIfPresent(folder, name)) {
        const auto snapshot = std::make_shared<Snapshot>(*layout, table, rows, names);
        // This pointer leads to the pages but owns the whole snapshot, so the table and the report
        // stay too.
        previewBeside(form, {snapshot, &snapshot->pages});
    }
}

void printListing(const Table& table, const Rows& rows, const QStringList& fields)
{
    if (fields.isEmpty())
        return;
    auto busy = busyWith(Work::Printing, std::ssize(rows));
    const Report report(listingOf(table, fields), table, rows,
                        namesFrom({{"listed_file", constant(fileNameOf(table.path()))}}));
    const PaintedPages pages(report);
    busy.reset();
    askAndPrint(pages);
}

} // namespace orvela
