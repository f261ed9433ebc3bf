#include "platform/files/system_calls.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

namespace orvela::os {

#ifdef Q_OS_WIN

namespace {

std::wstring native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

bool isWriteProtected(std::error_code error)
{
    return error == std::error_code(ERROR_WRITE_PROTECT, std::system_category()) ||
           error == std::errc::read_only_file_system;
}

bool isSharingViolation(std::error_code error)
{
    return error == std::error_code(ERROR_SHARING_VIOLATION, std::system_category()) ||
           error == std::error_code(ERROR_LOCK_VIOLATION, std::system_category());
}

bool isHeldOpen(const QString& path)
{
    // Asks for what a save needs, and lets the others do anything: only a hold that forbids it fails so.
    constexpr DWORD allShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE file = CreateFileW(native(path).c_str(), GENERIC_WRITE | DELETE, allShared, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return isSharingViolation(lastError());
    CloseHandle(file);
    return false;
}

bool syncFile(int descriptor)
{
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
}

bool replaceFile(const QString& source, const QString& target)
{
    return MoveFileExW(native(source).c_str(), native(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool removeFile(const QString& path)
{
    return QFile::remove(path);
}

void startWriting(int, std::int64_t, std::int64_t) {}

bool syncsBesideWrites()
{
    return false;
}

void prepareToFill(char*, std::size_t) {}

LockResult lockFile(const QString& path, LockHandle& handle)
{
    constexpr DWORD notShared = 0;
    const HANDLE file = CreateFileW(native(path).c_str(), GENERIC_WRITE, notShared, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? LockResult::Busy : LockResult::Failed;
    handle = reinterpret_cast<LockHandle>(file);
    return LockResult::Taken;
}

void unlockFile(const QString&, LockHandle handle)
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

#else

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

/// The system gives back the blocks of a file when its last name and its last descriptor are gone, which
/// for a large file takes long: a tenth of a second for 300 MB. So a large file that is about to be
/// replaced is held open, and let go on a thread of its own once its name belongs to the new one.
constexpr off_t largeFile = 16 << 20;

/// A descriptor of the file, where it is a large regular file, or -1.
int heldIfLarge(const QString& path)
{
    const int descriptor = open(native(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (descriptor >= 0 &&
        (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < largeFile)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

void letGo(int descriptor)
{
    try {
        std::thread([descriptor] { close(descriptor); }).detach();
    } catch (const std::system_error&) { // no thread to be had
        close(descriptor);
    }
}

bool isRemoved(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 && status.st_nlink == 0;
}

} // namespace

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

bool isWriteProtected(std::error_code error)
{
    return error == std::errc::read_only_file_system;
}

bool isSharingViolation(std::error_code)
{
    return false;
}

bool isHeldOpen(const QString&)
{
    return false;
}

bool syncFile(int descriptor)
{
    return fsync(descriptor) == 0;
}

bool replaceFile(const QString& source, const QString& target)
{
    const int replaced = heldIfLarge(target);
    if (std::rename(native(source), native(target)) != 0) {
        const int cause = errno; // which the caller reports
        if (replaced >= 0)
            close(replaced);
        errno = cause;
        return false;
    }
    if (replaced >= 0)
        letGo(replaced);

    // The file is replaced by now, so a folder that can't be synced, as on some shares, is no failure.
    const int folder = open(native(QFileInfo(target).absolutePath()), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

bool removeFile(const QString& path)
{
    const int removed = heldIfLarge(path);
    if (unlink(native(path)) != 0) {
        const int cause = errno; // which the caller reports
        if (removed >= 0)
            close(removed);
        errno = cause;
        return false;
    }
    if (removed >= 0)
        letGo(removed);
    return true;
}

void startWriting([[maybe_unused]] int descriptor, [[maybe_unused]] std::int64_t offset,
                  [[maybe_unused]] std::int64_t size)
{
#ifdef SYNC_FILE_RANGE_WRITE
    sync_file_range(descriptor, offset, size, SYNC_FILE_RANGE_WRITE);
#endif
}

bool syncsBesideWrites()
{
    return true;
}

void prepareToFill([[maybe_unused]] char* buffer, [[maybe_unused]] std::size_t size)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t hugePage = 2 << 20;
    const std::size_t intoPage = reinterpret_cast<std::uintptr_t>(buffer) % getpagesize();
    if (size >= hugePage)
        madvise(buffer - intoPage, size + intoPage, MADV_HUGEPAGE);
#endif
}

LockResult lockFile(const QString& path, LockHandle& handle)
{
    const int file = open(native(path), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0)
        return LockResult::Failed;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        close(file);
        return busy ? LockResult::Busy : LockResult::Failed;
    }
    if (isRemoved(file)) { // by its last holder, between our opening and our locking
        close(file);
        return lockFile(path, handle);
    }
    handle = file;
    return LockResult::Taken;
}

void unlockFile(const QString& path, LockHandle handle)
{
    unlink(native(path));
    close(static_cast<int>(handle));
}

#endif

} // namespace orvela::os
