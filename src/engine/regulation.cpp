/*
 * Looks up species in the regulation's list; whatever starts from a code goes through findSpecies,
 * so that an abbreviation and a group number come from the same row.
 */
#include "engine/regulation.h"

#include "engine/codes.h"

#include <tuple>

namespace orvela {

const Species* Regulation::findSpecies(std::string_view s55) const
{
    const auto found = species.find(speciesCode(s55));
    return found == species.end() ? nullptr : &found->second;
}

std::optional<std::string> Regulation::abbreviationOf(std::string_view s55) const
{
    const Species* found = findSpecies(s55);
    return found ? std::optional(found->zkratka) : std::nullopt;
}

const Species* Regulation::findAbbreviation(std::string_view beginning) const
{
    const Species* first = nullptr;
    // The map has no order of its own, so every species is compared; equal abbreviations are
    // settled by the lower code, which keeps the answer independent of the map's order.
    for (const auto& [code, candidate] : species) {
        if (candidate.zkratka.starts_with(beginning) &&
            (!first || std::tie(candidate.zkratka, code) < std::tie(first->zkratka, first->s55)))
            first = &candidate;
    }
    return first;
}

int Regulation::groupOf(std::string_view s55) const
{
    const Species* found = findSpecies(s55);
    return found && found->group >= 1 && found->group <= groupCount ? found->group : group::none;
}

} // namespace orvela
