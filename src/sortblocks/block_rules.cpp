/*
 * Sortiments single records through vypsrt and keeps what the editor shows about them in step.
 * After a move the valuation reckons the record first and then lets BlockStatus::follow derive the
 * texts from its flags; a trigger left in BlockState::pending replaces the move once. The
 * completeness flags take another path: they gather in BlockState for one row at a time until
 * writeCompleteness puts them into a record.
 */
#include "sortblocks/block_rules.h"

#include "engine/codes.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace orvela {
namespace {

constexpr bool BlockRecord::*completenessFlags[] = {&BlockRecord::t1, &BlockRecord::t2, &BlockRecord::t3,
                                                    &BlockRecord::t4, &BlockRecord::t5, &BlockRecord::t6,
                                                    &BlockRecord::t7, &BlockRecord::t8};

/// The diameter class as a number; blanks and what is not a number count as 0.
int diameterOf(const BlockRecord& record)
{
    const std::string_view text = withoutBlanksAround(record.vyc);
    int number = 0;
    // Parsing stops at the first character that doesn't fit, so "24a" gives 24; when it fails or
    // overflows, number keeps its 0.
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

// Members that a case doesn't set keep what an earlier trigger gave them; Quality, for one, leaves
// both warnings alone.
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
        // A move redraws the source and then both warnings; a carried-over record starts below and
        // keeps the source text.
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
        // The bool adds 0 or 1. Of three records with ts, one of them with tv, it counts 3 at
        // opening and 1 on the list.
        reccs += block[row].flag(ts) && (!onList || block[row].flag(tv));
    }
}

bool& BlockState::flag(bool BlockRecord::*member, int row, const BlockRecord& stored)
{
    // The flags are loaded once per row; coming back after another row reads stored again, so
    // changes not written by then are lost.
    if (row != flagsRow_) {
        for (std::size_t n = 0; n < flags_.size(); ++n)
            flags_[n] = stored.*completenessFlags[n];
        flagsRow_ = row;
    }
    // member has to be one of t1 to t8: for another the search ends at position 8, past the array.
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
    // The valuation keeps references to models, regulation and state, so all three have to outlive
    // it.
    const auto sortiment = [&models, &regulation](BlockRecord& record) {
        vypsrt(record, models.view(), regulation);
    };
    const auto move = [sortiment, &state](BlockRecord& record) {
        sortiment(record);
        const Trigger trigger = state.pending.value_or(Trigger::Move);
        // Only a real move frees the site class; another pending trigger, such as a carried-over
        // record, keeps the lock.
        if (trigger == Trigger::Move)
            state.siteClassLocked = false;
        state.status.follow(trigger, record);
        state.pending.reset();
    };
    return {sortiment, move, move};
}

void sortimentVolume(BlockRecord& record, const BlockModels& models, const Regulation& regulation)
{
    vypsrt(record, models.view(), regulation);
    // Either is enough here, while sortimentDiameter wants both: class 24 with celk at 0 sets tv
    // here but not there. Neither function clears tv itself.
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
    // What isn't listed keeps the defaults of a fresh record, so a new stand member carries over
    // only when added here.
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
    // Shares of 60 and 20 sum to 80 and give 183.75 and 61.25 pixels, so the bars together make
    // 245 even where the shares don't make 100.
    for (int n = 0; n < assortmentCount; ++n)
        lengths[n] = sum > 0 ? shareOf(record, n) / sum * fullBar : emptyBar;
    return lengths;
}

} // namespace orvela
