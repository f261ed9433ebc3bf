#include "valuation/case_editor.h"

#include "cases/blocks/stand.h"
#include "cases/case_lists.h"
#include "cases/detail_page.h"
#include "cases/list_header.h"
#include "datasets/pickers.h"
#include "datasets/sort_options.h"
#include "editor/editor_window.h"
#include "platform/forms/notices.h"
#include "valuation/case_rules.h"
#include "valuation/pages.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

std::vector<DetailPage> pagesOf(OpenCase& open)
{
    using enum ValuationMethod;
    const ValuationMethod method = methodOf(open.set.file.kind());
    const RecordStarts starts{newRecord, [&open](const Record& source, Subject subject) {
                                  return carriedOver(source, subject, open.regulation);
                              }};
    const auto pageOf = [&](const QString& caption, Item (*blocks)(const Page&), Subject subject,
                            bool enabled) {
        return orvela::pageOf(open, starts, caption, blocks, subject, enabled);
    };

    DetailPage forest = pageOf("Detail - LESNÍ", Les, Subject::ForestStand, method == AgeValueFactors);
    forest.startsAtFirst = true;
    forest.entered = [&open] {
        open.current.apply([&](Record& r) { return checkSpecies(r, open.regulation); }).announce();
    };
    return {
        forest,
        pageOf("Detail - NELESNÍ", nelesni, Subject::LandItem, true),
        pageOf("Detail - NELESNÍ POROST", hektar, Subject::NonForestStand, method == NonForestStands),
        pageOf("Detail - ZJEDNODUŠENĚ", jednodus, Subject::ForestStand, method == Simplified),
    };
}

EditorDescription describe(OpenCase& open)
{
    return {
        .caption = "Výpočet ceny zjištěné podle cenového předpisu MF",
        .listCaption = "SEZNAM - Identifikace",
        .header = [&open](Form& form, Editor& editor) { return caseHeader(form, editor, open); },
        .listings = caseListings(open),
        .firstListing = orderOfEntry,
        .quickViews = quickViews(open),
        .switchesViews = "&Lesní  <=> Parcelní",
        .pages = pagesOf(open),
        .commands = {.isComplete = std::not_fn(incompleteRecords(open.set.table))},
        .firstAddingPage = 1, // a land item, which every kind of data set can hold
        .isAbandoned = recordsWithoutLandKind(open.set.table),
        .revaluesAtStart = methodOf(open.set.file.kind()) != ValuationMethod::AgeValueFactors,
    };
}

} // namespace

CaseEditor::CaseEditor(Workspace& workspace, DataSet& set)
    : open(workspace, set, caseValuation(workspace.regulation(), methodOf(set.file.kind()))),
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
