/*
 * Builds the head of a list page as a card of two aligned rows, for both record types. The owner's
 * boxes look the owner up by the current record's `ico` through one shared lambda, and the two
 * counts come from functions that the caller passes in `ListHead`. Parts that an editor does not
 * want are left out or replaced by empty items.
 */
#include "stands/list_header.h"

#include "editor/cards.h"
#include "engine/block_record.h"

namespace orvela {

template <class R>
Item listHeader(Form& form, const DataSetOf<R>& set, const std::optional<R>& record, const ListHead& head)
{
    const auto ofOwner = [&](const QString& name, std::string Owner::*member, int length) -> Box& {
        // Keeps references to `set` and `record`, so both must outlive the boxes. With no current
        // record the text is empty, and no owner is looked up.
        const auto text = [&set, &record, member] {
            return record ? QString::fromStdString(set.owners.of(record->ico).*member) : QString();
        };
        return form.box(shownText(text, length)).named(name);
    };
    const auto count = [&](const HeaderCount& counted) -> Box& {
        return form.box(shownNumber(counted.number, 8)).named(counted.name);
    };
    // A copy taken while the head is built: a later change of `lhc` in the header does not reach
    // this box.
    const QString plan = QString::fromStdString(set.header.lhc);
    // Without the plan, two empty items hold its cells, so that "IČ:" stays in line under the
    // owner's name.
    const Item planCaption = head.showsPlan ? Item("LHP / LHC:") : Item("");
    const Item planBox = head.showsPlan ? Item(form.box(shownText(plan, 36)).named("lhc")) : Item("");
    Box& ico = ofOwner("ico", &Owner::ico, 10);
    const Item owner = head.showsReportNumber
                           ? Item(across({ico, "Číslo posudku:", ofOwner("cp", &Owner::cp, 14)}))
                           : Item(ico);
    return card({}, aligned({
                        {"Název souboru:", form.box(shownText(set.file.name(), 36)).named("rfil"),
                         "Jméno vlastníka:", ofOwner("nazev", &Owner::nazev, 40), head.first.caption,
                         count(head.first)},
                        {planCaption, planBox, "IČ:", owner, head.second.caption, count(head.second)},
                    }));
}

// The record types of the editors.
template Item listHeader(Form&, const DataSetOf<Record>&, const std::optional<Record>&, const ListHead&);
// The template's body is in this file alone, so a further record type needs its own line here or
// its editor won't link.
template Item listHeader(Form&, const DataSetOf<BlockRecord>&, const std::optional<BlockRecord>&,
                         const ListHead&);

} // namespace orvela
