#pragma once

#include "engine/record.h"

#include <QString>

// What the imports share when they turn rows of other programs into valuation records.

#include <functional>

namespace orvela {

class Workspace;
struct Regulation;
struct Species;

/// The species whose abbreviation is the text, trimmed and in capitals, as a whole; null for an empty text.
const Species* speciesByAbbreviation(const Regulation& regulation, const QString& abbreviation);

/// Replaces every number that its field can't hold by 0, and tells whether there was one. Such a record
/// stays incomplete and unvalued.
bool dropTooWide(Record& record);

/// The name of a cadastral area by its code; empty when none has it.
using CadastralNames = std::function<QString(const QString& code)>;

/// By the national list: the first area whose short code is the code, else the first whose full code is.
/// Without the list, none.
CadastralNames cadastralNames(const Workspace& workspace);

} // namespace orvela
