#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace orvela {

/// Runs by the wall clock from the start of a step to its end, unless the step says otherwise.
class Stopwatch {
public:
    void restart() { start_ = Clock::now(); }
    void stop() { end_ = Clock::now(); }
    double seconds() const
    {
        return std::chrono::duration<double>(end_.value_or(Clock::now()) - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
    std::optional<Clock::time_point> end_;
};

/// Runs the step so many times as a benchmark, and returns the median of its times in seconds.
double medianSeconds(int repetitions, const std::function<void(Stopwatch&)>& step);

/// The most memory that this process has had resident, in bytes. Linux only.
double peakMemory();

} // namespace orvela
