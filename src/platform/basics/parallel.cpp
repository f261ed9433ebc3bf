#include "platform/basics/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace orvela {

int threadCount()
{
    static const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return count;
}

void inPieces(int count, int size, const std::function<void(int begin, int end)>& work)
{
    if (count <= 0)
        return;
    size = std::max(size, 1);
    const int pieces = (count - 1) / size + 1;
    if (pieces == 1)
        return work(0, count);

    std::atomic<int> next = 0;
    std::atomic<int> firstFailed = std::numeric_limits<int>::max();
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto worker = [&] {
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
    };

    std::vector<std::jthread> helpers;
    try {
        for (int helper = 1; helper < std::min(threadCount(), pieces); ++helper)
            helpers.emplace_back(worker);
    } catch (const std::system_error&) { // a machine out of threads works with those it has
    }
    worker();
    helpers.clear(); // joins them
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace orvela
