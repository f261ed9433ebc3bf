/*
 * Builds the framed block that says which parcel and stand a record describes. Small functions
 * return groups of captioned boxes bound to record fields; identificationBlock sets such groups on
 * two lines, and forestIdentification is one ready combination. Captions, the land kind box and
 * the area rule come from the caller where they vary.
 */
#include "editor/blocks/identification.h"

#include "editor/case_lists.h"

#include <QLabel>
#include <QLayout>

namespace orvela {
namespace {

QLayout& lineOf(const ItemRows& groups)
{
    Items items;
    for (const Items& group : groups)
        items.insert(items.end(), group.begin(), group.end());
    // The stretch takes the spare width, so the boxes stay together at the left.
    items.push_back(stretch);
    return across(items);
}

} // namespace

Item captioned(const QString& caption, const Item& box)
{
    QLayout& both = down({caption, box});
    both.setSpacing(1);
    return both;
}

Items parcelBoxes(const Page& page, const QString& katastrCaption, const QString& knCaption)
{
    // A braced list is evaluated from left to right, so the boxes are created in the order in
    // which they are shown.
    return {captioned(katastrCaption, page.input(&Record::katastr).wide(26)),
            captioned("List vlast.", page.input(&Record::lv).wide(6)),
            captioned("Parcela", page.input(&Record::parcela)),
            captioned("Podlomení", page.input(&Record::podlomeni).wide(7)),
            captioned("Díl", page.input(&Record::dil).wide(2)),
            captioned("Část", page.input(&Record::cast).wide(2)),
            captioned(knCaption, page.input(&Record::kn).wide(3))};
}

Items landKindAndArea(const Page& page, Box& kind, const Rule& areaRule)
{
    const auto name = [&open = page.open](const Record& r) { return landKindName(open.lists, r.dr_p); };
    return {captioned("Kód", kind.wide(3)), captioned("Druh pozemku", page.shownText("dr_poz", name, 22)),
            captioned("Výměra parcely",
                      across({page.input(&Record::parc_m2, areaRule).grouped().wide(10), hint("m2")}))};
}

Items standBoxes(const Page& page)
{
    return {captioned("Oddělení", page.input(&Record::x40).wide(6)),
            captioned("Porost", page.input(&Record::x41).wide(4)),
            captioned("Skupina", page.input(&Record::y39)), captioned("Etáž", page.input(&Record::x411))};
}

Items legalBoxes(const Page& page)
{
    // Eight digits in groups, such as 12 345 678, take ten places, so the box is wider than its
    // length.
    return {captioned("Věcné břemeno", page.input(&Record::vb).length(8).grouped().wide(11)),
            captioned("Právní", page.input(&Record::pravni).wide(3))};
}

QWidget& identificationBlock(const ItemRows& first, const ItemRows& second)
{
    return framed("Identifikační údaje", down({lineOf(first), lineOf(second)}));
}

QWidget& forestIdentification(const Page& page)
{
    // A statement of its own, because the order in which function arguments are evaluated is
    // unspecified; this way the parcel boxes are made before the stand boxes.
    const ItemRows parcel{parcelBoxes(page, "Katastr ", "KN/PK"),
                          landKindAndArea(page, page.shown(&Record::dr_p))};
    return identificationBlock(parcel, {standBoxes(page), legalBoxes(page)});
}

} // namespace orvela
