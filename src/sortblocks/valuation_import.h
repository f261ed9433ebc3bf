#pragma once

#include "engine/regulation.h"

namespace orvela {

class Workspace;
struct BlockRecord;

/// Which volume of a stand an import sortiments.
enum class ImportVolume { GrowingStock = 1, FellingBudget, RegenerationFelling, Thinning, GrowthTables };

/// The volume of the record that an import by `volume` sortiments.
double volumeOf(const BlockRecord& record, ImportVolume volume);

/// The quality class of each species group, 1 to 13, by its number; index 0 is unused.
using Qualities = std::array<int, group::TP + 1>;

/// 3 for the conifers, 2 for the broadleaves.
Qualities presetQualities();

/// The quality dialog; "Zpět" gives the presets.
Qualities kval(const Qualities& preset = presetQualities());

/// Prepares a record taken over from a valuation data set: its flags, diameter class, volume and quality.
void imp_cen(BlockRecord& record, ImportVolume volume, const Regulation& regulation,
             const Qualities& qualities);

/// Sets the quality of the record's species group, if it has one.
void applyQuality(BlockRecord& record, const Regulation& regulation, const Qualities& qualities);

/// Menu 4.S.5: makes an imported block of the forest records of a valuation data set and sortiments it.
void importFromValuation(Workspace& workspace, ImportVolume volume);

} // namespace orvela
