#pragma once

#include "platform/reports/painted_pages.h"

class QWidget;

namespace orvela {

/// The preview window, with paging, zoom and printing. Returns when it is closed.
void preview(const PaintedPages& pages);

/// The same as a window that leaves `owner` usable. Returns at once.
void previewBeside(QWidget& owner, std::shared_ptr<const PaintedPages> pages);

} // namespace orvela
