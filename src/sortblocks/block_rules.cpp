#include "sortblocks/block_rules.h"

#include "engine/codes.h"
#include "engine/site_class.h"
#include "engine/species_check.h"
#include "engine/species_groups.h"
#include "platform/basics/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace orvela {
namespace {

constexpr bool BlockRecord::*completenessFlags[] = {&BlockRecord::t1, &BlockRecord::t2, &BlockRecord::t3,
                                                    &BlockRecord::t4, &BlockRecord::t5, &BlockRecord::t6,
                                                    &BlockRecord::t7, &BlockRecord::t8};

void storeField(BlockRecord& record, double BlockRecord::*member, double value)
{
    const double result = rounded(value, fieldOf(member).decimals);
    record.*member = std::isfinite(result) ? result : 0;
}

void takeShareFromAreas(BlockRecord& record)
{
    storeField(record, &BlockRecord::zast, record.p17 == 0 ? 0 : record.p25 * 100 / record.p17);
}

/// The diameter class as a number; blanks and what is not a number count as 0.
int diameterOf(const BlockRecord& record)
{
    const std::string_view text = withoutBlanksAround(record.vyc);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool byGrowthTables(const BlockRecord& record)
{
    return withoutBlanksAround(record.m_z) == "9";
}

void writeNames(BlockRecord& record, const BlockModels& models)
{
    for (int n = 0; n < assortmentCount; ++n)
        record.*assortmentNames[n] = models.names[n];
}

template <class... Members>
void copyMembers(const BlockRecord& from, BlockRecord& to, Members... members)
{
    ((to.*members = from.*members), ...);
}

} // namespace

void BlockStatus::follow(Trigger trigger, const BlockRecord& record)
{
    const auto drawSource = [&](bool namesTheVolume) {
        fromPlan = record.tv;
        namesVolume = namesTheVolume;
    };
    switch (trigger) {
    case Trigger::Opening:
        fromPlan = true; // whatever the record says, until the first redraw
        unsortable = !record.ts;
        unsorted = !record.tv;
        break;
    case Trigger::Stand:
        drawSource(false);
        unsortable = !record.ts;
        break;
    case Trigger::Quality:
        drawSource(true);
        break;
    case Trigger::Volume:
        drawSource(false);
        unsortable = !record.ts;
        unsorted = !record.tv;
        break;
    case Trigger::Diameter:
        unsortable = !record.ts;
        unsorted = !record.tv;
        break;
    case Trigger::Move:
        drawSource(false);
        [[fallthrough]];
    case Trigger::CarriedOver:
        unsortable = !record.ts;
        unsorted = !record.tv && !byGrowthTables(record);
        break;
    case Trigger::DetailTab:
        drawSource(false);
        unsortable = !record.ts;
        unsorted = !record.tv && !record.te;
        break;
    }
}

QString BlockStatus::source() const
{
    if (namesVolume)
        return fromPlan ? "Hmota sk. a d1,3 z LHP:" : "Hmota sk. a d1,3 z RT :";
    return fromPlan ? "(Datový zdroj z LHP)" : "(Datový zdroj z RT)";
}

void BlockState::count(const Table& block, bool onList)
{
    reccp = reccs = 0;
    const int ts = block.fieldIndex("ts");
    const int tv = block.fieldIndex("tv");
    for (int row = 0; row < block.count(); ++row) {
        if (block[row].isDeleted())
            continue;
        ++reccp;
        reccs += block[row].flag(ts) && (!onList || block[row].flag(tv));
    }
}

bool& BlockState::flag(bool BlockRecord::*member, int row, const BlockRecord& stored)
{
    if (row != flagsRow_) {
        for (std::size_t n = 0; n < flags_.size(); ++n)
            flags_[n] = stored.*completenessFlags[n];
        flagsRow_ = row;
    }
    return flags_[std::ranges::find(completenessFlags, member) - std::begin(completenessFlags)];
}

const Completeness& BlockState::flags(int row, const BlockRecord& stored)
{
    flag(&BlockRecord::t1, row, stored);
    return flags_;
}

void writeCompleteness(BlockRecord& record, const Completeness& flags)
{
    for (std::size_t n = 0; n < flags.size(); ++n)
        record.*completenessFlags[n] = flags[n];
    record.tf = std::ranges::all_of(flags, std::identity());
}

Valuation<BlockRecord> blockValuation(const BlockModels& models, const Regulation& regulation,
                                      BlockState& state)
{
    const auto sortiment = [&models, &regulation](BlockRecord& record) {
        vypsrt(record, models.view(), regulation);
    };
    const auto move = [sortiment, &state](BlockRecord& record) {
        sortiment(record);
        const Trigger trigger = state.pending.value_or(Trigger::Move);
        if (trigger == Trigger::Move)
            state.siteClassLocked = false;
        state.status.follow(trigger, record);
        state.pending.reset();
    };
    return {sortiment, move, move};
}

Verdict checkGroupArea(BlockRecord& record, bool& t1)
{
    if (record.p17 <= 0 || record.p17 < record.p25)
        return refuse(" Výměra skupiny musí být nenulová, nebo >= výměře dřeviny! ");
    takeShareFromAreas(record);
    t1 = true;
    return accept();
}

Verdict checkSpeciesArea(BlockRecord& record, bool& t2)
{
    if (record.p25 > record.p17) {
        record.p25 = 0;
        t2 = false;
        return refuse(" Výměra dřeviny musí být < nebo = výměře porostní skupiny ! ");
    }
    takeShareFromAreas(record);
    t2 = true;
    return accept();
}

Verdict checkShare(BlockRecord& record, bool& t2)
{
    if (record.zast <= 0 || record.zast > 100) {
        t2 = false;
        return refuse(" Zastoupení dřeviny musí být > 0 a <=100 ! ");
    }
    storeField(record, &BlockRecord::p25, record.p17 * record.zast / 100);
    t2 = true;
    return accept();
}

Verdict checkStocking(BlockRecord& record, bool& t6)
{
    t6 = record.p22 > 0 && record.p22 <= 15;
    return t6 ? accept() : refuse("Zakmenění není v intervalu 1 až 15");
}

Verdict checkSiteIndex(BlockRecord& record, const Regulation& regulation, BlockState& state, bool& t8)
{
    if (record.p28 != 0 && !isSiteIndex(record.p28)) {
        record.p28 = 0;
        t8 = false;
        state.siteClassLocked = false;
        return refuse(" AVB musí být v intervalu 10 až 40, nebo 0! ");
    }
    if (record.p28 != 0) {
        record.bos = bs(regulation, record.s55, record.veku, record.p28);
        state.siteClassLocked = true;
    }
    return accept();
}

Verdict checkSiteClass(BlockRecord& record, int before, const Regulation& regulation, bool& t8)
{
    const int highest = rb(regulation.groupOf(record.s55));
    t8 = record.bos >= 1 && record.bos <= highest;
    if (!t8)
        return warn(QString(" Bonitní stupeň musí být v intervalu 1 až %1 ! ").arg(highest % 10));
    if (record.bos != before)
        record.p28 = 0;
    return accept();
}

Verdict checkSpecies(BlockRecord& record, const Regulation& regulation, BlockState& state, bool& t7)
{
    const SpeciesCheck result = valids55(record.s55, t7, regulation);
    if (isSiteIndex(record.p28)) {
        record.bos = bs(regulation, record.s55, record.veku, record.p28);
        state.siteClassLocked = true;
    }
    return result == SpeciesCheck::Unknown ? warn(unknownSpeciesMessage, unknownSpeciesTitle) : accept();
}

void sortimentVolume(BlockRecord& record, const BlockModels& models, const Regulation& regulation)
{
    vypsrt(record, models.view(), regulation);
    if (diameterOf(record) > 0 || record.celk > 0)
        record.tv = true;
}

void sortimentDiameter(BlockRecord& record, const BlockModels& models, const Regulation& regulation)
{
    vypsrt(record, models.view(), regulation);
    if (record.celk > 0 && diameterOf(record) > 0)
        record.tv = true;
}

BlockRecord newBlockRecord(const std::string& ico, const BlockModels& models)
{
    BlockRecord record;
    record.dr_p = forestLand;
    record.ico = ico;
    record.s55 = "00";
    writeNames(record, models);
    return record;
}

BlockRecord carriedOverBlock(const BlockRecord& source, const BlockModels& models)
{
    using R = BlockRecord;
    BlockRecord copy;
    copy.dr_p = forestLand;
    copyMembers(source, copy, &R::dr_p, &R::pravni, &R::ico, &R::x40, &R::x411, &R::x41, &R::y39,
                &R::p21_p21ch, &R::p18, &R::veku, &R::p17, &R::obm, &R::hs, &R::p22, &R::bos, &R::p28,
                &R::kval, &R::vyc, &R::m_z);
    writeNames(copy, models);
    return copy;
}

double moneyOf(const BlockRecord& record, int assortment)
{
    return record.*assortmentVolumes[assortment] * record.*assortmentPrices[assortment];
}

double shareOf(const BlockRecord& record, int assortment)
{
    return record.celk != 0 ? record.*assortmentVolumes[assortment] / record.celk * 100 : 0;
}

std::array<double, assortmentCount> barLengths(const BlockRecord& record)
{
    double sum = 0;
    for (int n = 0; n < assortmentCount; ++n)
        sum += shareOf(record, n);
    std::array<double, assortmentCount> lengths;
    for (int n = 0; n < assortmentCount; ++n)
        lengths[n] = sum > 0 ? shareOf(record, n) / sum * fullBar : emptyBar;
    return lengths;
}

} // namespace orvela
