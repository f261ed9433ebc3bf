/*
 * Lets the user browse and edit the register of criteria one record at a time, and hands back the
 * text of the record shown when the choice is made. One cursor drives the boxes, the counters and
 * the buttons, and the flag `editing` unlocks the two boxes until the next move. Both functions
 * open the table for themselves and close it before they return.
 */
#include "datasets/criteria/criteria_register.h"

#include "platform/forms/form.h"
#include "platform/forms/memo_box.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {
namespace {

constexpr int longestCriterion = 254; ///< of typing; a longer one from the builder stays whole

Table openRegister(const Workspace& workspace)
{
    return Table::open(workspace.pthc + "sql.dbf");
}

} // namespace

QString sqlinp(const Workspace& workspace)
{
    Table table = openRegister(workspace);
    Cursor criteria(table);
    bool editing = false;
    QString chosen;

    Form form("Prohlížení a editace registru kritérií (Query)");
    Box& name = form.box(bound(criteria, "ide")).named("ide").readOnlyWhen([&] { return !editing; });
    auto& text = form.make<MemoBox>(bound(criteria, "sql"));
    text.limitTyping(longestCriterion);
    // Without a current record there is nothing that typing could go into, so the boxes stay
    // closed even while editing.
    form.enabledWhen(name, [&] { return editing && criteria.current(); });
    form.enabledWhen(text, [&] { return editing && criteria.current(); });

    // A move ends the editing, so the record reached is locked until "Oprav" is pressed. Removing
    // a record counts as a move too.
    const auto moving = [&](const std::function<void()>& move) {
        return [&, move] {
            move();
            editing = false;
        };
    };
    const auto editable = [&] {
        editing = true;
        // The boxes are enabled by the refresh; before it, the name couldn't take the focus.
        form.refresh();
        form.focus(name);
    };
    QPushButton& previous = form.button("Př&ed.", moving([&] { criteria.previous(); }));
    // On the last record position() + 1 equals count(), so one more press leaves no record shown,
    // and "Vyber/Konec" then returns an empty text.
    QPushButton& next = form.button("&Další", moving([&] {
                                        if (criteria.position() + 1 >= criteria.count())
                                            criteria.goPastEnd(); // as a table's end shows no record
                                        else
                                            criteria.next();
                                    }));
    QPushButton& first = form.button("&První", moving([&] { criteria.first(); }));
    QPushButton& last = form.button("Po&slední", moving([&] { criteria.last(); }));
    QPushButton& add = form.button("Př&idej", [&] {
        criteria.append();
        editable();
    });
    QPushButton& change = form.button("&Oprav", [&] {
        if (criteria.current())
            editable();
    });
    QPushButton& remove = form.button("V&ymaž", moving([&] { criteria.remove(); }));
    QPushButton& seek = form.button("&Hledej", [] {});
    QPushButton& print = form.button("&Tisk", [] {});
    seek.setEnabled(false);
    print.setEnabled(false);
    QPushButton& take = form.button("&Vyber/Konec", [&] {
        chosen = criteria.current() ? criteria.current()->text("sql") : QString();
        form.finish();
    });

    // Positions count from 0 and the number shown from 1, which leaves 0 for no record.
    const auto number = [&]() -> std::optional<double> {
        return criteria.current() ? criteria.position() + 1 : 0;
    };
    form.add(heading("Registr dotazů"));
    form.add(aligned({{"Identifikace:", name}, {"Dotaz/podmínka:", text}}));
    form.add(across({"Číslo záznamu:", form.box(shownNumber(number, 5)).named("cislo"), "/",
                     form.box(shownNumber([&] { return criteria.count(); }, 5)).named("pocet"), stretch}));
    form.add(across({previous, next, first, last, stretch}));
    form.add(across({add, change, remove, seek, print, stretch, take}));
    form.run();
    // Runs however the form was left, so leaving without a choice also takes out the records
    // removed in it.
    table.pack();
    table.close();
    return chosen;
}

void recordCriterion(const Workspace& workspace, const QString& subset, const QString& criterion)
{
    Table table = openRegister(workspace);
    table.rewrite([&] {
        // Both fields are set by the index that append returns. The criterion is stored as given,
        // without being parsed.
        const int row = table.append();
        table.set(row, "ide", subset);
        table.set(row, "sql", criterion);
    });
    table.close();
}

} // namespace orvela
