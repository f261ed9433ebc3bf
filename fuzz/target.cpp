/*
 * Runs feed, which each fuzzer defines, on one input at a time. A Failure is an accepted answer to
 * bad input and ends there, while require and mustSucceed abort the process through qFatal, which
 * the fuzzer records as a crash.
 */
#include "target.h"

#include "platform/files/failure.h"
#include "samples.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace orvela {

QString scratchPath(const QString& name)
{
    // One folder serves the whole process, so files stay from input to input until they are
    // replaced or removed.
    static const QTemporaryDir folder;
    require(folder.isValid(), "there is a temporary folder");
    return folder.filePath(name);
}

QString scratchInstallation()
{
    // Copied on the first call only, so later changes to the copy persist.
    static const QString copy = [] {
        const QString root = scratchPath("installation/");
        const QDir delivered(deliveredFolder());
        for (QDirIterator entry(delivered.path(), QDir::Files, QDirIterator::Subdirectories);
             entry.hasNext();) {
            const QString target = root + delivered.relativeFilePath(entry.next());
            require(QDir().mkpath(QFileInfo(target).path()) && QFile::copy(entry.filePath(), target),
                    "the installation is copied");
        }
        // The loop makes folders only for the files it copies, so this one is made here in any
        // case.
        QDir().mkpath(root + "LCR_IMPORT");
        return root;
    }();
    return copy;
}

void attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        require(!failure.message().isEmpty(), "a failure has a message");
    }
}

void mustSucceed(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        qFatal("Unexpected failure: %s", failure.what());
    }
}

void require(bool isKept, const char* promise)
{
    if (!isKept)
        qFatal("Broken promise: %s", promise);
}

} // namespace orvela

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    orvela::attempt([&] { orvela::feed(QByteArray(data, size)); });
    return 0;
}
