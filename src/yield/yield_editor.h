#pragma once

#include "cases/open_case.h"
#include "editor/editor.h"
#include "engine/yield_model.h"

namespace orvela {

/// The yield editor on an open yield data set, without its window. `runEditor(editor)` shows it.
struct YieldEditor {
    YieldEditor(Workspace& workspace, DataSet& set, YieldModel model);
    YieldEditor(const YieldEditor&) = delete;

    const YieldModel model;
    OpenCase opened;
    Editor editor;
};

/// Shows the yield editor until the user ends it.
void blbv(Workspace& workspace, DataSet& set, YieldModel model);

/// Menu 4.2.1: picks a yield data set, edits it, and removes for good the records deleted meanwhile.
void editYield(Workspace& workspace);

} // namespace orvela
