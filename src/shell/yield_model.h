#pragma once

namespace orvela {

class Workspace;

/// Chooses the active yield model, and erases models (1.9.1).
void chooseYieldModel(Workspace& workspace);

/// Opens the workbook that describes the active model (1.9.3).
void openYieldModelWorkbook(Workspace& workspace);

} // namespace orvela
