/*
 * Sortiments a picked block by tables chosen just before. The choices have to come first, because
 * sortimentingModels reads the files that filpod and filsort name at that moment.
 */
#include "sortblocks/global_recompute.h"

#include "platform/forms/notices.h"
#include "sortblocks/block_files.h"
#include "sortblocks/open_block.h"
#include "sorttables/active_tables.h"
#include "workspace/workspace.h"

namespace orvela {

void recomputeBlock(Workspace& workspace)
{
    // "Zpět" takes the delivered table; "OK" with nothing marked keeps the active one.
    for (const auto& [chooser, active] :
         {std::pair(&shareTables, &Workspace::filpod), std::pair(&priceLists, &Workspace::filsort)}) {
        if (const TableChoice choice = chooseTable(workspace, *chooser); !choice.name.isEmpty())
            workspace.*active = choice.name;
    }
    // Giving up here leaves the block alone, but the tables chosen above stay active.
    if (const auto file = fils(workspace)) {
        const BlockModels models = sortimentingModels(workspace);
        OpenBlock block = opensrt(workspace, *file);
        sortimentAll(block, models, workspace.regulation());
        block.close();
    }
    wt();
}

} // namespace orvela
