#pragma once

#include <string>
#include <string_view>

// How the typed codes of a record are read.

namespace orvela {

std::string_view withoutBlanksAround(std::string_view text);

/// The two characters of `s55` that name the species, padded with blanks. Codes compare as texts, in which
/// " 5" comes before "10".
std::string speciesCode(std::string_view s55);

/// Non-stocked land ("96") or no species at all.
bool isBareLand(std::string_view s55);

/// Neither bare land nor the "00" of a record that is still to be filled in.
bool isStocked(std::string_view s55);

/// The lists from which a land kind `dr_p` takes its price codes.
enum class LandClass { Forest, Agricultural, Building, Other };

LandClass landClassOf(int dr_p);

} // namespace orvela
