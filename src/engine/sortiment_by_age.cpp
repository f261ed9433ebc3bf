/*
 * Splits stand volumes into assortments by a rate table. rateRows first turns the cells of a rate
 * file into numbers and drops the rows whose age is out of range. sortimentByAge then takes each
 * stand's volume from volumeOf and its age band from ageBand, and writes one row for each rate
 * within the band. A stand without volume, or whose band holds no rate, leaves no row, so each row
 * carries the index of its stand.
 */
#include "engine/sortiment_by_age.h"

#include "platform/basics/rounding.h"

#include <charconv>
#include <cmath>

namespace orvela {
namespace {

std::string_view withoutBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// The cell as a number, read the same in any locale; an empty cell is 0.
double numberIn(const std::vector<std::string>& cells, std::size_t line, std::size_t index)
{
    if (index >= cells.size())
        return 0;
    std::string_view text = withoutBlanks(cells[index]);
    if (text.empty())
        return 0;
    // from_chars accepts a minus but no plus, so one plus is taken off; "+-5" keeps it and is
    // refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the cell: "12,5" stops at the comma and throws. from_chars also reads
    // "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw BadRateCell(line, rateColumns[index], cells[index]);
    return number;
}

std::string textIn(const std::vector<std::string>& cells, std::size_t index)
{
    return index < cells.size() ? std::string(withoutBlanks(cells[index])) : std::string();
}

} // namespace

BadRateCell::BadRateCell(std::size_t line, std::string_view column, std::string text)
    : std::runtime_error("a rate file holds no number in a cell that wants one"), line(line), column(column),
      text(std::move(text))
{}

std::vector<SortimentRate> rateRows(const std::vector<std::vector<std::string>>& lines)
{
    std::vector<SortimentRate> rates;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto& cells = lines[line];
        // Braces evaluate from left to right, so the leftmost bad cell is the one reported, and it
        // throws even in a row whose age would have it dropped.
        const SortimentRate rate{numberIn(cells, line, 0), numberIn(cells, line, 1), textIn(cells, 2),
                                 numberIn(cells, line, 3), numberIn(cells, line, 4), numberIn(cells, line, 5),
                                 numberIn(cells, line, 6)};
        if (rate.vek > 0 && rate.vek <= 250)
            rates.push_back(rate);
    }
    return rates;
}

double volumeOf(const StandVolumes& stand, SplitVolume volume)
{
    switch (volume) {
    case SplitVolume::Stock:
        return stand.dr_zas_cel;
    case SplitVolume::Regeneration:
        return stand.dr_to;
    case SplitVolume::Thinning:
        return stand.dr_tv;
    case SplitVolume::Fellings:
        return stand.dr_to + stand.dr_tv;
    case SplitVolume::GrowthTables:
        return stand.objem;
    }
    return 0;
}

std::pair<int, int> ageBand(int veku)
{
    // An age of 20 gives (0, 20], 21 gives (20, 40], and 141 passes the loop and gives (140, 200].
    for (int upper = 20; upper <= 140; upper += 20) {
        if (veku <= upper)
            return {upper - 20, upper};
    }
    return {140, 200};
}

std::vector<SortimentRow> sortimentByAge(std::span<const StandVolumes> stands, SplitVolume volume,
                                         std::span<const SortimentRate> rates)
{
    std::vector<SortimentRow> rows;
    for (std::size_t index = 0; index < stands.size(); ++index) {
        const StandVolumes& stand = stands[index];
        const double split = volumeOf(stand, volume);
        if (split == 0)
            continue;
        const auto [lower, upper] = ageBand(stand.veku);
        bool first = true;
        for (const SortimentRate& rate : rates) {
            if (rate.vek <= lower || rate.vek > upper)
                continue;
            // The money is reckoned from the volume as the output stores it, so that a printed line
            // multiplies out.
            const double m1 = rounded(split * rate.prc / 100 * sortimentFactor, sortimentVolumeDecimals);
            // With a split of 100 m3, 50 per cent and costs of 6 in all, m1 is 33 and n1 is 6 * 33
            // * 0.66 = 130.68. The area stands in the stand's first row alone, so that a sum over
            // the rows counts it once.
            rows.push_back({.stand = static_cast<int>(index),
                            .veku = stand.veku - stand.veku / 5,
                            .p25 = first ? stand.p25 : 0,
                            .p1 = rate.prc,
                            .i1 = rate.sort,
                            .m1 = m1,
                            .dr_zas_cel = split * sortimentFactor,
                            .n1 = (rate.n1 + rate.n2 + rate.n3) * m1 * sortimentFactor,
                            .c1 = rate.trz * m1 * sortimentFactor});
            first = false;
        }
    }
    return rows;
}

} // namespace orvela
