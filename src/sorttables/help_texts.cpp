/*
 * Shows help texts kept in tables of the folder `pthc`, which are read and never written here. One
 * text is a plain memo; the other depends on a chosen group, held in one local number that the
 * options, the memo box and the text colour all share.
 */
#include "sorttables/help_texts.h"

#include "engine/sortimentation.h"
#include "platform/forms/form.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/options.h"
#include "sorttables/assortments.h"
#include "sorttables/memo_editor.h"
#include "workspace/workspace.h"

#include <QLabel>

namespace orvela {

void inpsort(Workspace& workspace)
{
    const Table table = Table::read(workspace.pthc + "inpsort.dbf");
    showMemo("Zadávání taxačních hodnot", "Způsob zadávání dat sortimentačního kalkulátoru", table, 0, "txt");
}

void kvalita(Workspace& workspace, const QString& s55)
{
    const Table table = Table::read(workspace.pthc + "kvalita.dbf");
    const int kval = table.fieldIndex("kval");
    // The same number is the option chosen, the index into `shareGroups` and the row in
    // `kvalita.dbf`, so the three must keep one order.
    int group = static_cast<int>(shareGroupOf(s55.toStdString()).value_or(ShareGroup::SM));

    Form form("Kvalita porostu");
    QStringList names;
    for (const ShareGroupLook& each : shareGroups)
        names << each.name;
    auto& options = form.make<Options>(names, group, Qt::Horizontal);
    // `group` is captured by reference, so the box follows the choice. A group past the last row
    // of the table gives no value instead of a read outside it.
    auto& text = form.make<MemoBox>(Binding{table.fields()[kval], [&]() -> std::optional<Value> {
                                                if (group >= table.count())
                                                    return std::nullopt;
                                                return table[group].value(kval);
                                            }});
    const auto tint = [&] {
        QPalette palette = text.palette();
        palette.setColor(QPalette::Text, shareGroups[group].colour);
        text.setPalette(palette);
    };
    options.onChosen(tint);
    // Called once by hand, so that the starting group has its colour before a choice is made.
    tint();
    giveRoom(text);

    form.add(heading("KATEGORIZACE KVALITY DLE SEBUNA"));
    form.add(across({"Vyber skupinu dřevin", options, stretch}));
    form.add(text);
    form.addButtons({form.okButton("Ukončení")});
    form.onEscape([&] { form.finish(); });
    form.run();
}

} // namespace orvela
