#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The simplified sortimentation: the volume of a stand is split into assortments by its age alone.

namespace orvela {

/// One row of the rate table: the share of an assortment in the volume of stands of an age band.
struct SortimentRate {
    double vek = 0;                ///< the age to which the row applies
    double prc = 0;                ///< per cent of the volume
    std::string sort;              ///< the assortment
    double n1 = 0, n2 = 0, n3 = 0; ///< costs per m3, which are summed
    double trz = 0;                ///< takings per m3
};

/// The fields of the rate table, in the order of a rate file's columns.
inline constexpr std::string_view rateColumns[] = {"vek", "prc", "sort", "n1", "n2", "n3", "trz"};

/// A cell of a rate file where a number belongs and something else stands.
struct BadRateCell : std::runtime_error {
    BadRateCell(std::size_t line, std::string_view column, std::string text);
    std::size_t line;        ///< the row of data, counted from 1 after the heading
    std::string_view column; ///< the field of the rate table
    std::string text;        ///< the cell as it stands
};

/// The rows of a rate file from its cells, in the order of the rate table's fields. The first line is a
/// heading. Rows of an age outside 1 to 250 are dropped; an empty cell counts as 0. The numbers are read
/// the same in any locale; a cell of a number that holds something else throws a `BadRateCell`.
std::vector<SortimentRate> rateRows(const std::vector<std::vector<std::string>>& lines);

/// Which volume of a stand is split.
enum class SplitVolume { Stock = 1, Regeneration, Thinning, Fellings, GrowthTables };

/// What the sortimentation reads of a stand record.
struct StandVolumes {
    int veku = 0;
    double dr_zas_cel = 0; ///< growing stock, m3
    double dr_to = 0;      ///< regeneration felling
    double dr_tv = 0;      ///< thinning
    double objem = 0;      ///< growth-table volume
    double p25 = 0;        ///< area of the species
};

double volumeOf(const StandVolumes& stand, SplitVolume volume);

/// The ages (lower, upper] of the rate rows that a stand of this age takes: by twenty years up to 140, and
/// one band from 141 on. Up to 20, and 0 or less, takes the first band; 200 and more takes the last.
std::pair<int, int> ageBand(int veku);

/// One assortment of one stand.
struct SortimentRow {
    int stand = 0;         ///< the index of its stand among those given
    int veku = 0;          ///< the age less a fifth of it
    double p25 = 0;        ///< the stand's area in its first row, else 0
    double p1 = 0;         ///< per cent
    std::string i1;        ///< the assortment
    double m1 = 0;         ///< its volume, rounded as it is stored
    double dr_zas_cel = 0; ///< the volume split, reduced
    double n1 = 0;         ///< costs
    double c1 = 0;         ///< takings
};

/// The factor of the volumes, which the costs and takings take once more, being computed from them.
inline constexpr double sortimentFactor = 0.66;

/// The decimals with which the output stores the volume of an assortment.
inline constexpr int sortimentVolumeDecimals = 2;

/// Splits every stand whose chosen volume is not 0, in their order, each by the rate rows of its age band in
/// their order.
std::vector<SortimentRow> sortimentByAge(std::span<const StandVolumes> stands, SplitVolume volume,
                                         std::span<const SortimentRate> rates);

} // namespace orvela
