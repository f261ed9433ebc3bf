#pragma once

#include "platform/basics/record_field.h"

#include <QString>

namespace orvela {

class Table;

/// The forest management plan that a case belongs to: the one record of its header file, in the layout of
/// the template `orvela_du`.
struct PlanHeader {
    std::string lhc;    ///< name of the plan or of its unit
    std::string polesi; ///< forest district
    int rokp = 0;       ///< first year of validity; 0 when not known
    int rokk = 0;       ///< last year

    /// The years from the start of the plan to this year; 0 without a first year.
    int df() const;

    /// The same for the editors, which take a plan that is not in force as starting this year.
    int dif() const;

    bool operator==(const PlanHeader&) const = default;

    static std::span<const RecordField<PlanHeader>> fields();
};

/// A missing or empty header file gives blank values.
PlanHeader readHeader(const QString& path);

/// What the header file holds, in memory.
Table tableOf(const PlanHeader& header);

void saveHeader(const QString& path, const PlanHeader& header);

/// The plan as the printouts name it: its name, the district and the years of validity, as far as known.
QString planOf(const PlanHeader& header);

} // namespace orvela
