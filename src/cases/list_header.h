#pragma once

#include "cases/open_case.h"
#include "editor/editor.h"

namespace orvela {

/// The head of the list page of valuation records: the data set, its plan unless `showsPlan` is false, the
/// owner of the current record and the counts.
Item caseHeader(Form& form, const Editor& editor, const OpenCase& opened, bool showsPlan = true);

} // namespace orvela
