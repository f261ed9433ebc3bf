/*
 * Splits the volume of one record into assortments and prices them. vypsrt leads: on request
 * polyrt first writes volume and diameter from the growth tables into the record, then sharesOf
 * picks the row of shares by species, quality and diameter, and findPrices the row of prices by
 * group and species. Volumes and prices go into the record's fields, percentages and money into
 * the result. Lookups scan the tables, or use a ModelIndex when the models carry one; both ways
 * give the first matching row, and a missing row counts as zeros.
 */
#include "engine/sortimentation.h"

#include "engine/codes.h"
#include "engine/growth_tables.h"
#include "engine/storing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace orvela {
namespace {

// The rows of the table stand in the order of ShareGroup, whose value sharesOf uses as the index.
struct ShareGroupRules {
    std::string_view name;
    int highestQuality;  ///< a poorer quality is read as this one
    int highestDiameter; ///< a thicker class is read as this one
};

// SM has eight qualities, but a 9 is left as it is: it sends the whole volume to fuel wood.
constexpr ShareGroupRules shareGroupRules[] = {{"SM", 9, 58}, {"BO", 7, 50}, {"DB", 3, 70}, {"BK", 4, 50}};

constexpr int fuelOnly = 9;

/// The whole number that a text begins with, after blanks; 0 when it begins otherwise.
int leadingNumber(std::string_view text)
{
    text = withoutBlanksAround(text);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// The key of the species in a price list: its code without blanks, a single digit after a "0".
std::string priceKey(std::string_view s55)
{
    std::string key(withoutBlanksAround(speciesCode(s55)));
    return key.size() == 1 ? "0" + key : key;
}

/// Two keys as one, the first led by its length, so that no two pairs meet whatever bytes they hold.
std::string joinedKey(std::string_view first, std::string_view second)
{
    // Plain joining would give "a" with "bc" and "ab" with "c" the same key.
    const auto length = static_cast<std::uint32_t>(first.size());
    std::string key(sizeof length, '\0');
    std::memcpy(key.data(), &length, sizeof length);
    key.append(first).append(second);
    return key;
}

const ShareRow* findShares(const SortimentationModels& models, const std::string& model, int diameter)
{
    const std::string diameterText = std::to_string(diameter);
    if (models.index)
        return models.index->shares(model, diameterText);
    for (const ShareRow& row : models.shares)
        if (withoutBlanksAround(row.n13) == model && withoutBlanksAround(row.n1) == diameterText)
            return &row;
    return nullptr;
}

const PriceRow* findPrices(const SortimentationModels& models, std::string_view groupCode,
                           const std::string& key)
{
    if (models.index)
        return models.index->prices(groupCode, key);
    // A blank group code matches the rows of any group, so the first row of the species counts.
    for (const PriceRow& row : models.prices)
        if ((groupCode.empty() || withoutBlanksAround(row.skup) == groupCode) &&
            withoutBlanksAround(row.drevina) == key)
            return &row;
    return nullptr;
}

std::array<double, assortmentCount> sharesOf(const BlockRecord& record, const SortimentationModels& models)
{
    const auto group = shareGroupOf(record.s55);
    const ShareGroupRules* rules = group ? &shareGroupRules[static_cast<int>(*group)] : nullptr;
    const int quality = rules ? std::min(record.kval, rules->highestQuality) : record.kval;
    // Only SM and species outside the share groups get here with 9: the caps turn it into 7, 3 or
    // 4 for BO, DB and BK. Shares are in thousandths, so 1000 in the last place is the whole
    // volume.
    if (quality == fuelOnly) {
        std::array<double, assortmentCount> shares{};
        shares.back() = 1000;
        return shares;
    }
    if (!rules)
        return {};
    // The diameter is capped first, then an odd one goes up: 37 reads class 38, and 60 for SM
    // reads 58. The caps are even, so the second step can't pass them.
    int diameter = std::min(leadingNumber(record.vyc), rules->highestDiameter);
    diameter += diameter % 2;
    const ShareRow* row = findShares(models, std::string(rules->name) + std::to_string(quality), diameter);
    return row ? row->shares : std::array<double, assortmentCount>{};
}

/// The decimals of the fields of each assortment, found once: finding a field by its member takes long.
struct AssortmentDecimals {
    std::array<int, assortmentCount> volumes;
    std::array<int, assortmentCount> prices;
};

const AssortmentDecimals& assortmentDecimals()
{
    static const AssortmentDecimals decimals = [] {
        AssortmentDecimals found{};
        for (int n = 0; n < assortmentCount; ++n) {
            found.volumes[n] = fieldOf(assortmentVolumes[n]).decimals;
            found.prices[n] = fieldOf(assortmentPrices[n]).decimals;
        }
        return found;
    }();
    return decimals;
}

/// As `store`, for a member that is known only when the program runs.
void storeField(BlockRecord& record, double BlockRecord::*member, int decimals, double value)
{
    const double result = rounded(value, decimals);
    record.*member = std::isfinite(result) ? result : 0;
}

} // namespace

ModelIndex::ModelIndex(const SortimentationModels& models) : models_(models)
{
    models_.index = nullptr;
    // `emplace` keeps the first row of a key.
    for (int row = 0; row < std::ssize(models.shares); ++row) {
        const ShareRow& shares = models.shares[row];
        shareRows_.emplace(joinedKey(withoutBlanksAround(shares.n13), withoutBlanksAround(shares.n1)), row);
    }
    for (int row = 0; row < std::ssize(models.prices); ++row) {
        const PriceRow& prices = models.prices[row];
        const std::string_view species = withoutBlanksAround(prices.drevina);
        priceRows_.emplace(joinedKey(withoutBlanksAround(prices.skup), species), row);
        speciesPriceRows_.emplace(species, row);
    }
}

const ShareRow* ModelIndex::shares(std::string_view model, std::string_view diameter) const
{
    const auto found = shareRows_.find(joinedKey(model, diameter));
    return found == shareRows_.end() ? nullptr : &models_.shares[found->second];
}

const PriceRow* ModelIndex::prices(std::string_view group, std::string_view species) const
{
    // speciesPriceRows_ is keyed by the bare species and priceRows_ by the joined pair, so the map
    // and the key must be chosen by the same test.
    const auto& rows = group.empty() ? speciesPriceRows_ : priceRows_;
    const auto found = rows.find(group.empty() ? std::string(species) : joinedKey(group, species));
    return found == rows.end() ? nullptr : &models_.prices[found->second];
}

std::optional<ShareGroup> shareGroupOf(std::string_view s55)
{
    const std::string species = speciesCode(s55);
    const std::string_view code = withoutBlanksAround(species);
    // Codes with a letter are turned away before leadingNumber, which would read "5A" as 5 and so
    // give it to SM.
    if (code.empty() || !std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = leadingNumber(code);
    if ((n >= 1 && n <= 19) || (n >= 30 && n <= 39))
        return ShareGroup::SM;
    if (n >= 20 && n <= 29)
        return ShareGroup::BO;
    if ((n >= 40 && n <= 49) || (n >= 52 && n <= 65) || (n >= 93 && n <= 98))
        return ShareGroup::DB;
    if ((n >= 50 && n <= 51) || (n >= 66 && n <= 92))
        return ShareGroup::BK;
    return std::nullopt;
}

double shareSum(const ShareRow& row)
{
    return std::accumulate(row.shares.begin(), row.shares.end(), 0.0);
}

bool splitsWhole(const ShareRow& row)
{
    // Negative shares are ruled out first, since -5 and 5 would cancel in the sum. The tolerance
    // is for decimal fractions, which binary numbers seldom hold exactly.
    return std::ranges::none_of(row.shares, [](double share) { return share < 0; }) &&
           std::abs(shareSum(row) - wholeShares) < 1e-6;
}

std::optional<GrowthFigures> polyrt(BlockRecord& record, const Regulation& regulation)
{
    const int group = regulation.groupOf(record.s55);
    const auto row = regulation.polyrt.find({group, record.bos});
    // Without a row the record is left as it was, and vypsrt goes on with the volume and diameter
    // it already holds.
    if (row == regulation.polyrt.end())
        return std::nullopt;
    const double iv = growthTableStep(group, record.veku);

    const double perHectare = growthPolynomial(row->second.volume, iv);
    // 400 m3/ha on 5000 m2 at stocking 8 make 400 * 0.5 * 0.8 = 160 m3. A polynomial can fall
    // below zero, which max cuts off.
    const double stock = std::max(perHectare / squareMetresPerHectare * record.p25 * (record.p22 / 10), 0.0);
    // The codes compare as text, where a blank sorts before the digits, so a single digit after a
    // blank counts as a conifer.
    const double barkFactor = speciesCode(record.s55) < "40" ? coniferBarkFactor : broadleafBarkFactor;
    // The classes of the share tables begin at 10 cm.
    double diameter = rounded(growthPolynomial(row->second.diameter, iv));
    // Written as a negation so that a NaN also becomes 0; vypsrt tells such a record by the "0" in
    // vyc.
    if (!(diameter >= 10))
        diameter = 0;

    store<&BlockRecord::celk>(record, stock * barkFactor);
    record.vyc = std::to_string(static_cast<int>(diameter));
    store<&BlockRecord::dr_zas_cel>(record, stock);
    record.m_z = "9";
    record.tv = false;
    return GrowthFigures{stock, diameter};
}

SortimentationResult vypsrt(BlockRecord& record, const SortimentationModels& models,
                            const Regulation& regulation, bool growthTables)
{
    SortimentationResult result;
    if (growthTables) {
        if (const auto figures = polyrt(record, regulation)) {
            result.zasob = figures->stock;
            result.d13 = figures->diameter;
        }
        record.tv = false;
    }

    // Read only after polyrt, which may have replaced it. In the record celk is a volume; in the
    // result it is money.
    const double volume = record.celk;
    result.hmotbk = volume;
    const auto shares = sharesOf(record, models);
    const int group = regulation.groupOf(record.s55);
    // A species without a group gets the blank abbreviation of group 0, so its prices are looked
    // up by species alone.
    const std::string_view groupCode = withoutBlanksAround(regulation.groups[group].skup);
    const PriceRow* priceRow = findPrices(models, groupCode, priceKey(record.s55));
    const auto prices = priceRow ? priceRow->prices : std::array<double, assortmentCount>{};

    const AssortmentDecimals& decimals = assortmentDecimals();
    for (int n = 0; n < assortmentCount; ++n) {
        storeField(record, assortmentVolumes[n], decimals.volumes[n], shares[n] * volume / 1000);
        storeField(record, assortmentPrices[n], decimals.prices[n], prices[n]);
        // Money is reckoned from the volume as the record holds it, so that a printout adds up.
        const double stored = record.*assortmentVolumes[n];
        result.prc[n] = volume != 0 ? stored / volume * 100 : 0;
        result.pcc[n] = stored * (record.*assortmentPrices[n]);
        result.celk += result.pcc[n];
    }
    result.zpen = volume > 0 ? result.celk / volume : 0;
    store<&BlockRecord::zpen>(record, result.zpen);
    store<&BlockRecord::sum>(record, result.celk);

    // This can clear tv but not set it; a record with volume and prices keeps the flag it came
    // with, unless the growth tables were asked for.
    if (record.celk == 0 || result.zpen == 0)
        record.tv = false;
    if (withoutBlanksAround(record.vyc) == "0") {
        record.ts = false;
    } else {
        for (int n = 0; n < assortmentCount; ++n)
            record.*assortmentNames[n] = models.names[n];
        record.ts = true;
    }
    return result;
}

} // namespace orvela
