#pragma once

#include "engine/recomputation.h"
#include "platform/tables/table.h"

#include <array>

namespace orvela {

class Workspace;

/// The percentages that an import of stands deducts by default: from the land by its threat zone A, B and C,
/// and from the stand by its damage degree I, II, IIIa, IIIb and IVa.
struct Deductions {
    std::array<int, 3> land{};
    std::array<int, 5> stand{};
};

/// The dialog of the default deductions, which starts from the largest ones each time and has only "OK".
Deductions saz_sr();

/// The picker of a PP.FST file and the converter: the converted rows of stands, or none after "Zpět" or when
/// the converter wrote none, which is then reported.
std::optional<Table> convertedStands(const Workspace& workspace);

/// The completion of an imported record: share, age, deductions, recoded species, site class and flags.
/// A complete record is valued as a recomputation of the target's kind values it. A clearing alone in its
/// storey covers the whole storey.
void pre_tst(Record& record, const Deductions& deductions, int dif, const Regulation& regulation,
             ValuationMethod method, bool aloneInStorey = true);

/// Menu 3.1.1.1: stands from a PP.FST file.
void pre_islh(Workspace& workspace);

/// Menu 3.1.1.2: bare land from a BZL.FST file.
void pre_bzlx(Workspace& workspace);

/// Menu 3.1.1.3: other land from a JP.FST file, which stays unvalued.
void pre_jp(Workspace& workspace);

} // namespace orvela
