/*
 * Passes each file of the folder, in order of name, to the same entry point that the fuzzer calls,
 * all in one process. State that a reader keeps therefore carries over from one input to the next.
 */
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>

// Feeds a fuzzer's reader each input of a folder once, as the fuzzer takes them, without the fuzzer.

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: <reader>_replay <folder of inputs>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    // A folder that doesn't exist lists no names either, so a mistyped path fails instead of
    // passing with nothing replayed.
    if (names.isEmpty()) {
        std::fprintf(stderr, "No inputs in %s\n", argv[1]);
        return 1;
    }
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Can't read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(bytes.constData(), std::size_t(bytes.size()));
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(names.size()));
    return 0;
}
