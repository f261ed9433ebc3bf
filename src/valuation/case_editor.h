#pragma once

#include "cases/open_case.h"
#include "editor/editor.h"

namespace orvela {

/// The case editor on an open data set, without its window. `runEditor(editor)` shows it.
struct CaseEditor {
    CaseEditor(Workspace& workspace, DataSet& set);
    CaseEditor(const CaseEditor&) = delete;

    OpenCase opened;
    Editor editor;
};

/// Shows the case editor until the user ends it.
void blb(Workspace& workspace, DataSet& set);

/// Menu 4.1.1: picks a data set, edits it, and removes for good the records deleted meanwhile.
void editCase(Workspace& workspace);

} // namespace orvela
