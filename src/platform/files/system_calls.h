#pragma once

#include <QString>

#include <cstdint>
#include <system_error>

// What our files need and Qt doesn't give. No other file of this layer calls the operating system.

namespace orvela::os {

/// Why the last call to the system failed, be it Qt's or ours.
std::error_code lastError();

/// Whether the error says that the medium is read-only, such as a CD or a locked card.
bool isWriteProtected(std::error_code error);

/// Whether the error says that another program holds the file open and lets nobody else at it.
bool isSharingViolation(std::error_code error);

/// Whether another program holds the file open so that it can't be written or replaced. Only Windows knows
/// such a hold: elsewhere, this is always false.
bool isHeldOpen(const QString& path);

/// Waits until what was written to an open file is on the disk.
bool syncFile(int descriptor);

/// Removes the file. A large one is given back to the system without waiting for it, as `replaceFile` does.
bool removeFile(const QString& path);

/// A hint to begin writing this part of an open file to the disk now, so that the sync at the end has less
/// left to do. It changes nothing of what a sync promises, and a system without it ignores it.
void startWriting(int descriptor, std::int64_t offset, std::int64_t size);

/// Whether one thread may sync a file while another writes to it, without the writes waiting for the sync.
/// Windows makes them wait.
bool syncsBesideWrites();

/// Puts `source` in the place of `target` in one step, and makes that last through a power cut.
bool replaceFile(const QString& source, const QString& target);

/// A hint that a new buffer is about to be filled. Paging it in piecemeal takes longer than reading a file.
void prepareToFill(char* buffer, std::size_t size);

using LockHandle = std::intptr_t;

enum class LockResult { Taken, Busy, Failed };

/// Creates the file and takes the system's lock on it, which ends with the process at the latest.
LockResult lockFile(const QString& path, LockHandle& handle);

/// Releases the lock and removes its file.
void unlockFile(const QString& path, LockHandle handle);

} // namespace orvela::os
