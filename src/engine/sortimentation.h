#pragma once

#include "engine/block_record.h"
#include "engine/regulation.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace orvela {

/// The share groups of the species, by which a share table holds its rows.
enum class ShareGroup { SM, BO, DB, BK };

/// The group of a species code, read as a number: 1 to 19 and 30 to 39 are SM, 20 to 29 BO, 40 to 49, 52 to
/// 65 and 93 to 98 DB, 50, 51 and 66 to 92 BK. "00", "99", blanks and letters have none.
std::optional<ShareGroup> shareGroupOf(std::string_view s55);

/// A row of a share table `P_*`: for one model code and diameter class, the per mille of each assortment.
struct ShareRow {
    std::string n13; ///< model code: the group's letters and the quality digit, as "SM3"
    std::string n1;  ///< diameter class, cm, as digits
    std::array<double, assortmentCount> shares{};
};

/// The per mille of a share row that split the whole volume.
inline constexpr double wholeShares = 1000;

/// Whether the shares split the whole volume: none is below 0, and they sum to 1000 per mille.
bool splitsWhole(const ShareRow& row);

/// The sum of a row's shares, per mille.
double shareSum(const ShareRow& row);

/// A row of a price list `X_*`: the prices of one species, Kč/m3 under bark.
struct PriceRow {
    std::string skup;    ///< abbreviation of the species group, as "SM"
    std::string drevina; ///< species code of two digits, as "05"
    std::array<double, assortmentCount> prices{};
};

class ModelIndex;

/// What the sortimentation of a record reads besides the record: the active share table and price list,
/// in table order, and the user's names of the assortments.
struct SortimentationModels {
    std::span<const ShareRow> shares;
    std::span<const PriceRow> prices;
    std::array<std::string, assortmentCount> names;
    const ModelIndex* index = nullptr; ///< of the two tables, for a pass over many records; none: searched
};

/// The rows of a share table by model code and diameter class, and those of a price list by group and
/// species, as their keys read without blanks around them. Each key finds the first row that has it, as a
/// search from the first row does, in a time that doesn't grow with the table.
class ModelIndex {
public:
    explicit ModelIndex(const SortimentationModels& models);

    const ShareRow* shares(std::string_view model, std::string_view diameter) const;

    /// An empty `group` takes the first row of the species, whatever its group.
    const PriceRow* prices(std::string_view group, std::string_view species) const;

private:
    SortimentationModels models_;
    std::unordered_map<std::string, int> shareRows_;
    std::unordered_map<std::string, int> priceRows_;        ///< by group and species
    std::unordered_map<std::string, int> speciesPriceRows_; ///< by species alone
};

/// What the editor shows of the last record sortimented.
struct SortimentationResult {
    double hmotbk = 0;                         ///< the volume, m3
    std::array<double, assortmentCount> prc{}; ///< each assortment's per cent of the volume
    std::array<double, assortmentCount> pcc{}; ///< each assortment's money, Kč
    double celk = 0;                           ///< proceeds, Kč
    double zpen = 0;                           ///< proceeds per m3
    std::optional<double> zasob, d13;          ///< growing stock and d1,3 of a growth-table step
};

/// Splits the record's volume into the assortments by the share row of its group, quality and diameter
/// class, prices them by its species' row, and stores volumes, prices, proceeds, names and the flags `ts`
/// and `tv`. A row that is missing gives zeros. `growthTables` first takes volume and diameter class from
/// the growth tables, as the import by growth tables does.
SortimentationResult vypsrt(BlockRecord& record, const SortimentationModels& models,
                            const Regulation& regulation, bool growthTables = false);

/// The growth-table step: stores the growing stock with bark in `dr_zas_cel`, the volume under bark in
/// `celk`, the mean diameter in `vyc` and the method "9", and clears `tv`. Without a row for the record's
/// group and site class nothing changes and none is returned.
struct GrowthFigures {
    double stock = 0;
    double diameter = 0;
};
std::optional<GrowthFigures> polyrt(BlockRecord& record, const Regulation& regulation);

} // namespace orvela
