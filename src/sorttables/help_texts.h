#pragma once

#include <QString>

namespace orvela {

class Workspace;

/// How to enter the data of the sortimentation (0.I.1).
void inpsort(Workspace& workspace);

/// The quality categorization of the four share groups, starting on that of the species `s55`, or on spruce
/// for a species in none of them (0.I.2, and the block editor).
void kvalita(Workspace& workspace, const QString& s55 = {});

} // namespace orvela
