/*
 * Assembles the case editor for one data set and runs it from picking the set to closing it. The
 * data set's kind gives the valuation method, which decides the enabled pages, the valuation and
 * whether the editor revalues at the start. Pages, header and listings are built around one shared
 * OpenCase, and several callbacks hold a reference to it, so it has to outlive the editor.
 */
#include "valuation/case_editor.h"

#include "cases/case_lists.h"
#include "cases/detail_page.h"
#include "cases/rows/stand.h"
#include "datasets/pickers.h"
#include "datasets/sort_options.h"
#include "editor/editor_window.h"
#include "platform/forms/notices.h"
#include "valuation/case_rules.h"
#include "valuation/pages.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

std::vector<DetailPage> pagesOf(OpenCase& opened)
{
    using enum ValuationMethod;
    const ValuationMethod method = methodOf(opened.set.file.kind());
    const RecordStarts starts{newRecord, [&opened](const Record& source, Subject subject) {
                                  return carriedOver(source, subject, opened.regulation);
                              }};
    const auto pageOf = [&](const QString& caption, Item (*blocks)(const Page&), Subject subject,
                            bool enabled) {
        // Without the qualifier the name would mean this lambda, whose type isn't deduced yet, and
        // the call wouldn't compile.
        return orvela::pageOf(opened, starts, caption, blocks, subject, enabled);
    };

    DetailPage forest = pageOf("Detail - LESNÍ", Les, Subject::ForestStand, method == AgeValueFactors);
    forest.startsAtFirst = true;
    forest.entered = [&opened] {
        opened.current.apply([&](Record& r) { return checkSpecies(r, opened.regulation); }).announce();
    };
    // The order matters: firstAddingPage in describe is a position in this list, counted from
    // zero, so moving a page means adjusting it.
    return {
        forest,
        pageOf("Detail - NELESNÍ", nelesni, Subject::LandItem, true),
        pageOf("Detail - NELESNÍ POROST", hektar, Subject::NonForestStand, method == NonForestStands),
        pageOf("Detail - ZJEDNODUŠENĚ", jednodus, Subject::ForestStand, method == Simplified),
    };
}

EditorDescription describe(OpenCase& opened)
{
    // Designated initializers have to follow the order in which EditorDescription declares its
    // members.
    return {
        .caption = "Výpočet ceny zjištěné podle cenového předpisu MF",
        .listCaption = "SEZNAM - Identifikace",
        .header =
            [&opened](Form& form, Editor& editor) {
                return listHeader(form, opened.set, opened.current.record, caseHead(editor, opened));
            },
        .listings = caseListings(opened),
        .firstListing = orderOfEntry,
        .quickViews = quickViews(opened),
        .switchesViews = "&Lesní  <=> Parcelní",
        .pages = pagesOf(opened),
        .commands = {.isComplete = std::not_fn(incompleteRecords(opened.set.table))},
        .firstAddingPage = 1, // a land item, which every kind of data set can hold
        .isAbandoned = recordsWithoutLandKind(opened.set.table),
        .revaluesAtStart = methodOf(opened.set.file.kind()) != ValuationMethod::AgeValueFactors,
    };
}

} // namespace

// The members are initialized in the order of their declaration, so opened is ready when describe
// binds callbacks to it. A copied CaseEditor would keep callbacks that refer to the first one's
// OpenCase, hence the deleted copy constructor.
CaseEditor::CaseEditor(Workspace& workspace, DataSet& set)
    : opened(workspace, set, caseValuation(workspace.regulation(), methodOf(set.file.kind()))),
      editor(opened.current, describe(opened))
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
    // By now blb has returned and its CaseEditor is destroyed, so no editor refers to the table
    // while it is packed. The count is taken before packing.
    const auto busy = busyWith(Work::Saving, set.table.count());
    set.table.pack();
    set.close();
}

} // namespace orvela
