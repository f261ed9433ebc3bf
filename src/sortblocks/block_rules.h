#pragma once

#include "editor/working_record.h"
#include "sortblocks/open_block.h"

// What the block editor does to records: how it sortiments, how it starts new ones, and the texts that say
// what became of the current record. The checks of the stand's boxes are those of every editor
// (`stands/stand_rules.h`).

namespace orvela {

/// What the user did last to the current record, on which the status texts depend.
enum class Trigger {
    Opening,     ///< the editor opened
    Stand,       ///< a box of the stand: species, areas, share, stocking, site index or class, age
    Quality,     ///< the quality code
    Volume,      ///< the volume
    Diameter,    ///< the diameter class
    Move,        ///< a record command that makes another record current, or a grid that does
    CarriedOver, ///< "Přenést"
    DetailTab,   ///< the tab of the detail page
};

/// The three status texts of the detail page.
struct BlockStatus {
    bool unsortable = false;  ///< "NESORTIMENTOVATELNÉ": there is no diameter class
    bool unsorted = false;    ///< "NESORTIMENTOVÁNO"
    bool fromPlan = true;     ///< the volume comes from the plan or was typed, not from the growth tables
    bool namesVolume = false; ///< the source reads "Hmota sk. a d1,3 z ...", as after the quality code

    /// Each text follows the record, or stays as it was, as the trigger has it.
    void follow(Trigger trigger, const BlockRecord& record);

    QString source() const;
};

/// The eight completeness flags, `t1` first.
using Completeness = std::array<bool, 8>;

/// What the block editor keeps while it is open, besides the records.
struct BlockState {
    BlockStatus status;
    std::optional<Trigger> pending; ///< of the next revaluation, in place of a move
    bool siteClassLocked = false;   ///< an accepted site index gave the site class
    int dataSource = 1;             ///< 0: the volume, diameter class and method can be typed
    int reccp = 0;                  ///< records not marked deleted
    int reccs = 0;                  ///< records sortimented, counted when the editor opens and on the list

    /// Counts as the editor does when it opens, or when the list page is entered.
    void count(const Table& block, bool onList);

    /// A flag of `t1`..`t8` of the record in `row`, `stored` in the file, as the checks set it: the record's
    /// own when the record became current, since the record gets the eight, with `tf`, only when the species
    /// list is left.
    bool& flag(bool BlockRecord::*member, int row, const BlockRecord& stored);
    const Completeness& flags(int row, const BlockRecord& stored);

private:
    Completeness flags_{};
    int flagsRow_ = -1;
};

/// Writes the flags into `t1`..`t8`, and `tf` true exactly when all eight are.
void writeCompleteness(BlockRecord& record, const Completeness& flags);

/// Sortiments the record after every box but the volume and the diameter class, which do so in their rules,
/// on every move and when a record is shown; moves set the status texts.
Valuation<BlockRecord> blockValuation(const BlockModels& models, const Regulation& regulation,
                                      BlockState& state);

/// After a typed volume or diameter class the record counts as sortimented where the two allow it.
void sortimentVolume(BlockRecord& record, const BlockModels& models, const Regulation& regulation);
void sortimentDiameter(BlockRecord& record, const BlockModels& models, const Regulation& regulation);

/// A new record of the owner, with the species "00" and the names of the assortments.
BlockRecord newBlockRecord(const std::string& ico, const BlockModels& models);

/// The next record of the same stand: its stand data, quality, diameter class and method, without species,
/// areas of the species, volume and results.
BlockRecord carriedOverBlock(const BlockRecord& source, const BlockModels& models);

/// The money of each assortment and its share of the volume, from what the record holds.
double moneyOf(const BlockRecord& record, int assortment);
double shareOf(const BlockRecord& record, int assortment);

/// The lengths of the chart's bars in pixels: 245 for the whole volume, scaled to the sum of the shares, and
/// 4 each when there is nothing to show.
constexpr int fullBar = 245;
constexpr int emptyBar = 4;
std::array<double, assortmentCount> barLengths(const BlockRecord& record);

} // namespace orvela
