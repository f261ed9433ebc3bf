/*
 * Makes chosen disk steps fail through the watcher that the disk code asks before it goes on:
 * false from the watcher means failure. The watcher holds a pointer to its FailingDisk, so the
 * destructor must take it away.
 */
#include "support/failing_disk.h"

#include "platform/files/disk.h"

#include <gtest/gtest.h>

namespace orvela {

FailingDisk::FailingDisk()
{
    watchDiskSteps([this] {
        hasFailed_ = true;
        return false;
    });
}

FailingDisk::FailingDisk(int step)
{
    watchDiskSteps([this, stepsLeft = step]() mutable {
        // With step 2 the counter reads 2, 1, 0: the third step fails, and later ones pass below
        // zero.
        const bool fails = stepsLeft-- == 0;
        hasFailed_ |= fails;
        return !fails;
    });
}

FailingDisk::~FailingDisk()
{
    watchDiskSteps({});
}

void failEachStep(const std::function<void()>& attempt, const std::function<void()>& check)
{
    for (int step = 0;; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        try {
            // Leaving the try block destroys the disk, so the check runs without the watcher.
            const FailingDisk disk(step);
            attempt();
            EXPECT_FALSE(disk.hasFailed()) << "the failure went unreported";
            EXPECT_GT(step, 0) << "nothing was written";
            return;
        } catch (const FileFailure&) {
            check();
        }
        // Without this, an attempt that keeps failing its check could loop forever.
        if (testing::Test::HasFailure())
            return;
    }
}

} // namespace orvela
