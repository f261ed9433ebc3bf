#include "platform/basics/parallel.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sched.h>
#endif

namespace orvela {
namespace {

TEST(Parallel, EveryIndexIsWorkedOnceInPiecesOfTheGivenSize)
{
    struct Case {
        int count;
        int size;
    };
    for (const Case& tried : {Case{0, 10}, Case{1, 10}, Case{10, 10}, Case{11, 10}, Case{1000, 7}, Case{5, 0},
                              Case{100'000, 64}}) {
        SCOPED_TRACE(std::to_string(tried.count) + " in pieces of " + std::to_string(tried.size));
        std::vector<int> worked(tried.count);
        std::atomic<int> badPieces = 0;
        inPieces(tried.count, tried.size, [&](int begin, int end) {
            const int size = std::max(tried.size, 1);
            badPieces += begin % size != 0 || end <= begin || (end - begin != size && end != tried.count);
            for (int index = begin; index < end; ++index)
                ++worked[index];
        });
        EXPECT_EQ(badPieces, 0);
        EXPECT_EQ(std::ranges::count(worked, 1), tried.count);
    }
}

#ifndef _WIN32
TEST(Parallel, TheCoresCountedAreThoseThatTheThreadMayRunOn)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    ASSERT_EQ(usableCores(), CPU_COUNT(&allowed));
    // One core fewer than the machine gives, as `taskset` or a container would leave it.
    cpu_set_t fewer = allowed;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &fewer) && CPU_COUNT(&fewer) > 1) {
            CPU_CLR(core, &fewer);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
    const int counted = usableCores();
    sched_setaffinity(0, sizeof allowed, &allowed);
    EXPECT_EQ(counted, CPU_COUNT(&fewer));
}
#endif

TEST(Parallel, TheFirstFailingPieceIsReportedAndThoseBeforeItAreDone)
{
    constexpr int count = 10'000;
    std::vector<char> worked(count);
    try {
        inPieces(count, 10, [&](int begin, int end) {
            if (begin == 5000 || begin == 7000)
                throw std::runtime_error(std::to_string(begin));
            std::fill(worked.begin() + begin, worked.begin() + end, 1);
        });
        FAIL() << "nothing thrown";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "5000");
    }
    EXPECT_EQ(std::count(worked.begin(), worked.begin() + 5000, 1), 5000);
}

// What is made on several threads is kept in row order, and a row that fails fails in its turn: the rows
// before it are kept, none after it, and its cause is the one thrown, even when a later row failed too.
TEST(Parallel, RowsMadeInPiecesAreKeptInOrderUpToTheFirstThatFailed)
{
    const int slots = 10 * threadCount();
    for (const int failing : {-1, 0, 9, 25'003, 29'999}) {
        SCOPED_TRACE(failing);
        constexpr int count = 30'000;
        std::vector<int> made(slots, -1);
        std::vector<int> kept;
        try {
            inPiecesKeptInOrder(
                count, 10,
                [&](int row, int slot) {
                    if (row == failing || (failing >= 0 && row == count - 1 - failing % 7))
                        throw std::runtime_error(std::to_string(row));
                    made[slot] = row;
                },
                [&](int row, int slot) { kept.push_back(made[slot] == row ? row : -row - 1); });
            EXPECT_EQ(failing, -1) << "nothing thrown";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), std::to_string(std::min(failing, count - 1 - failing % 7)));
        }
        const int keptRows = failing < 0 ? count : std::min(failing, count - 1 - failing % 7);
        ASSERT_EQ(std::ssize(kept), keptRows);
        for (int row = 0; row < keptRows; ++row)
            ASSERT_EQ(kept[row], row);
    }
}

TEST(Parallel, PassesInsidePiecesAndPassesAtOnceAreAllWorked)
{
    constexpr int outer = 64;
    constexpr int inner = 1000;
    std::vector<std::atomic<int>> worked(outer * inner);
    const auto pass = [&](int first) {
        inPieces(inner, 10, [&](int begin, int end) {
            for (int index = begin; index < end; ++index)
                ++worked[first + index];
        });
    };
    // Two threads of their own start passes at once, and every piece of theirs starts one more.
    std::thread other([&] { inPieces(outer / 2, 1, [&](int piece, int) { pass(piece * inner); }); });
    inPieces(outer / 2, 1, [&](int piece, int) { pass((outer / 2 + piece) * inner); });
    other.join();
    EXPECT_EQ(std::ranges::count_if(worked, [](const auto& times) { return times == 1; }), outer * inner);
}

// Qt keeps a regular expression's working memory for each thread, and a thread that ended with one crashed
// under Wine.
TEST(Parallel, APieceMayUseWhatQtKeepsForEachThread)
{
    const QRegularExpression digits("\\d+");
    std::atomic<int> matched = 0;
    for (int pass = 0; pass < 3; ++pass) {
        inPieces(threadCount() * 4, 1, [&](int begin, int) {
            for (int time = 0; time < 100; ++time)
                matched += digits.match("record " + QString::number(begin)).hasMatch();
        });
    }
    EXPECT_EQ(matched, threadCount() * 1200);
}

} // namespace
} // namespace orvela
