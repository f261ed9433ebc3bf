#pragma once

#include "datasets/kinds.h"
#include "timing.h"

#include <span>

namespace orvela {

/// What an operation works on.
struct Trial {
    Workspace& workspace;
    DataSetFile file;

    /// Measures one variant of the operation. The slowest variant counts.
    std::function<void(const QString& variant, const std::function<void(Stopwatch&)>& step)> time;
};

/// Something that the user waits for, and how long it may take at 100,000 records.
struct Operation {
    const char* name;
    void (*run)(const Trial&);
    int floors = 0;      ///< the limit, in multiples of the floor; 0 for the floor itself and for a key
    int repetitions = 5; ///< up to 100,000 records
    int repetitionsAbove = 3;
    bool isKeystroke = false; ///< has to be done within one frame, whatever the size
    double growth = 12;       ///< the limit from 100,000 records to 1,000,000
};

/// The first is the floor: what the disk alone needs for the record file.
std::span<const Operation> operations();

} // namespace orvela
