/*
 * Prints the measurements as two tables, times and peak memory, with a verdict wherever a limit
 * applies. The results come in the order of `operations()`, each with one measurement for each
 * size of the estate. Times are judged at the middle size, against the floor or the frame, and
 * then by their growth between two sizes. Memory is judged at every size against a limit that
 * follows from the size of the file.
 */
#include "results.h"

#include "operations.h"

#include <algorithm>
#include <cstdio>

namespace orvela {
namespace {

// Indexes into a `Series`, so the order has to be that of `estateSizes`.
enum Size { Small, Middle, Large };

constexpr double frame = 0.016;       ///< seconds for a keystroke
constexpr double keystrokeGrowth = 2; ///< from the small data set to the middle one
constexpr double megabyte = 1'000'000;

// The Qt map iterates over its values, not over pairs. There has to be at least one variant, as
// the maximum of an empty range is undefined.
double slowest(const Measurement& measurement)
{
    return std::ranges::max(measurement.seconds);
}

/// Of the variant where it is worst.
double growth(const Measurement& from, const Measurement& to)
{
    // This needn't be the slowest variant: of 10 to 20 ms and 1 to 9 ms the second counts, with 9.
    // Both measurements have to hold the same variants, since one missing in `from` would read as
    // 0 seconds.
    double worst = 0;
    for (const auto& [variant, seconds] : to.seconds.asKeyValueRange())
        worst = std::max(worst, seconds / from.seconds[variant]);
    return worst;
}

const char* verdict(double figure, double limit)
{
    // A figure right at the limit is still met.
    return figure <= limit ? "met" : "MISSED";
}

// `floor` is in seconds, taken at the middle size like the figure that it divides.
void printTimes(const Operation& operation, const Series& series, double floor)
{
    std::printf("%-30s", operation.name);
    for (const Measurement& measurement : series)
        std::printf("%10.1f", 1000 * slowest(measurement));

    const double seconds = slowest(series[Middle]);
    // With a floor of 40 ms, 300 ms print as 7.5 x. The floor itself has neither mark nor limit
    // and gets blanks; all three forms are 23 characters wide after the bar, which keeps the next
    // column in line.
    if (operation.isKeystroke)
        std::printf(" |%6.1f ms %3.0f ms %-6s", 1000 * seconds, 1000 * frame, verdict(seconds, frame));
    else if (operation.floors > 0)
        std::printf(" |%6.1f x  %3d x  %-6s", seconds / floor, operation.floors,
                    verdict(seconds / floor, operation.floors));
    else
        std::printf(" |%23s", "");

    // Keystrokes are compared from small to middle, other operations from middle to large, each
    // with the limit that belongs to that step.
    const double grown =
        operation.isKeystroke ? growth(series[Small], series[Middle]) : growth(series[Middle], series[Large]);
    const double limit = operation.isKeystroke ? keystrokeGrowth : operation.growth;
    std::printf(" |%5.1f x", grown);
    // The floor shows its growth without a verdict.
    if (operation.isKeystroke || operation.floors > 0)
        std::printf(" %4.1f x  %s", limit, verdict(grown, limit));
    std::printf("\n");
}

// In bytes: a file of 50 MB allows 2 * 50 + 100 = 200 MB.
double memoryLimit(const Measurement& measurement)
{
    return 2 * measurement.fileBytes + 100 * megabyte;
}

// Leaves the line open, so the caller adds its verdict or the line break. `bytes` can also be a
// pointer to a member, which `std::function` calls on the measurement.
void printMegabytes(const char* name, const Series& series,
                    const std::function<double(const Measurement&)>& bytes)
{
    std::printf("%-30s", name);
    for (const Measurement& measurement : series)
        std::printf("%10.0f", bytes(measurement) / megabyte);
}

void printMemory(const Operation& operation, const Series& series)
{
    printMegabytes(operation.name, series, &Measurement::peakBytes);
    // The worst share of the limit over all sizes: 150 MB of 200 give 0.75, and anything above 1
    // is a miss.
    double fullest = 0;
    for (const Measurement& measurement : series)
        fullest = std::max(fullest, measurement.peakBytes / memoryLimit(measurement));
    std::printf(" | %s\n", verdict(fullest, 1));
}

void printHeading(const char* quantity, const char* rest)
{
    std::printf("\n%-30s", quantity);
    for (const int records : estateSizes)
        std::printf("%10d", records);
    std::printf("%s\n", rest);
}

} // namespace

// `results` mustn't be empty, and its first series has to be the floor.
void printResults(const std::vector<Series>& results)
{
    const Series& floor = results.front();
    printHeading("Milliseconds, at records:", " | at 100000  limit       | growth  limit");
    for (std::size_t index = 0; index < results.size(); ++index)
        printTimes(operations()[index], results[index], slowest(floor[Middle]));
    std::printf(
        "Medians of the slowest variant; \"x\" at 100000 is times the floor. Growth is that of the worst\n"
        "variant from 100000 to 1000000 records, and for the two keystrokes from 1000 to 100000.\n");

    printHeading("Peak memory in MB, at records:", "");
    // Starts after the floor, whose memory isn't judged. Its series still serves for the line of
    // limits below, because the file sizes are the same for every operation.
    for (std::size_t index = 1; index < results.size(); ++index)
        printMemory(operations()[index], results[index]);
    printMegabytes("limit: twice the file + 100", floor, memoryLimit);
    std::printf("\n");
}

} // namespace orvela
