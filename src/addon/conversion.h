#pragma once

#include "addon/services.h"

#include <functional>
#include <optional>

namespace tavrix {

/// The output of a source: beside it, its whole name followed by "_QRB.XML". A bare name's output goes beside
/// it in the current folder.
QString outputOf(const QString& source);

/// Is told how many source bytes are still to be read; false stops the copy there.
using AtProgressPoint = std::function<bool(qint64 remaining)>;

struct CopyResult {
    std::optional<AddonFailure> failure;
    bool stopped = false; ///< at a progress point, with what was written so far kept
};

/// Copies the source byte for byte, with CR LF after every '>', in place of any file of the output's name.
/// A progress point is right after an inserted CR LF whose LF lands on an output position divisible by 50.
/// A missing source is a failure, and makes no file. Positions are limited to 2^31 - 1, as they always were.
CopyResult copyWithLineBreaks(const QString& source, const QString& output, const AtProgressPoint& progress);

} // namespace tavrix
