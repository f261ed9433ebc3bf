#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orvela {

struct Choice {
    QString caption;
    bool enabled = true;
    bool preset = false; ///< has the focus when the dialog opens
};

/// A dialog of options that closes as soon as one is clicked, or chosen with the arrows and Space or Enter.
/// Returns the index of that option. Esc chooses `back`, if there is such an option.
int choose(const QString& caption, const std::vector<Choice>& choices, std::optional<int> back = {},
           const QString& label = {});

} // namespace orvela
