#include "platform/files/disk.h"

#include "platform/files/file_names.h"
#include "platform/files/system_calls.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace orvela {
namespace {

/// The one variable of this layer. A disk is shared by the whole process, and so is its stand-in.
std::function<bool()> watcher;

} // namespace

QString causeOf(std::error_code error)
{
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
        return "disk je plný";
    if (os::isWriteProtected(error))
        return "médium je určeno jen pro čtení";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "přístup byl odepřen";
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return "cesta nebyla nalezena";
    if (error == std::errc::filename_too_long)
        return "jméno je příliš dlouhé";
    return "chyba systému č. " + QString::number(error.value());
}

namespace {

constexpr auto heldOpen = "je otevřen jiným programem; zavřete jej a opakujte";
constexpr auto readOnly = "je jen pro čtení; povolte do něj zápis a opakujte";

/// A file that its owner has marked read-only, as Windows' attribute does.
bool isReadOnlyFile(const QString& path)
{
    const QFileInfo file(resolvedPath(path));
    return file.isFile() && file.isReadable() && !file.permission(QFile::WriteOwner);
}

/// Says what the user can do where another program holds the file or it is marked read-only.
FileFailure failureOf(const QString& path, const QString& what, std::error_code error)
{
    const bool denied = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    if (os::isSharingViolation(error) || (denied && os::isHeldOpen(resolvedPath(path))))
        return {path, heldOpen};
    if (denied && isReadOnlyFile(path))
        return {path, readOnly};
    return {path, what + ": " + causeOf(error)};
}

FileFailure writeFailure(const QString& path, std::error_code error)
{
    return failureOf(path, "nelze zapsat", error);
}

/// Runs one step, which says whether it succeeded.
void step(const QString& path, const std::function<bool()>& action, const std::function<void()>& halfWay = {})
{
    if (watcher && !watcher()) {
        if (halfWay)
            halfWay();
        throw writeFailure(path, std::make_error_code(std::errc::no_space_on_device));
    }
    if (!action())
        throw writeFailure(path, os::lastError());
}

} // namespace

FileFailure diskFailure(const QString& path, const QString& what)
{
    return failureOf(path, what, os::lastError());
}

WritableFile::WritableFile(const QString& path, Mode mode) : path_(path)
{
    if (mode == Mode::InPlace) {
        if (isReadOnlyFile(path))
            throw FileFailure(path, readOnly);
        file_.setFileName(path);
        step(path_, [&] { return file_.open(QFile::ReadWrite | QFile::ExistingOnly | QFile::Unbuffered); });
        return;
    }

    // A rename would replace even a file that its owner has protected, and root may write any file.
    const QFileInfo original(path);
    if (isReadOnlyFile(path))
        throw FileFailure(path, readOnly);
    if (original.exists() && (!original.isWritable() || original.isDir()))
        throw writeFailure(path, std::make_error_code(QStorageInfo(path).isReadOnly()
                                                          ? std::errc::read_only_file_system
                                                          : std::errc::permission_denied));
    file_.setFileName(temporaryPathOf(path));
    step(path_, [&] { return file_.open(QFile::WriteOnly | QFile::Truncate | QFile::Unbuffered); });
    isTemporary_ = true;
    if (original.exists())
        file_.setPermissions(original.permissions());
}

WritableFile::~WritableFile()
{
    finishSyncAhead();
    if (isTemporary_)
        file_.remove();
}

void WritableFile::write(qint64 position, QByteArrayView bytes)
{
    const auto put = [&](qint64 size) {
        return file_.seek(position) && file_.write(bytes.data(), size) == size;
    };
    step(
        path_, [&] { return put(bytes.size()); }, [&] { put(bytes.size() / 2); });
}

void WritableFile::sync()
{
    // A failed sync reports the loss once, so a sync ahead that failed may leave this one succeeding.
    finishSyncAhead();
    if (failedAhead_)
        throw writeFailure(path_, failedAhead_);
    step(path_, [&] { return os::syncFile(file_.handle()); });
}

void WritableFile::startWriting(qint64 position, qint64 size)
{
    os::startWriting(file_.handle(), position, size);
}

void WritableFile::syncAhead()
{
    if (!os::syncsBesideWrites() || (syncingAhead_.valid() && syncingAhead_.wait_for(std::chrono::seconds(
                                                                  0)) != std::future_status::ready))
        return;
    finishSyncAhead();
    try {
        syncingAhead_ = std::async(std::launch::async, [descriptor = file_.handle()] {
            return os::syncFile(descriptor) ? std::error_code() : os::lastError();
        });
    } catch (const std::system_error&) { // no thread to be had: the sync at the end does it all
    }
}

void WritableFile::finishSyncAhead()
{
    if (!syncingAhead_.valid())
        return;
    if (const std::error_code failure = syncingAhead_.get(); failure && !failedAhead_)
        failedAhead_ = failure;
}

void WritableFile::replaceOriginal()
{
    finishSyncAhead();
    file_.close();
    step(path_, [&] { return os::replaceFile(file_.fileName(), path_); });
    isTemporary_ = false;
}

void WritableFile::restore(qint64 position, QByteArrayView bytes)
{
    if (file_.seek(position))
        file_.write(bytes.data(), bytes.size());
}

void WritableFile::cutAt(qint64 size)
{
    finishSyncAhead();
    file_.resize(size);
}

void moveOnto(const QString& source, const QString& target)
{
    step(target, [&] { return os::replaceFile(resolvedPath(source), resolvedPath(target)); });
}

void watchDiskSteps(std::function<bool()> allows)
{
    watcher = std::move(allows);
}

} // namespace orvela
