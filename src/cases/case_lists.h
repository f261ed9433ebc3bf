#pragma once

#include "cases/open_case.h"
#include "editor/editor.h"

// How the grids of an editor show valuation records.

namespace orvela {

std::vector<Listing> caseListings(OpenCase& open);
Columns forestView(const OpenCase& open);
Columns parcelView(const OpenCase& open);

/// Empty for a code that is not in its list.
QString speciesAbbreviation(const Regulation& regulation, std::string_view s55);
QString landKindName(OpenLists& codeLists, int dr_p);

} // namespace orvela
