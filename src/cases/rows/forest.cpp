/*
 * Makes the parts of a detail page that only forest land has: the management set, the plan's
 * figures and the rows of results. The management set and the rotation are inputs, and the other
 * boxes only display. A displayed figure comes from one of four sources: a member of the record, a
 * value that ineve derives from the record and the regulation, a price looked up by site type, or
 * the fixed saleability. The functions make their boxes through the Page and hand them back for
 * the caller to place.
 */
#include "cases/rows/forest.h"

#include "cases/rows/picks.h"
#include "editor/cards.h"
#include "engine/display_values.h"

#include <QGridLayout>
#include <QLabel>

namespace orvela {
namespace {

constexpr QColor planBrown{0x8a, 0x4b, 0x14};
constexpr QColor growthTableGreen{0x17, 0x73, 0x33};

QLabel& planNote(Form& form)
{
    QLabel& note = heading("Info PTM");
    note.setObjectName("Info PTM");
    // Qt emits customContextMenuRequested only under this policy, so without it the right mouse
    // button would not bring up the explanation.
    note.setContextMenuPolicy(Qt::CustomContextMenu);
    // With the form as context object, Qt drops the connection when either the label or the form
    // is destroyed.
    QObject::connect(&note, &QWidget::customContextMenuRequested, &form, [] {
        tell(
            "Pokud jsou data importována z LHP, obsahují položky údaje k počátku LHP, propočet porostní zásoby (dle zakmenění a zastoupení dřeviny) a d1,3 z RT je na aktuální věk",
            "INFORMACE O OBSAHU HODNOT (hnědé LHP, zelené RT)");
    });
    return note;
}

// Calls ineve each time the box is evaluated and takes the one figure that `value` points to. The
// result is not written into the record, so a new figure here needs a member in DisplayValues and
// none in Record.
Box& displayed(const Page& page, const QString& name, double DisplayValues::*value)
{
    return page.shown(
        name, [&opened = page.opened, value](const Record& r) { return ineve(r, opened.regulation).*value; },
        2);
}

/// The regulation sets no saleability of forest apart from 1.
Box& saleability(const Page& page, const QString& name)
{
    return page.shown(
        name, [](const Record&) { return 1; }, 3);
}

} // namespace

// The menu key opens the register as a table view and F2 opens the pick list; both fill in the set
// and its rotation together. The rotation has its own input, so it can be typed over afterwards.
// `leavingSet` governs only leaving the box of the set.
Items managementRow(const Page& page, Leaving leavingSet)
{
    Box& set = page.input(&Record::hs, {}, leavingSet).wide(inputWidth);
    page.offer(set, PickKeys::Menu, browseManagementSets);
    page.offer(set, PickKeys::F2, pickManagementSet);
    return {"Hospodářský soubor:", set, across({"Obmýtí:", page.input(&Record::obm).wide(4), stretch})};
}

QWidget& planBlock(const Page& page)
{
    // The text colour tells where a figure comes from, brown for the plan and green for the growth
    // tables, as the title of the note explains. A new figure has to go through `plan` or
    // `growthTable` to keep that meaning.
    const auto figure = [&](double Record::*member, const QColor& colour) -> Box& {
        Box& box = page.shown(member).bare().wide(6);
        // Changing one role in a copy of the box's own palette leaves its other colours as they
        // were.
        QPalette palette = box.palette();
        palette.setColor(QPalette::Text, colour);
        box.setPalette(palette);
        return box;
    };
    const auto plan = [&](double Record::*member) -> Item { return figure(member, planBrown); };
    const auto growthTable = [&](double Record::*member) -> Item { return figure(member, growthTableGreen); };
    // The bracket opened before "PZ LHP" closes after the last "cm", so the four rows read as one
    // remark; a row added at the end has to take over the closing bracket.
    const ItemRows rows{
        {planNote(page.form)},
        {"( PZ LHP:", plan(&Record::dr_zas_cel), "RT:", growthTable(&Record::objem), hint("m3 b.k.")},
        {"Etát TV:", plan(&Record::dr_tv), "TO:", plan(&Record::dr_to), stretch},
        {"Výč. tl. d1,3 LHP:", plan(&Record::tloustka), "RT:", growthTable(&Record::d1_3), hint("cm )")},
    };
    return card({}, airy(rows, 1));
}

Items ageFactorRow(const Page& page)
{
    return resultRow("Věkový hodnotový faktor (fa):", page.shown(&Record::vek_f));
}

Items correctionFactorRow(const Page& page)
{
    return resultRow("Opravný faktor ( 1 / fuv ):", page.shown(&Record::vek_fo));
}

Items basePriceRow(const Page& page)
{
    // The lookup goes by the site type code in `p21_p21ch`. A code that the regulation doesn't
    // list, or an empty one it doesn't know, shows a price of 0 rather than an error.
    const auto price = [&opened = page.opened](const Record& r) {
        return opened.regulation.slt.find(r.p21_p21ch).value_or(0);
    };
    return resultRow("Základní cena pozemku:", page.shown("cena_m2", price, 2), "Kč/m2");
}

Items adjustedPriceRow(const Page& page)
{
    return resultRow("Upravená cena pozemku:", displayed(page, "ucp", &DisplayValues::ucp), "Kč/m2");
}

Items landSaleabilityRow(const Page& page)
{
    return resultRow("Koeficient prodejnosti pozemku:", saleability(page, "land saleability"));
}

Items cultureCostRow(const Page& page)
{
    return resultRow("c:", displayed(page, "cc", &DisplayValues::cc), "Kč/m2");
}

Items standValueRow(const Page& page)
{
    return resultRow("Au:", displayed(page, "kcau", &DisplayValues::kcau), "Kč/m2");
}

Items ageCoefficientRow(const Page& page)
{
    return resultRow("Věkový koeficient porostu Kv:", page.shown(&Record::kopr));
}

Items standSaleabilityRow(const Page& page)
{
    return resultRow("Koeficient prodejnosti porostu:", saleability(page, "stand saleability"));
}

} // namespace orvela
