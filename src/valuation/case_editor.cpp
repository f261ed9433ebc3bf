#include "valuation/case_editor.h"

#include "datasets/pickers.h"
#include "editor/blocks/stand.h"
#include "editor/cards.h"
#include "editor/case_lists.h"
#include "editor/editor_window.h"
#include "platform/forms/notices.h"
#include "valuation/case_rules.h"
#include "valuation/pages.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

Item header(Form& form, const Editor& editor, const OpenCase& open)
{
    const auto ofOwner = [&](const QString& name, std::string Owner::*member, int length) -> Box& {
        const auto text = [&open, member] {
            const auto& record = open.current.record;
            return record ? QString::fromStdString(open.set.owners.of(record->ico).*member) : QString();
        };
        return form.box(shownText(text, length)).named(name);
    };
    const auto count = [&](const QString& name, std::function<double()> number) -> Box& {
        return form.box(shownNumber(std::move(number), 8)).named(name);
    };
    const QString plan = QString::fromStdString(open.set.header.lhc);
    return card(
        {}, aligned({
                {"Název souboru:", form.box(shownText(open.set.file.name(), 36)).named("rfil"),
                 "Jméno vlastníka:", ofOwner("nazev", &Owner::nazev, 40),
                 "Celkem vět:", count("recc", [&editor] { return editor.recc(); })},
                {"LHP / LHC:", form.box(shownText(plan, 36)).named("lhc"), "IČ:",
                 across({ofOwner("ico", &Owner::ico, 10), "Číslo posudku:", ofOwner("cp", &Owner::cp, 14)}),
                 "Neúplných vět: ", count("reccdel", [&open] { return open.current.count(); })},
            }));
}

/// A new record belongs to the owner of the record that the user comes from, or else to the data set's.
std::string ownerOfNewRecord(const OpenCase& open)
{
    const auto& record = open.current.record;
    if (record && !record->ico.empty())
        return record->ico;
    return open.set.table.count() > 0 ? open.set.read(0).ico : std::string();
}

DetailPage pageOf(OpenCase& open, const QString& caption, Item (*blocks)(const Page&), Subject subject,
                  bool enabled)
{
    const Table& table = open.set.table;
    return {
        .caption = caption,
        .enabled = enabled,
        .filter = subject == Subject::ForestStand ? forestRecords(table) : nonForestRecords(table),
        .view = subject == Subject::LandItem ? QuickView::Parcel : QuickView::Forest,
        .blocks =
            [&open, blocks](Form& form) {
                return blocks({form, open});
            },
        .add = [&open, subject] { open.current.add(newRecord(subject, ownerOfNewRecord(open))); },
        .copy = [&open,
                 subject] { open.current.add(carriedOver(*open.current.record, subject, open.regulation)); },
    };
}

std::vector<DetailPage> pagesOf(OpenCase& open)
{
    using enum ValuationMethod;
    const ValuationMethod method = open.set.file.kind().method;

    DetailPage forest = pageOf(open, "Detail - LESNÍ", Les, Subject::ForestStand, method == AgeValueFactors);
    forest.startsAtFirst = true;
    forest.entered = [&open] {
        open.current.apply([&](Record& r) { return checkSpecies(r, open.regulation); }).announce();
    };
    return {
        forest,
        pageOf(open, "Detail - NELESNÍ", nelesni, Subject::LandItem, true),
        pageOf(open, "Detail - NELESNÍ POROST", hektar, Subject::NonForestStand, method == NonForestStands),
        pageOf(open, "Detail - ZJEDNODUŠENĚ", jednodus, Subject::ForestStand, method == Simplified),
    };
}

EditorDescription describe(OpenCase& open)
{
    return {
        .caption = "Výpočet ceny zjištěné podle cenového předpisu MF",
        .header = [&open](Form& form, Editor& editor) { return header(form, editor, open); },
        .listings = caseListings(open),
        .forestView = forestView(open),
        .parcelView = parcelView(open),
        .pages = pagesOf(open),
        .firstAddingPage = 1, // a land item, which every kind of data set can hold
        .isAbandoned = recordsWithoutLandKind(open.set.table),
        .revaluesAtStart = open.set.file.kind().method != ValuationMethod::AgeValueFactors,
    };
}

} // namespace

CaseEditor::CaseEditor(Workspace& workspace, DataSet& set)
    : open(workspace, set, caseValuation(workspace.regulation(), set.file.kind().method)),
      editor(open.current, describe(open))
{}

void blb(Workspace& workspace, DataSet& set)
{
    CaseEditor edited(workspace, set);
    runEditor(edited.editor);
}

void editCase(Workspace& workspace)
{
    const auto file = fil(workspace);
    if (!file)
        return;
    DataSet set = open(workspace, *file);
    blb(workspace, set);
    const auto busy = busyWith(Work::Saving, set.table.count());
    set.table.pack();
    set.close();
}

} // namespace orvela
