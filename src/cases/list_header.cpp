/*
 * Builds the card at the head of the record list as two aligned rows of captions and boxes. What
 * follows the current record goes in as functions, so a box can be evaluated again after the card
 * is built, while the file name and the plan are read once, during building. Those functions refer
 * to `opened` and `editor`, so both have to outlive the boxes.
 */
#include "cases/list_header.h"

#include "editor/cards.h"
#include "platform/forms/form.h"

namespace orvela {

Item caseHeader(Form& form, const Editor& editor, const OpenCase& opened, bool showsPlan)
{
    const auto ofOwner = [&](const QString& name, std::string Owner::*member, int length) -> Box& {
        // `member` is captured by value because this function outlives the call of ofOwner.
        // Without a current record the box is empty.
        const auto text = [&opened, member] {
            const auto& record = opened.current.record;
            return record ? QString::fromStdString(opened.set.owners.of(record->ico).*member) : QString();
        };
        return form.box(shownText(text, length)).named(name);
    };
    const auto count = [&](const QString& name, std::function<double()> number) -> Box& {
        return form.box(shownNumber(std::move(number), 8)).named(name);
    };
    const QString plan = QString::fromStdString(opened.set.header.lhc);
    // Empty items fill the two cells of a hidden plan, so that the cells after them keep their
    // columns.
    const Item planCaption = showsPlan ? Item("LHP / LHC:") : Item("");
    const Item planBox = showsPlan ? Item(form.box(shownText(plan, 36)).named("lhc")) : Item("");
    return card(
        {}, aligned({
                {"Název souboru:", form.box(shownText(opened.set.file.name(), 36)).named("rfil"),
                 "Jméno vlastníka:", ofOwner("nazev", &Owner::nazev, 40),
                 "Celkem vět:", count("recc", [&editor] { return editor.recc(); })},
                {planCaption, planBox, "IČ:",
                 across({ofOwner("ico", &Owner::ico, 10), "Číslo posudku:", ofOwner("cp", &Owner::cp, 14)}),
                 "Neúplných vět: ", count("reccdel", [&opened] { return opened.current.count(); })},
            }));
}

} // namespace orvela
