#include "engine/species_check.h"

#include "engine/codes.h"

namespace orvela {
namespace {

bool isLowerCase(char letter)
{
    return letter >= 'a' && letter <= 'z';
}

bool isAbbreviation(std::string_view typed)
{
    typed = withoutBlanksAround(typed);
    if (typed.empty())
        return false;
    const bool accented = static_cast<unsigned char>(typed[0]) >= 0x80;
    return accented || isLowerCase(typed[0]) || (typed[0] >= 'A' && typed[0] <= 'Z');
}

SpeciesCheck replaceAbbreviation(std::string& s55, const Regulation& regulation)
{
    for (char& letter : s55) {
        if (isLowerCase(letter))
            letter = static_cast<char>(letter - 'a' + 'A');
    }
    const Species* species = regulation.findAbbreviation(s55);
    s55 = species ? species->s55 : std::string();
    return species ? SpeciesCheck::Known : SpeciesCheck::Unknown;
}

} // namespace

SpeciesCheck valids55v(std::string& s55, const Regulation& regulation)
{
    s55 = std::string(withoutBlanksAround(s55));
    if (isAbbreviation(s55))
        return replaceAbbreviation(s55, regulation);
    if (s55.size() == 1)
        s55.insert(0, 1, ' ');
    if (!isStocked(s55) || s55 == " 0")
        return SpeciesCheck::Passed;
    return regulation.findSpecies(s55) ? SpeciesCheck::Known : SpeciesCheck::Unknown;
}

SpeciesCheck valids55(Record& record, const Regulation& regulation)
{
    return valids55(record.s55, record.t7, regulation);
}

SpeciesCheck valids55(std::string& s55, bool& t7, const Regulation& regulation)
{
    const bool abbreviation = isAbbreviation(s55);
    const SpeciesCheck result = valids55v(s55, regulation);
    if (!abbreviation || result == SpeciesCheck::Unknown)
        t7 = false;
    return result;
}

} // namespace orvela
