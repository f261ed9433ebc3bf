#pragma once

#include "platform/files/system_calls.h"

namespace orvela {

/// The sole right to write one file, among the commands of this program and its other running copies.
/// The system holds the lock, so a lock file left by a dead process means nothing.
class FileLock {
public:
    /// Throws a FileFailure when someone else has the lock or the folder can't be written.
    /// Clears away what a killed save of the file left behind.
    explicit FileLock(const QString& path);
    ~FileLock();

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// The locked file, resolved.
    const QString& path() const { return path_; }

private:
    QString path_;
    os::LockHandle handle_ = 0;
};

} // namespace orvela
