#pragma once

#include "records/plan_header.h"

// The dialogs of the plan header. They have only "OK", so they always give an answer.

namespace orvela {

enum class Years { Editable, Locked };

/// The header dialog over a header that is not stored yet.
PlanHeader corrected(const PlanHeader& proposed, Years years);

/// The header dialog of a new data set, whose plan starts this year unless the user says otherwise.
PlanHeader lhci();

/// The header dialog over a header file; what was changed is saved. Without the file the boxes stay blank.
void flhc(const QString& headerPath, Years years);

/// The same for the name of the plan alone.
void flhp(const QString& headerPath);

} // namespace orvela
