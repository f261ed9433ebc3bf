#pragma once

#include "platform/forms/messages.h"

// Each checks a value just typed into the record in the quick edit, and completes the fields that follow
// from it.

namespace orvela {

struct Record;
struct Regulation;

/// Whether the field's letters are stored as capitals: the site type "3k" would be priced as 3H.
inline bool takesCapitals(const QString& field)
{
    return field == "p21_p21ch";
}

/// The species `s55`: an abbreviation, or its beginning, becomes the code. Blank is land without a stand.
Verdict _zkr_(Record& record, const Regulation& regulation);

/// The species area `p25` gives the share.
Verdict _zast_(Record& record);

/// The share `zast` gives the species area.
Verdict _p25_(Record& record);

/// The site index `p28` gives the site class; a record without a current age takes that of the plan.
Verdict _avb_(Record& record, const Regulation& regulation);

} // namespace orvela
