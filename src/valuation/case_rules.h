#pragma once

#include "cases/detail_page.h"
#include "engine/recomputation.h"

// What the case editor does to records: how it values them, and how it makes new ones.

namespace orvela {

/// The results that the inputs give in a data set of this method.
void valueRecord(Record& record, const Regulation& regulation, ValuationMethod method);

Valuation<Record> caseValuation(const Regulation& regulation, ValuationMethod method);

Record newRecord(Subject subject, const std::string& ico);

/// The start of the next record on the same parcel and in the same stand group: another species.
Record carriedOver(const Record& source, Subject subject, const Regulation& regulation);

} // namespace orvela
