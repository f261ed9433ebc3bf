#pragma once

#include "editor/page_of.h"
#include "sortblocks/block_editor.h"

namespace orvela {

/// The page's boxes, and what the status texts make of leaving them.
struct BlockPage : PageOf<BlockRecord> {
    BlockPage(Form& form, BlockEditor& edited) : PageOf<BlockRecord>{form, edited.current}, edited(edited) {}

    BlockEditor& edited;

    /// A box that sets the status texts as `trigger` says once it has been accepted.
    Box& input(auto BlockRecord::*member, const Rule& rule, Trigger trigger,
               Leaving leaving = Leaving::Values) const
    {
        return PageOf<BlockRecord>::input(member, rule, leaving).left([&edited = edited, trigger] {
            if (edited.current.record)
                edited.state.status.follow(trigger, *edited.current.record);
        });
    }
};

/// The detail page of the block editor: the inputs of the current record, its assortments and the chart.
Item blockPage(Form& form, BlockEditor& edited);

} // namespace orvela
