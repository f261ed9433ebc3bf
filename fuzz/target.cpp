#include "target.h"

#include "platform/files/failure.h"

#include <QTemporaryDir>

namespace orvela {

QString scratchPath(const QString& name)
{
    static const QTemporaryDir folder;
    require(folder.isValid(), "there is a temporary folder");
    return folder.filePath(name);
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
