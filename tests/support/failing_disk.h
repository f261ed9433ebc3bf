#pragma once

#include <functional>

namespace orvela {

/// While it lives, steps of writing (create, write, sync, rename) fail as on a full disk.
class FailingDisk {
public:
    /// Every step fails.
    FailingDisk();

    /// Only this step fails, counted from 0.
    explicit FailingDisk(int step);

    ~FailingDisk();

    bool hasFailed() const { return hasFailed_; }

private:
    bool hasFailed_ = false;
};

/// Runs `attempt` with its first step failing, then with its second, and so on until it gets through.
/// Each failure must come out as a FileFailure, and is followed by `check` on a sound disk.
void failEachStep(const std::function<void()>& attempt, const std::function<void()>& check);

} // namespace orvela
