/*
 * Describes the yield editor for the common editor window and runs it on a data set. `describe`
 * gathers the listings, the two detail pages, the header and the commands around one `OpenCase`,
 * to which its callbacks keep references. `YieldEditor` owns the model, the open case and the
 * editor, and builds them in that order because each relies on the one before. `editYield` wraps
 * this in the choice of the file and the final removal of deleted records.
 */
#include "yield/yield_editor.h"

#include "cases/case_lists.h"
#include "datasets/sort_options.h"
#include "datasets/yield_commands.h"
#include "editor/editor_window.h"
#include "platform/forms/notices.h"
#include "workspace/active_yield_model.h"
#include "workspace/workspace.h"
#include "yield/yield_pages.h"
#include "yield/yield_rules.h"

namespace orvela {
namespace {

// These two are positions in the listings that `caseListings` returns, counted from 0, and must
// follow any change of their order.
constexpr int byCadastralArea = 2;
constexpr int byLandKind = 6;

std::vector<Listing> yieldListings(OpenCase& opened)
{
    std::vector<Listing> listings = caseListings(opened);
    for (Listing& listing : listings)
        listing.returnsToLast = false; // the list page always comes back to its first record
    listings[byCadastralArea].columns = {{"katastr", "Katastr"}, {"lv", "List vlastnictví"},
                                         {"x40", "ODD"},         {"x41", "Porost"},
                                         {"y39", "PS"},          {"x411", "Etáž"}};
    return listings;
}

std::vector<DetailPage> yieldPages(OpenCase& opened)
{
    // The subject is ignored when a record is carried over, because `carriedOverYield` takes it
    // from the source record.
    const RecordStarts starts{newYieldRecord,
                              [](const Record& source, Subject) { return carriedOverYield(source); }};
    DetailPage forest = pageOf(opened, starts, "Detail - LESNÍ", yieldForestPage, Subject::ForestStand, true);
    forest.startsAtFirst = true;
    // Entering the page counts as giving the input behind `t7`. With that flag unset, the
    // recomputing in `yieldValuation` would keep the record incomplete.
    forest.entered = [&opened] {
        opened.current.apply([](Record& r) {
            r.t7 = true;
            return accept();
        });
    };
    DetailPage land = pageOf(opened, starts, "Detail - NELESNÍ", yieldLandPage, Subject::LandItem, true);
    land.startsAtFirst = true;
    land.listingOnReturn = byLandKind;
    return {forest, land};
}

EditorDescription describe(OpenCase& opened)
{
    // The header callback runs later and reads `opened` by reference, so the case must outlive the
    // editor made from this description.
    return {
        .caption = "Výpočet výnosové ceny porostu zjištěné podle modelu ",
        .listCaption = "SEZNAM - Identifikace",
        .header =
            [&opened](Form& form, Editor& editor) {
                return listHeader(form, opened.set, opened.current.record, caseHead(editor, opened, false));
            },
        .listings = yieldListings(opened),
        .firstListing = orderOfEntry,
        .quickViews = quickViews(opened),
        .switchesViews = "&Lesní  <=> Parcelní",
        .pages = yieldPages(opened),
        .commands = {.isComplete = std::not_fn(incompleteRecords(opened.set.table)),
                     .workOnList = false,
                     .signsOnList = false},
        .firstAddingPage = 1,
        .isAbandoned = recordsWithoutLandKind(opened.set.table),
        .returnsToFirst = true,
        .returnKeepsFilter = false,
    };
}

} // namespace

// The valuation refers to `model` and to the workspace's regulation without copying them. So
// `model` has to be declared before `opened`, and the regulation must not be forgotten while this
// object lives.
YieldEditor::YieldEditor(Workspace& workspace, DataSet& set, YieldModel yieldModel)
    : model(std::move(yieldModel)),
      // Both counts of the list page take the records marked deleted.
      opened(workspace, set, yieldValuation(workspace.regulation(), model), CountsDeleted::Yes),
      editor(opened.current, describe(opened))
{}

void blbv(Workspace& workspace, DataSet& set, YieldModel model)
{
    // `edited` is a local that owns all that the window works on, so `runEditor` must not return
    // before the window is done.
    YieldEditor edited(workspace, set, std::move(model));
    runEditor(edited.editor);
}

void editYield(Workspace& workspace)
{
    YieldModel model = activeYieldModel(workspace); // refuses before the user picks
    const auto file = filv(workspace);
    // Without a chosen file nothing has been opened yet, so there is nothing to pack or close.
    if (!file)
        return;
    DataSet set = openv(workspace, *file);
    blbv(workspace, set, std::move(model));
    // The count is taken before packing, so it includes the records about to be removed. Packing
    // waits for the editor to end, as it can shift the records the editor points at.
    const auto busy = busyWith(Work::Saving, set.table.count());
    set.table.pack();
    set.close();
}

} // namespace orvela
