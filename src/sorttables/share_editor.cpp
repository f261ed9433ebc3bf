/*
 * Edits how the volume of a row is shared among the assortments, for one share group and one
 * quality at a time. The chosen quality sets the cursor's filter, the cursor feeds the grid, and
 * the sum of the current row is recomputed as the user moves and types. A sum other than 1000 is
 * warned about but not refused. When the editor closes, the table is closed and its rows are
 * exported to `sortab.dat`.
 */
#include "sorttables/share_editor.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/options.h"
#include "platform/reports/names.h"
#include "platform/reports/printouts.h"
#include "platform/tables/fixed_width.h"
#include "platform/tables/order.h"
#include "sorttables/assortments.h"
#include "sorttables/memo_editor.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

#include <numeric>

namespace orvela {
namespace {

// The form always draws this many options; those beyond the qualities of the group are disabled.
constexpr int mostQualities = 8;
constexpr double wholeSum = 1000;

/// The shares of one row, carried to another; it lives for one run of the command.
struct RowBuffer {
    RowValues shares{};
    int diameterClass = 0;
};

// `quality_` counts from 0 and is shared by the options and `code`, while the captions, the codes
// in the table and the memo fields count from 1. Workspace, table and group are held by reference
// and must outlive the editor.
class ShareEditor {
public:
    ShareEditor(Workspace& workspace, Table& table, const ShareGroupLook& group)
        : workspace_(workspace), table_(table), group_(group), cursor_(table),
          form_("Podíly sortimentů sortimentačních skupin dřevin ")
    {
        showQuality();
        build();
    }

    void run()
    {
        form_.run();
        cursor_.setFilter({});
    }

private:
    // The letters of the group and the quality counted from 1: letters "SM" with `quality_` 2 give
    // "SM3".
    QString code() const { return group_.letters + QString::number(quality_ + 1); }

    // Must run again whenever `quality_` changes, because the filter keeps a copy of the code and
    // not a reference to it. The cursor then goes to the first row that passes.
    void showQuality()
    {
        const QString shown = code();
        const int n13 = table_.fieldIndex("n13");
        cursor_.setFilter([shown, n13](Row row) { return row.text(n13).trimmed() == shown; });
        cursor_.first();
    }

    // Without a current row the sum is 0, and as that isn't 1000, the warning is shown.
    void computeSum()
    {
        const auto row = cursor_.current();
        sum_ = 0;
        for (const QString& field : shareFields)
            sum_ += row ? row->number(field) : 0;
    }

    // Compared exactly: shares of 600 and 400 with zeros elsewhere are whole, 600 and 390 give 990
    // and aren't.
    bool sumIsWhole() const { return sum_ == wholeSum; }

    Columns columns()
    {
        const QStringList names = userAssortmentNames(workspace_);
        Columns columns{{"n1", "Tl.st."}};
        for (int i = 0; i < assortmentCount; ++i) {
            // The check brings the sum up to date and accepts whatever it is. Refusing would block
            // ordinary work, since moving 50 from one share to another takes two entries, and the
            // sum is off by 50 after the first.
            columns.push_back(
                {.field = shareFields[i], .heading = names[i], .editable = true, .check = [this](int) {
                     computeSum();
                     return accept();
                 }});
        }
        return columns;
    }

    void build()
    {
        auto& grid = form_.make<Grid>(cursor_, columns()).sized(22);
        grid.setObjectName("shares");
        grid.onMoved([this] { computeSum(); });

        QPushButton& name = form_.button("[Uživatelské podíly]  :", [this] { editTableDescription(); });
        name.setFlat(true);
        name.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&name, &QWidget::customContextMenuRequested, &name,
                         [this] { form_.guarded([this] { editTableDescription(); }); });

        QStringList captions;
        for (int k = 1; k <= mostQualities; ++k)
            captions << QString("[Kvalita %1]").arg(k);
        auto& qualities = form_.make<Options>(captions, quality_, Qt::Horizontal);
        qualities.returnsFocusTo(grid).onChosen([this] { showQuality(); });
        // Eight options are drawn for every group; with 5 qualities, options 6 to 8 are greyed
        // out. The right button opens the description of the option under the mouse, which need
        // not be the chosen one.
        for (int k = 0; k < mostQualities; ++k) {
            QRadioButton& option = qualities.option(k);
            option.setEnabled(k < group_.qualities);
            option.setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(&option, &QWidget::customContextMenuRequested, &option,
                             [this, k] { form_.guarded([this, k] { editQualityDescription(k); }); });
        }
        // The menu key does by keyboard what the right button does by mouse. The focus may lie on
        // an option inside the group box or on the box itself, and `isAncestorOf` doesn't count a
        // widget as its own ancestor, so both are tested. Here the description is that of the
        // chosen quality.
        form_.onKey(Qt::Key_Menu, [this, &qualities, &name] {
            if (qualities.isAncestorOf(QApplication::focusWidget()) ||
                &qualities == QApplication::focusWidget())
                editQualityDescription(quality_);
            else if (name.hasFocus())
                editTableDescription();
        });

        Box& sum = form_.box(shownNumber([this] { return sum_; }, 6)).readOnly().named("sum");
        QLabel& warning = label("Pozor, suma podílů není rovna 1000 !");
        // Sets two palette roles because the sum is an entry box, which draws with `Text`, and the
        // warning a label, which draws with `WindowText`.
        const auto paint = [](QWidget& widget, const QColor& colour) {
            QPalette palette = widget.palette();
            palette.setColor(QPalette::Text, colour);
            palette.setColor(QPalette::WindowText, colour);
            widget.setPalette(palette);
        };
        paint(warning, Qt::red);
        form_.onRefresh([&sum, paint, this] { paint(sum, sumIsWhole() ? Qt::blue : Qt::red); });
        form_.visibleWhen(warning, [this] { return !sumIsWhole(); });

        QPushButton& load = form_.button("&Načti", [this] { loadRow(); });
        QPushButton& store = form_.button("&Přenes", [this] { storeRow(); });
        Box& loaded =
            form_.box(shownNumber([this] { return buffer_.diameterClass; }, 3)).readOnly().named("sazx");
        QPushButton& print = form_.button(Picture::Printer, "Tisk", [this] { printShown(); });
        QPushButton& end = form_.button("&Ukončení editace podílů", [this] { form_.finish(); });
        form_.onEscape([this] { form_.finish(); });

        // Gives the starting row its sum; until a move or an entry, `sum_` would otherwise stay at
        // its initial 0.
        computeSum();
        form_.add(
            across({heading(QString("Podíly sortimentů skupiny dřevin: ") + group_.letters), stretch, name,
                    form_.box(shownText(shownName(workspace_.filpod), 31)).readOnly().named("filpodx"),
                    hint("(pravým tlačítkem myši charakteristika)")}));
        form_.add(grid);
        form_.add(across({"Suma podílů tl. stupně:", sum, warning, stretch}));
        form_.add(qualities);
        form_.add(hint("Pro editaci a zobrazení uživatelské kvality dříví v porostu, klikněte na volbě "
                       "\"kvality\" pravým tlačítkem myši"));
        form_.add(across({load, store, "Načten tl.st.:", loaded, stretch, print, end}));
    }

    // The buffer keeps its values when the quality changes, so shares loaded from a row of one
    // quality can be stored in a row of another. `toInt` gives 0 for a text that isn't a whole
    // number.
    void loadRow()
    {
        const auto row = cursor_.current();
        if (!row)
            return;
        buffer_.shares = valuesOf(*row, shareFields);
        buffer_.diameterClass = row->text("n1").trimmed().toInt();
    }

    void storeRow() { storeValues(cursor_, shareFields, buffer_.shares); }

    void printShown()
    {
        // Starts from the rows of the shown quality and leaves out those whose `n12` equals 1000.
        Rows rows;
        for (const int row : cursor_.rows()) {
            if (table_[row].number("n12") != wholeSum)
                rows.push_back(row);
        }
        previewLayoutBeside(form_, workspace_.pthc, "prt_saz", table_, rows,
                            namesFrom({{"table", constant(workspace_.filpod)}}));
    }

    /// The description editors show their texts in the group's colour, and the editor comes back to the
    /// first row of the quality chosen.
    void afterDescription()
    {
        showQuality();
        computeSum();
    }

    // The option decides the memo field: option 0 opens `k1`, option 2 opens `k3`. An option
    // beyond the qualities of the group is turned away before a field name is made of it.
    void editQualityDescription(int option)
    {
        if (option >= group_.qualities)
            return;
        cursor_.first();
        if (const auto row = cursor_.current()) {
            editMemo({"Kvalita porostu (prohlížení a editace)", "KATEGORIZACE KVALITY DEFINOVANÉ UŽIVATELEM",
                      group_.colour},
                     table_, row->index(), "k" + QString::number(option + 1));
        }
        afterDescription();
    }

    // The filter is taken off so that the text comes from the first row of the whole table,
    // whatever quality is shown. `afterDescription` puts the filter back, also when the table has
    // no row.
    void editTableDescription()
    {
        cursor_.setFilter({});
        cursor_.first();
        if (const auto row = cursor_.current()) {
            editMemo({"Popis obsahu uživatelského modelu sazeb (prohlížení a editace)",
                      "Popis a charakteristika modelu sazeb pro uživatelskou sortimentaci", group_.colour},
                     table_, row->index(), "txt");
        }
        afterDescription();
    }

    Workspace& workspace_;
    Table& table_;
    const ShareGroupLook& group_;
    // Declared before `form_` and so destroyed after it, since the grid on the form reads the
    // cursor.
    Cursor cursor_;
    Form form_;
    int quality_ = 0;
    double sum_ = 0;
    RowBuffer buffer_;
};

} // namespace

void editShares(Workspace& workspace, int group)
{
    Table table = Table::open(workspace.pthsr + workspace.filpod);
    // Group 1 is index 0 of `shareGroups`. The editor is a temporary that ends with this
    // statement, so nothing of it still uses the table when it is closed.
    ShareEditor(workspace, table, shareGroups.at(group - 1)).run();

    // The export takes the rows of all groups and qualities, not just those edited; rows marked
    // deleted stay out.
    Rows rows;
    for (int row = 0; row < table.count(); ++row) {
        if (!table[row].isDeleted())
            rows.push_back(row);
    }
    table.close(); // first, so that a failure leaves the export as it was
    // `n1` leads each exported row, followed by the shares in the order of `shareFields`; a change
    // of that order changes the layout of the file.
    saveFixedWidth(table, rows, QStringList{"n1"} + shareFields, workspace.pthsr + "sortab.dat");
}

} // namespace orvela
