#pragma once

#include "platform/forms/layout.h"

namespace orvela {

class Form;
struct BlockEditor;

/// The detail page of the block editor: the inputs of the current record, its assortments and the chart.
Item blockPage(Form& form, BlockEditor& edited);

/// The head of the list page: the block, its plan, the owner of the current record and the counts.
Item blockHeader(Form& form, BlockEditor& edited);

} // namespace orvela
