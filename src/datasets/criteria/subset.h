#pragma once

#include "datasets/kinds.h"
#include "platform/forms/messages.h"

#include <optional>

// A subset is an ordinary data set (or block) beside its source, of the same kind: the records that meet a
// criterion, the index with the source's tags, and a copy of the source's header.

namespace orvela {

class Criterion;
class Table;

/// The name proposed for the subset, without the extension: "_Q" after the source's name, before the "^"
/// of a yield data set's model, so "#Les.dbf" gives "#Les_Q" and "u#LESY^u_o_200_000.dbf"
/// "u#LESY_Q^u_o_200_000".
QString proposedSubsetName(const DataSetFile& source);

/// Whether a subset of `source` may have this name: one that keeps the source's kind prefix (and the model
/// of a yield data set), differs from the source's name and follows the rule of new data sets.
Verdict checkSubsetName(const DataSetFile& source, const QString& name);

/// The name dialog; the subset's files, none after "Zpět". A name that `checkSubsetName` refuses keeps it
/// open.
std::optional<DataSetFile> fil_newq(const Workspace& workspace, const DataSetFile& source);

/// The source's records as stored, with the tags of its index (or of its kind, when it has none).
Table sourceRecords(const DataSetFile& source);

/// Writes the subset of `records` (those of `source`) that `criterion` takes, leaving out the records
/// marked deleted, in place of any files of the same names: records, index and header together, or none.
/// Returns how many records it holds. `records` are given up on the way, as they may be large.
int writeSubset(const DataSetFile& source, Table records, const Criterion& criterion,
                const DataSetFile& subset);

} // namespace orvela
