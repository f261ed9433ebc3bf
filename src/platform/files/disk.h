#pragma once

#include "platform/files/failure.h"

#include <QFile>

#include <functional>
#include <future>
#include <system_error>

// The checked steps by which anything reaches the disk. A step that fails throws a FileFailure.

namespace orvela {

/// Why a step failed, in Czech: "disk je plný".
QString causeOf(std::error_code error);

/// "Soubor <path> <what>: <the system's last error in Czech>.", or what the user can do where another program
/// holds the file or it is marked read-only.
FileFailure diskFailure(const QString& path, const QString& what);

/// A file open for writing, without a buffer.
class WritableFile {
public:
    enum class Mode {
        InPlace,     ///< the file itself, which must exist
        Replacement, ///< an empty temporary file beside it, removed again unless `replaceOriginal` is called
    };

    WritableFile(const QString& path, Mode mode);
    ~WritableFile();

    void write(qint64 position, QByteArrayView bytes);
    void sync();
    void replaceOriginal();

    /// Lets the system begin to write these bytes to the disk; no step of its own.
    void startWriting(qint64 position, qint64 size);

    /// Syncs what is written so far on a thread of its own, where the system lets the writing go on
    /// meanwhile, and unless such a sync is still under way. The sync of the whole file then has only the
    /// rest to wait for, and fails where this one failed.
    void syncAhead();

    // These take a failed write back. They need no new space, and leave the reporting to that failure.
    void restore(qint64 position, QByteArrayView bytes);
    void cutAt(qint64 size);

private:
    /// Waits for a sync ahead, and keeps its failure.
    void finishSyncAhead();

    QString path_;
    QFile file_;
    bool isTemporary_ = false;
    std::future<std::error_code> syncingAhead_;
    std::error_code failedAhead_;
};

/// Puts the file `source` in the place of `target` in one step, which is checked as a write of `target`.
void moveOnto(const QString& source, const QString& target);

/// For tests: asked before each step, it makes the step fail as on a full disk by returning false.
/// Such a write gets half way. An empty function ends the watch.
void watchDiskSteps(std::function<bool()> allows);

} // namespace orvela
