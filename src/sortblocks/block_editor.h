#pragma once

#include "editor/editor.h"
#include "editor/open_lists.h"
#include "sortblocks/block_rules.h"

namespace orvela {

/// The block editor on an open block, without its window. `runEditor(editor)` shows it.
struct BlockEditor {
    BlockEditor(Workspace& workspace, OpenBlock& block, BlockModels models);
    BlockEditor(const BlockEditor&) = delete;

    Workspace& workspace;
    const Regulation& regulation;
    OpenBlock& block;
    const BlockModels models;
    OpenLists lists;     ///< of the code-list folder
    OpenLists sortLists; ///< of the sortimentation folder
    BlockState state;
    WorkingRecord<BlockRecord> current;
    Editor editor;

    /// The completeness flags of the current record, which is there, as the checks have set them.
    bool& flag(bool BlockRecord::*member);
    const Completeness& flags();

    /// The text of the method by which the growing stock was found; empty for a code not in the list.
    QString methodText(const std::string& m_z);
};

/// The list of methods, in the sortimentation folder.
inline constexpr CodeList metods{"metods.dbf", "m_z"};

/// Shows the block editor on the block until the user ends it, then removes for good the records deleted
/// meanwhile. A missing share table, price list or table of names is named before the block is opened.
void blbs(Workspace& workspace, const DataSetFile& file);

/// Menu 4.S.1: picks a block and edits it.
void editBlock(Workspace& workspace);

} // namespace orvela
