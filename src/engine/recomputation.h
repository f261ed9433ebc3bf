#pragma once

#include "engine/regulation.h"

// What a command that goes through a whole data set does to each record.

namespace orvela {

/// How the records of a kind of data set are valued.
enum class ValuationMethod {
    AgeValueFactors, ///< own and imported data: the forest records, by `zuvranku`
    NonForestStands, ///< every record, by `vyp33`
    Simplified,      ///< the forest records, by `jednod`
    None,
};

void valueInBatch(Record& record, const Regulation& regulation, ValuationMethod method);

/// What becomes of the current age of a forest record.
enum class AgeMode {
    Keep,     ///< "Q": it stays
    FromPlan, ///< "A": the plan age plus the years since the plan began
    Entered,  ///< "X": the plan age, unless it is already that sum
};

struct Recomputation {
    ValuationMethod method = ValuationMethod::AgeValueFactors;
    AgeMode ageMode = AgeMode::Keep;
    int df = 0; ///< years since the plan began
};

/// Recomputes one record: its age, its site class from its site index, its prices and its flags.
/// A second run changes nothing.
void prep(Record& record, const Regulation& regulation, const Recomputation& how);

} // namespace orvela
