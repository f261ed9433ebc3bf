#include "engine/recomputation.h"

#include "engine/codes.h"
#include "engine/forest.h"
#include "engine/non_forest_stand.h"
#include "engine/simplified.h"
#include "engine/site_class.h"

#include <limits>

namespace orvela {
namespace {

int currentAge(const Record& record, const Recomputation& how)
{
    using Limits = std::numeric_limits<int>;
    const int shifted =
        static_cast<int>(std::clamp<long long>(0LL + record.p18 + how.df, Limits::min(), Limits::max()));
    switch (how.ageMode) {
    case AgeMode::FromPlan:
        return shifted;
    case AgeMode::Entered:
        return record.veku != 0 && record.veku == shifted ? shifted : record.p18;
    case AgeMode::Keep:
        break;
    }
    return record.veku;
}

/// A flag that the editor has set stays, even where the inputs alone would not justify it.
void setJustifiedFlags(Record& record, const Regulation& regulation)
{
    record.t1 |= record.p17 > 0;
    record.t2 |= record.p25 > 0;
    record.t3 |= record.veku > 0;
    if (regulation.slt.find(record.p21_p21ch))
        record.t4 = record.t5 = true;
    record.t6 |= record.p22 > 0;
    record.t7 |= regulation.findSpecies(record.s55) != nullptr;
    record.t8 |= isSiteIndex(record.p28) || (record.bos >= 1 && record.bos <= siteClassCount);
}

} // namespace

void valueInBatch(Record& record, const Regulation& regulation, ValuationMethod method)
{
    if (method == ValuationMethod::NonForestStands)
        vyp33(record, regulation);
    else if (method == ValuationMethod::Simplified)
        jednod(record, regulation);
    else if (method == ValuationMethod::AgeValueFactors && record.isForest())
        zuvranku(record, regulation);

    // The rates of the other two methods don't ask whether the species exists.
    if (record.isForest() && isStocked(record.s55) && !regulation.findSpecies(record.s55))
        record.tf = false;
}

void prep(Record& record, const Regulation& regulation, const Recomputation& how)
{
    // The site class depends on the age, so the age moves first.
    if (record.isForest()) {
        record.veku = currentAge(record, how);
        if (isSiteIndex(record.p28))
            record.bos = bs(record, regulation);
    }

    record.tf = true; // unless the valuation finds otherwise
    valueInBatch(record, regulation, how.method);
    setJustifiedFlags(record, regulation);

    if (record.isForest())
        return;
    record.tf = false;
    if (how.method != ValuationMethod::NonForestStands) {
        record.veku = 0;
        record.s55 = "xx";
    }
}

} // namespace orvela
