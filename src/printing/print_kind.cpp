/*
 * Asks for the kind of an annex or the detail of a printout with totals, and gives the order tag
 * of each kind. Dialog answers are positions in a list, translated back into values here.
 */
#include "printing/print_kind.h"

#include "platform/forms/choice.h"

#include <algorithm>

namespace orvela {

std::optional<PrintKind> jak(const std::vector<PrintKind>& offered)
{
    // Captions and results stand together, so the position that choose returns leads straight to
    // the result.
    static constexpr std::pair<const char*, std::optional<PrintKind>> options[] = {
        {"&Věcné břemeno", PrintKind::Easements},
        {"&Netiskni nic", std::nullopt},
        {"Dle \"&Oddělení - porost - skupina - Dřevina\"", PrintKind::ByStand},
        {"Dle \"Čísel &parcel\"", PrintKind::ByParcel},
        {"Dle \"&Druhu pozemku / čísel parcel\"", PrintKind::ByLandKind},
    };
    // Must remain the position of the entry without a kind if the list is reordered.
    constexpr int printNothing = 1;

    std::vector<Choice> choices;
    // The entry without a kind stays enabled whatever is offered, so there is a way out even with
    // an empty list.
    for (const auto& [caption, kind] : options)
        choices.push_back({caption, !kind || std::ranges::count(offered, *kind) > 0});
    return options[choose("Vyberte typ pro tiskový výstup", choices, printNothing)].second;
}

std::optional<PrintKind> jakj()
{
    return jak({PrintKind::ByParcel, PrintKind::ByStand});
}

Details jakt()
{
    const int chosen = choose("Vyberte metodu pro tiskový výstup",
                              {{"Výstup sestavy &včetně detailu"}, {"Výstup sestavy  &bez detailu"}});
    return chosen == 0 ? Details::Shown : Details::Hidden;
}

QString tagOf(PrintKind kind)
{
    switch (kind) {
    case PrintKind::ByLandKind:
        return "prt1";
    case PrintKind::ByParcel:
        return "tejk";
    case PrintKind::ByStand:
        return "prt2";
    case PrintKind::Easements:
        break;
    }
    return {};
}

} // namespace orvela
