#pragma once

#include <QString>

// Commands that show documents and pictures, in our help window or in an outside program.

namespace orvela {

class Workspace;

/// The manual (6.1 and F1).
void hlp(Workspace& workspace);

/// The information support (0.2).
void hlpipz(Workspace& workspace);

/// A document of the information folder, in the program for its kind (0.3).
void zob_info(Workspace& workspace);

/// A map or picture, in the image viewer (5.G and Alt+F10).
void jpg(Workspace& workspace);

/// A worksheet that the user chooses (5.O.1).
void openWorksheet(Workspace& workspace);

/// A word-processor document that the user chooses (5.O.2).
void openDocument(Workspace& workspace);

} // namespace orvela
