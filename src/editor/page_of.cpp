/*
 * Makes a hidden widget hold its layout space, through an altered copy of its size policy.
 */
#include "editor/page_of.h"

namespace orvela {

void keepRoomWhenHidden(QWidget& widget)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

} // namespace orvela
