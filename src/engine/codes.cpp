#include "engine/codes.h"

#include "engine/record.h"

namespace orvela {

std::string_view withoutBlanksAround(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string speciesCode(std::string_view s55)
{
    std::string code(s55.substr(0, 2));
    code.resize(2, ' ');
    return code;
}

bool isBareLand(std::string_view s55)
{
    const std::string_view code = withoutBlanksAround(s55.substr(0, 2));
    return code == "96" || code.empty();
}

bool isStocked(std::string_view s55)
{
    return !isBareLand(s55) && !s55.starts_with("00");
}

LandClass landClassOf(int dr_p)
{
    switch (dr_p) {
    case forestLand:
        return LandClass::Forest;
    case 13:
        return LandClass::Building;
    case 11:
    case 14:
        return LandClass::Other;
    default:
        return LandClass::Agricultural;
    }
}

} // namespace orvela
