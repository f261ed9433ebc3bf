#pragma once

#include "cases/detail_page.h"
#include "engine/yield_model.h"

// What the yield editor does to records: how it values them, and how it makes new ones.

namespace orvela {

/// A forest record by the yield method, a land item by its own rule. A move values forest records only, and
/// showing a record writes nothing.
Valuation<Record> yieldValuation(const Regulation& regulation, const YieldModel& model);

/// A new record of the page: a forest record with the species "00", or a land item without a land kind;
/// both with the owner and the coefficients 1.
Record newYieldRecord(Subject subject, const std::string& ico);

/// The next record of the same stand group or parcel: its identification, its stand and its species, with
/// every input marked as given.
Record carriedOverYield(const Record& source);

} // namespace orvela
