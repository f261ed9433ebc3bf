#pragma once

#include <array>

namespace orvela {

/// An order in which a data set can be listed or exported.
struct SortOption {
    const char* caption; ///< & stands before the access key
    const char* tag;     ///< empty is the order of entry
};

constexpr std::array<SortOption, 9> sortOptions{{
    {"Pr&ostorové rozdělení lesa", "porost"},
    {"&Parcela", "parcela"},
    {"Katastrální ú&zemí", "majet"},
    {"Kód dřevin&y", "s55"},
    {"Po&řadí zápisu vět", ""},
    {"&Vlastník", "ico"},
    {"Druh pozemk&u", "dr_p"},
    {"Chy&bné / neúplné záznamy", "tf"},
    {"V&ěk porostu", "vek"},
}};

/// The index of the option that is chosen at first.
constexpr int orderOfEntry = 4;

} // namespace orvela
