#pragma once

#include "engine/regulation.h"

namespace orvela {

enum class SpeciesCheck {
    Known,   ///< a species of the list
    Passed,  ///< blank, "96", "00" or a lone 0, which are not looked up
    Unknown, ///< the caller shows the message below, with an exclamation icon
};

constexpr const char* unknownSpeciesMessage = " Neexistujicí kód / zkratka dřeviny ! ";
constexpr const char* unknownSpeciesTitle = "Chyba vstupních dat";

/// Turns a typed abbreviation, or its beginning, into the species code and puts a blank before a single
/// digit. An unknown abbreviation is blanked; an unknown code stays. Serves any kind of record.
SpeciesCheck valids55v(std::string& s55, const Regulation& regulation);

/// The check of the case editor, on its non-forest stand page (`valids55n`) too. It also clears the species
/// flag `t7`, unless a known abbreviation was typed; setting the flag is up to the editor.
SpeciesCheck valids55(Record& record, const Regulation& regulation);

/// The same for a record of another type, with its code and its species flag.
SpeciesCheck valids55(std::string& s55, bool& t7, const Regulation& regulation);

} // namespace orvela
