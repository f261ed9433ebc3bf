#pragma once

#include "engine/regulation.h"

namespace orvela {

/// What the editors show of a record beside its fields. Unit prices are in Kč/m2.
struct DisplayValues {
    double ucp = 0;    ///< unit price of forest land after the deductions
    double cc = 0;     ///< cost of a secured young stand
    double kcau = 0;   ///< "Au:"; in a yield data set the same figure is the yield value `kcvyn`
    int sbos = 0;      ///< comparative site class of a non-forest stand
    double kc_nlp = 0; ///< land and non-forest stand together, Kč
};

DisplayValues ineve(const Record& record, const Regulation& regulation);

} // namespace orvela
