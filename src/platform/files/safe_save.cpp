#include "platform/files/safe_save.h"

#include "platform/files/disk.h"
#include "platform/files/file_lock.h"
#include "platform/files/file_names.h"

#include <QDir>

namespace orvela {
namespace {

constexpr qsizetype bufferSize = 256 * 1024;

/// A large file goes to the disk in parts of this size while it is written, so that the sync at its end,
/// which comes before it replaces the old one, waits for little more than the last part. A disk may keep
/// what it was given in a cache of its own until it is synced, as a virtual one often does, so each part
/// is synced too, unless the sync before is still under way.
constexpr qint64 writtenAhead = 8 * 1024 * 1024;

} // namespace

struct SafeSave::State {
    State(std::unique_ptr<FileLock> own, const QString& path)
        : ownLock(std::move(own)), file(path, WritableFile::Mode::Replacement)
    {}

    void put(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return;
        file.write(written, bytes);
        written += bytes.size();
        isSynced = false;
        if (written - onTheWay >= writtenAhead) {
            file.startWriting(onTheWay, written - onTheWay);
            file.syncAhead();
            onTheWay = written;
        }
    }

    void flush()
    {
        put(buffer);
        buffer.resize(0);
    }

    std::unique_ptr<FileLock> ownLock; ///< outlives the temporary file
    WritableFile file;
    QByteArray buffer;
    qint64 written = 0;
    qint64 onTheWay = 0; ///< the bytes before it are on their way to the disk
    bool isSynced = false;
};

SafeSave::SafeSave(const QString& path)
{
    auto lock = std::make_unique<FileLock>(path);
    const QString resolved = lock->path();
    state_ = std::make_unique<State>(std::move(lock), resolved);
}

SafeSave::SafeSave(const FileLock& held) : state_(std::make_unique<State>(nullptr, held.path())) {}

SafeSave::~SafeSave() = default;

void SafeSave::write(QByteArrayView bytes)
{
    if (state_->buffer.size() + bytes.size() > bufferSize)
        state_->flush();
    if (bytes.size() > bufferSize)
        state_->put(bytes);
    else
        state_->buffer.append(bytes);
}

void SafeSave::prepare()
{
    state_->flush();
    if (!state_->isSynced)
        state_->file.sync();
    state_->isSynced = true;
}

void SafeSave::commit()
{
    prepare();
    state_->file.replaceOriginal();
    state_->ownLock.reset();
}

void JointSave::prepare()
{
    for (SafeSave& save : saves_)
        save.prepare();
}

void JointSave::commit()
{
    prepare();
    for (SafeSave& save : saves_)
        save.commit();
}

void saveFile(const QString& path, QByteArrayView bytes)
{
    SafeSave save(path);
    save.write(bytes);
    save.commit();
}

QByteArray readFile(const QString& path)
{
    if (!fileExists(path))
        throw FileFailure(path, "nebyl nalezen");
    QFile file(resolvedPath(path));
    if (!file.open(QFile::ReadOnly | QFile::Unbuffered))
        throw diskFailure(path, "nelze číst");
    QByteArray bytes(file.size(), Qt::Uninitialized);
    os::prepareToFill(bytes.data(), bytes.size());
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        throw diskFailure(path, "nelze číst");
    return bytes;
}

void copyFile(const QString& source, const QString& target)
{
    saveFile(target, readFile(source));
}

void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(resolvedPath(folder)))
        throw Failure("Složku " + QDir::toNativeSeparators(folder) + " nelze vytvořit.");
}

void removeFile(const QString& path)
{
    if (!fileExists(path))
        return;
    const FileLock lock(path);
    if (!os::removeFile(lock.path()))
        throw diskFailure(path, "nelze smazat");
}

} // namespace orvela
