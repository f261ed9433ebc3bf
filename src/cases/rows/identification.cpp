/*
 * Lays out the identification block as two aligned lines of captioned boxes. The parcel's boxes
 * and those of kind and area are made separately, so that a page can word captions and attach
 * rules in its own way, and identificationBlock joins them into the first line. The second line
 * starts with what the caller passes and ends with the easement and the legal relation.
 */
#include "cases/rows/identification.h"

#include "cases/case_lists.h"
#include "editor/cards.h"

#include <QLabel>
#include <QLayout>

namespace orvela {
namespace {

// `first` is taken by value, so the caller's row stays as it was.
Items joined(Items first, const Items& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The easement and the legal relation.
Items legalBoxes(const Page& page)
{
    return {captioned("Věcné břemeno", page.input(&Record::vb).length(8).grouped().wide(15)),
            captioned("Právní", page.input(&Record::pravni).wide(7)), stretch};
}

} // namespace

Items parcelBoxes(const Page& page, const QString& katastrCaption, const QString& knCaption)
{
    Box& katastr = page.input(&Record::katastr);
    katastr.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); // as wide as the boxes below it
    return {captioned(katastrCaption, katastr),
            captioned("List vlast.", page.input(&Record::lv).wide(6)),
            captioned("Parcela", page.input(&Record::parcela)),
            captioned("Podlomení", page.input(&Record::podlomeni).wide(7)),
            captioned("Díl", page.input(&Record::dil).wide(2)),
            captioned("Část", page.input(&Record::cast).wide(2)),
            captioned(knCaption, page.input(&Record::kn).wide(3))};
}

// The caller makes the box of the kind, because forest land only displays it while other land lets
// it be typed. The name is looked up from the record's `dr_p` whenever the box is evaluated, so it
// follows a changed kind.
Items landKindAndArea(const Page& page, Box& kind, const Rule& areaRule)
{
    const auto name = [&opened = page.opened](const Record& r) { return landKindName(opened.lists, r.dr_p); };
    Box& area = page.input(&Record::parc_m2, areaRule).grouped().wide(10);
    return {captioned("Kód", kind.wide(3)), captioned("Druh pozemku", page.shownText("dr_poz", name, 24)),
            captioned("Výměra parcely", across({area, hint(" m2")})), stretch};
}

QWidget& identificationBlock(const Page& page, const ParcelLine& line, const Items& below)
{
    // The first parcel box gets a grid cell of its own, which sets the column that `below` shares,
    // and the others go side by side into the second cell. `line.parcel` must therefore hold at
    // least one item.
    const Items rest = joined({line.parcel.begin() + 1, line.parcel.end()}, line.kindAndArea);
    return card("Identifikační údaje",
                aligned({{line.parcel.front(), across(rest)}, {across(below), across(legalBoxes(page))}}));
}

QWidget& forestIdentification(const Page& page)
{
    // The kind is made with `shown`, not `input`, so a forest record can't be turned into other
    // land from this block.
    const ParcelLine line{parcelBoxes(page, "Katastr ", "KN/PK"),
                          landKindAndArea(page, page.shown(&Record::dr_p))};
    return identificationBlock(page, line, standBoxes(page));
}

} // namespace orvela
