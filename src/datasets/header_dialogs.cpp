/*
 * Lets the user edit a plan header, either one passed in or one kept in a file. Both ways run a
 * dialog over an optional header whose members are bound to the boxes. corrected returns the
 * result and stores nothing, while editFile writes the file if the header differs from what was
 * read.
 */
#include "datasets/header_dialogs.h"

#include "platform/files/file_names.h"
#include "platform/forms/form.h"

namespace orvela {
namespace {

using Edited = std::optional<PlanHeader>;

void askPlan(Edited& header, Years years)
{
    Form form("Změna údajů LHP / LHC ");
    const auto year = [&](int PlanHeader::*member) -> Box& {
        Box& box = form.box(bound(header, member));
        // Locked years are still shown, but cannot be edited.
        box.setEnabled(years == Years::Editable);
        return box;
    };
    form.add(aligned({
        {"Název LHP / LHC:", form.box(bound(header, &PlanHeader::lhc))},
        {"Polesí / LS:", form.box(bound(header, &PlanHeader::polesi))},
        {"Počátek platnosti LHP:", year(&PlanHeader::rokp)},
        {"Konec platnosti LHP:", year(&PlanHeader::rokk)},
    }));
    form.addButtons({form.okButton("&OK")});
    form.run();
}

void askPlanName(Edited& header)
{
    Form form("Změna názvu LHP / LHC pro identifikaci v sortimentaci");
    form.add(aligned({{"Název LHP / LHC:", form.box(bound(header, &PlanHeader::lhc))}}));
    form.addButtons({form.okButton("&OK")});
    form.run();
}

void editFile(const QString& path, const std::function<void(Edited&)>& dialog)
{
    const Edited stored = fileExists(path) ? Edited(readHeader(path)) : std::nullopt;
    Edited header = stored;
    dialog(header);
    // A header that is still empty after the dialog equals the empty stored one, so no file is
    // made and the dereference below is not reached.
    if (header != stored)
        saveHeader(path, *header);
}

} // namespace

PlanHeader corrected(const PlanHeader& proposed, Years years)
{
    Edited header = proposed;
    askPlan(header, years);
    return *header;
}

PlanHeader lhci()
{
    return corrected({.rokp = QDate::currentDate().year()}, Years::Editable);
}

void flhc(const QString& headerPath, Years years)
{
    editFile(headerPath, [years](Edited& header) { askPlan(header, years); });
}

void flhp(const QString& headerPath)
{
    editFile(headerPath, askPlanName);
}

} // namespace orvela
