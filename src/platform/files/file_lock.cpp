/*
 * Holds the system's lock from constructor to destructor, both deriving the lock file from the
 * path resolved at the start.
 */
#include "platform/files/file_lock.h"

#include "platform/files/disk.h"
#include "platform/files/file_names.h"

namespace orvela {

FileLock::FileLock(const QString& path) : path_(resolvedPath(path))
{
    const os::LockResult result = os::lockFile(lockPathOf(path_), handle_);
    if (result == os::LockResult::Failed)
        throw diskFailure(path_, "nelze zapsat");
    if (result == os::LockResult::Busy)
        throw FileFailure(path_, "je právě otevřen jiným příkazem nebo jinou spuštěnou kopií programu");
    // Only the lock's holder may do this: earlier, the file could belong to a running save.
    QFile::remove(temporaryPathOf(path_));
}

FileLock::~FileLock()
{
    os::unlockFile(lockPathOf(path_), handle_);
}

} // namespace orvela
