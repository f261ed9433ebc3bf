#pragma once

#include "engine/record.h"
#include "platform/tables/table.h"

// The sound data that stand beside a fuzzer's input.

namespace orvela {

struct Regulation;

/// The installation that the build laid out. Nothing may write there.
QString deliveredFolder();

/// Stands of several species and ages, bare land, and land that is not forest.
std::vector<Record> sampleRecords();

/// Those records with the fields and tags of a data set.
Table sampleDataSet();

/// A few records with a field of every type: nazev, cena, ok, den and popis. It has two tags.
Table sampleOfEveryType();

/// Every field of every record, those marked deleted included.
std::vector<Value> valuesOf(const Table& table);

/// Values the record by every method.
void valueInEveryWay(const Record& record, const Regulation& regulation);

} // namespace orvela
