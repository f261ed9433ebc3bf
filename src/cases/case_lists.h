#pragma once

#include "cases/open_case.h"
#include "editor/editor.h"
#include "stands/list_header.h"

// How the grids of an editor show valuation records.

namespace orvela {

/// The listings of the list page, one for each of `sortOptions` and in their order.
std::vector<Listing> caseListings(OpenCase& opened);

/// The views of the quick grid: by stands, then by parcels.
std::vector<Columns> quickViews(const OpenCase& opened);
enum QuickView { forestQuickView, parcelQuickView };

/// What the head of the list page of valuation records counts: all records, and the incomplete ones.
ListHead caseHead(const Editor& editor, const OpenCase& opened, bool showsPlan = true);

/// Empty for a code that is not in its list.
QString landKindName(OpenLists& codeLists, int dr_p);

} // namespace orvela
