#pragma once

#include <QString>

// Choosing the active price list, share table and rate file, and showing them with the yield model.

namespace orvela {

class Workspace;

/// Which of the active files the window of the active models shows on a light ground.
enum class ActiveFile { None, PriceList, ShareTable };

/// The window of the active models (0.Z).
void nastav(Workspace& workspace, ActiveFile highlighted = ActiveFile::None);

/// A chooser of the sortimentation folder's tables of one kind.
struct TableChooser {
    QString caption;
    QString mask;
    QString instruction;
    QString deleteCaption;
    QString question;
    QString defaultName; ///< left by "Zpět"; empty for none
};

extern const TableChooser priceLists;
extern const TableChooser shareTables;
extern const TableChooser rateFiles;

/// What a chooser was left with.
struct TableChoice {
    bool chosen = false;
    QString name; ///< the name chosen, the kind's default after "Zpět", or empty
};

/// Lists the tables of the kind, erases them on request and returns the one chosen.
TableChoice chooseTable(Workspace& workspace, const TableChooser& chooser);

/// Makes the chosen price list active and saves the choice (1.C).
void filsrt(Workspace& workspace);

/// The same for the share table (1.S).
void filpod(Workspace& workspace);

/// Makes the chosen rate file active, saves the choice and loads its rates (1.Z).
void filsrtz(Workspace& workspace);

} // namespace orvela
