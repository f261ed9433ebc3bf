/*
 * Builds the table rows in which up to three deduction or surcharge codes are entered, each beside
 * its percentage, with a total at the end. Member pointers tie every box to a field of the record,
 * so one builder serves forest land, stands and other land. The three row functions differ in the
 * pick lists they attach, in the check of a percentage and in how the total is formed. Their rows
 * then go to the block builder, which puts them under common headings.
 */
#include "cases/rows/slots.h"

#include "cases/rows/picks.h"
#include "editor/cards.h"
#include "engine/land.h"

#include <QLabel>

namespace orvela {
namespace {

using Percent = int Record::*;

struct Slot {
    Code code;
    Percent percent;
};

// The land fields serve both forest and other land; only the pick lists, the rule and the total
// differ between the two.
constexpr Slot ofLand[] = {
    {&Record::kd, &Record::psd}, {&Record::kd1, &Record::psd1}, {&Record::kd2, &Record::psd2}};
constexpr Slot ofStand[] = {
    {&Record::kp, &Record::psp}, {&Record::kp1, &Record::psp1}, {&Record::kp2, &Record::psp2}};
constexpr int slotWidth = 6;

/// `offer` gives a code's box its lists; `ruleOf`, if given, has the rule of a percentage.
Items cellsOf(const Page& page, const QString& caption, std::span<const Slot> slots,
              const std::function<void(Box&, Code)>& offer, Rule (*ruleOf)(Percent) = nullptr)
{
    Items cells{caption};
    for (const auto& [code, percent] : slots) {
        Box& codeBox = page.input(code).wide(slotWidth);
        offer(codeBox, code);
        cells.push_back(codeBox);
        cells.push_back(page.input(percent, ruleOf ? ruleOf(percent) : Rule()).withSign().wide(slotWidth));
    }
    return cells;
}

Box& total(const Page& page, const QString& name, std::function<double(const Record&)> sum)
{
    return page.shown(name, std::move(sum), 0).wide(slotWidth);
}

// Sizes are added, not signed values, so 10, -20 and 5 make 35.
int deductionsOf(const Record& record)
{
    return std::abs(record.psd) + std::abs(record.psd1) + std::abs(record.psd2);
}

// Each percentage is checked against the sum of all three. With 60 and 30 in place, a third of 10
// gives 100 and passes, while 20 gives 110 and is refused. The member pointer is captured by value
// because the rule is called long after this function has returned.
Rule deductionRule(Percent percent)
{
    return [percent](Record& r) {
        if (r.*percent < 0) {
            return refuse("Hodnota srážky lesního pozemku musí být kladná !",
                          "Chyba v hodnotě srážky pozemku", Icon::Stop);
        }
        // A 0 always passes: the other two may exceed the limit by themselves, and the box must have a way
        // out.
        if (r.*percent > 0 && deductionsOf(r) > 100)
            return refuse("Maximální % srážek může být 100%!", "Chyba hodnoty vstupu");
        return accept();
    };
}

} // namespace

SlotRow forestLandSlots(const Page& page)
{
    const auto offer = [&](Box& box, Code code) {
        // Only the first code is offered with both keys. The third gets its F2 list separately
        // below, since that list has its own title.
        page.offer(box, code == &Record::kd ? PickKeys::Both : PickKeys::Menu, pickForestDeduction(code));
        if (code == &Record::kd2)
            page.offer(box, PickKeys::F2, pickForestDeduction(code, "Srážky u lesních pozemků (ESC)"));
    };
    Items cells = cellsOf(page, "Kódy a sazby pro pozemek:", ofLand, offer, deductionRule);
    cells.push_back(total(page, "prcd", deductionsOf));
    return {cells, "(Srážky, absolutní hodnota (+)) "};
}

SlotRow standSlots(const Page& page)
{
    const auto offer = [&](Box& box, Code code) {
        page.offer(box, PickKeys::Both, pickStandAdjustment(code));
    };
    Items cells = cellsOf(page, "Kódy a sazby pro dřevinu:", ofStand, offer);
    // Signs count here: -10, 5 and 0 give -5.
    cells.push_back(total(page, "prcp", [](const Record& r) { return r.psp + r.psp1 + r.psp2; }));
    return {cells, "(Srážky (-), přirážka (+))"};
}

SlotRow landSlots(const Page& page, const LandAdjustments& adjustments)
{
    const auto offer = [&](Box& box, Code code) {
        page.offer(box, PickKeys::Both, pickLandAdjustment(code, adjustments));
    };
    Items cells = cellsOf(page, "Kódy a sazby pro pozemek:", ofLand, offer);
    // This total comes from the engine's land stages, not from adding up the three boxes.
    cells.push_back(total(page, "prcd", [](const Record& r) { return landStagesOf(r).prcd; }));
    return {cells, R"((Procenta nutno zadávat jako "záporné" pro srážky, jako "kladné" pro přirážky))"};
}

QWidget& slotsBlock(const QString& heading, const std::vector<SlotRow>& rows)
{
    ItemRows lines{{stretch, "Kód1", "Procenta1", "Kód2", "Procenta2", "Kód3", "Procenta3", "Celkem %"}};
    for (const SlotRow& row : rows) {
        QLabel& explanation = hint(row.hint);
        // The hint is greyed together with its row. The state is read from the first cell, so a
        // row must not be empty and must begin with a widget.
        explanation.setEnabled(std::get<QWidget*>(row.cells.front().content)->isEnabled());
        lines.push_back(row.cells);
        lines.push_back({explanation});
    }
    return card(heading, aligned(lines));
}

} // namespace orvela
