/*
 * Times a step through Google Benchmark and reads the peak memory of the process from Linux.
 * Google Benchmark repeats the step and works out the median, and a reporter that prints nothing
 * keeps that one figure for the caller.
 */
#include "timing.h"

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace orvela {
namespace {

class MedianKeeper : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With one repetition there are no aggregates, so that run itself is the median.
            if (run.aggregate_name == "median" || run.repetitions == 1)
                seconds = run.GetAdjustedRealTime();
        }
    }

    double seconds = 0;
};

} // namespace

double medianSeconds(int repetitions, const std::function<void(Stopwatch&)>& step)
{
    const auto run = [&](benchmark::State& state) {
        while (state.KeepRunning()) {
            Stopwatch watch;
            step(watch);
            state.SetIterationTime(watch.seconds());
        }
    };
    // One iteration a repetition: with 5 repetitions the step runs 5 times. The time reported is
    // the one that the stopwatch gives, not the library's own.
    benchmark::RegisterBenchmark("step", run)
        ->UseManualTime()
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->Repetitions(repetitions);
    MedianKeeper median;
    benchmark::RunSpecifiedBenchmarks(&median, "step");
    // Otherwise the next call would run this step again beside its own.
    benchmark::ClearRegisteredBenchmarks();
    return median.seconds;
}

double peakMemory()
{
    // Not from getrusage, whose figure starts at that of the parent process.
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    const auto found = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status.readAll());
    if (!found.hasMatch())
        qFatal("The system does not tell the peak memory.");
    return found.captured(1).toDouble() * 1024;
}

} // namespace orvela
