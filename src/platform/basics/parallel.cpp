#include "platform/basics/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#ifdef _WIN32
#include <bit>
#include <cstdint>
#include <windows.h>
#else
#include <sched.h>
#endif

namespace orvela {
namespace {

/// Whether this thread is working a piece: a pass inside a piece is worked by that thread alone.
thread_local bool isInPiece = false;

/// Threads that wait for pieces to work. They are made when first needed and live until the program ends, so
/// that no thread of ours ends: a thread that ends takes with it what Qt keeps for each thread, and under
/// Wine that has crashed (a regular expression's memory).
class Helpers {
public:
    /// A pass offered to the helpers: each that takes it calls `work` once.
    struct Pass {
        const std::function<void()>* work;
        int wanted; ///< helpers still to take it
        int working = 0;
    };

    static Helpers& shared()
    {
        static Helpers* helpers = new Helpers; // never destroyed: its threads wait until the program ends
        return *helpers;
    }

    /// Lets up to `wanted` helpers call `work` while this thread calls it too, and returns when all are done.
    void share(const std::function<void()>& work, int wanted)
    {
        Pass pass{&work, wanted};
        {
            const std::scoped_lock lock(lock_);
            hire(wanted);
            passes_.push_back(&pass);
        }
        offered_.notify_all();
        work();
        std::unique_lock lock(lock_);
        pass.wanted = 0; // the pieces are all taken; a helper that comes now has nothing to do
        passes_.remove(&pass);
        done_.wait(lock, [&] { return pass.working == 0; });
    }

private:
    /// Makes threads until there are `count`, or as many as the machine gives.
    void hire(int count)
    {
        try {
            for (; threads_ < count; ++threads_)
                std::thread([this] { serve(); }).detach();
        } catch (const std::system_error&) { // a machine out of threads works with those it has
        }
    }

    void serve()
    {
        isInPiece = true; // whatever a helper runs is a piece
        std::unique_lock lock(lock_);
        for (;;) {
            offered_.wait(lock, [&] { return std::ranges::any_of(passes_, &Pass::wanted); });
            Pass& pass = **std::ranges::find_if(passes_, &Pass::wanted);
            --pass.wanted;
            ++pass.working;
            lock.unlock();
            (*pass.work)();
            lock.lock();
            if (--pass.working == 0)
                done_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable offered_;
    std::condition_variable done_;
    std::list<Pass*> passes_;
    int threads_ = 0;
};

} // namespace

int usableCores()
{
#ifdef _WIN32
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return std::popcount(static_cast<std::uint64_t>(process));
#else
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int threadCount()
{
    static const int count = usableCores();
    return count;
}

void inPieces(int count, int size, const std::function<void(int begin, int end)>& work)
{
    if (count <= 0)
        return;
    size = std::max(size, 1);
    const int pieces = (count - 1) / size + 1;
    if (pieces == 1 || isInPiece) {
        for (int begin = 0; begin < count; begin += size)
            work(begin, std::min(count, begin + size));
        return;
    }

    std::atomic<int> next = 0;
    std::atomic<int> firstFailed = std::numeric_limits<int>::max();
    std::mutex failureLock;
    std::exception_ptr failure;
    const std::function<void()> worker = [&] {
        const bool wasInPiece = std::exchange(isInPiece, true);
        for (int piece = next++; piece < pieces && piece < firstFailed; piece = next++) {
            try {
                work(piece * size, std::min(count, (piece + 1) * size));
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (piece < firstFailed) {
                    firstFailed = piece;
                    failure = std::current_exception();
                }
            }
        }
        isInPiece = wasInPiece;
    };
    Helpers::shared().share(worker, std::min(threadCount(), pieces) - 1);
    if (failure)
        std::rethrow_exception(failure);
}

void inPiecesKeptInOrder(int count, int size, const std::function<void(int row, int slot)>& make,
                         const std::function<void(int row, int slot)>& keep)
{
    struct FailedRow {
        int row;
        std::exception_ptr cause;
    };
    size = std::max(size, 1);
    const int batch = size * threadCount();
    for (int first = 0; first < count; first += batch) {
        const int end = std::min(count, first + batch);
        std::optional<FailedRow> failed;
        try {
            inPieces(end - first, size, [&](int begin, int pieceEnd) {
                for (int row = first + begin; row < first + pieceEnd; ++row) {
                    try {
                        make(row, row - first);
                    } catch (...) {
                        throw FailedRow{row, std::current_exception()};
                    }
                }
            });
        } catch (const FailedRow& failure) { // of the first piece that failed, hence of the first row
            failed = failure;
        }
        for (int row = first; row < end; ++row) {
            if (failed && failed->row == row)
                std::rethrow_exception(failed->cause);
            keep(row, row - first);
        }
    }
}

} // namespace orvela
