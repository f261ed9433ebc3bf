/*
 * Copies a source file to an output file in chunks and inserts line ends on the way, counting the
 * bytes taken and the bytes given separately. The bytes pass through a writer that collects them
 * and remembers the system's error when a write fails, so that a full disk can be told from other
 * faults. Trouble comes back to the caller as a numbered failure, and a copy that breaks off
 * leaves its partial output in place. The source must be open before the output is, because
 * opening the output empties it.
 */
#include "addon/conversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <limits>

namespace tavrix {
namespace {

constexpr qint64 lastPosition = std::numeric_limits<qint32>::max();
// Serves both as the size of one read and as the level at which the writer empties its buffer.
constexpr qint64 bufferSize = 1 << 16;
constexpr int progressStep = 50;
constexpr int pathNotFound = 76;

QString inNativeForm(const QString& path)
{
    return QFileInfo(path).filePath();
}

/// Qt tells a full disk only when none of the bytes could be written. When some were, the system's error
/// of the write that failed tells it, or the space that is left.
bool isDiskFull(const QFile& file, int systemError)
{
    return file.error() == QFileDevice::ResourceError || systemError == ENOSPC || systemError == EFBIG ||
           QStorageInfo(QFileInfo(file.fileName()).absolutePath()).bytesAvailable() == 0;
}

AddonFailure writeFailure(const QFile& file, int systemError)
{
    if (isDiskFull(file, systemError))
        return {diskFull, "Soubor " + file.fileName() + " nelze zapsat: disk je plný."};
    return {ioError, "Soubor " + file.fileName() + " nelze zapsat."};
}

std::optional<AddonFailure> openOutput(QFile& output)
{
    if (output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    // A missing folder gets its own number, 76; whatever else prevents the opening is reported as
    // 75.
    const QFileInfo info(output.fileName());
    if (!info.absoluteDir().exists())
        return AddonFailure{pathNotFound, "Adresář " + info.absolutePath() + " neexistuje."};
    return AddonFailure{accessError, "Soubor " + output.fileName() + " nelze vytvořit ani přepsat."};
}

/// The bytes collected for the output, written when the buffer is full and at each progress point.
class Writer {
public:
    // Room for a buffer just below the limit plus one more chunk. Inserted line ends can exceed
    // it, and the array then grows.
    explicit Writer(QFile& file) : file_(file) { pending_.reserve(2 * bufferSize); }

    void add(char byte) { pending_.append(byte); }

    bool flush()
    {
        // An errno left by some earlier call must not pass for the reason of this write.
        errno = 0;
        const bool written = pending_.isEmpty() || file_.write(pending_) == pending_.size();
        if (!written)
            systemError_ = errno;
        // Emptied after a failure too, so the same bytes are never written twice.
        pending_.clear();
        return written;
    }

    bool flushIfFull() { return pending_.size() < bufferSize || flush(); }

    /// Why the last write failed, as far as the system said.
    AddonFailure failure() const { return writeFailure(file_, systemError_); }

private:
    QFile& file_;
    QByteArray pending_;
    int systemError_ = 0;
};

} // namespace

QString outputOf(const QString& source)
{
    // A bare name must not reach GetFolderPart, which would show a message box for it.
    // "C:\data\plan.xml" becomes "C:\data\plan.xml_QRB.XML".
    const bool bare = !source.contains('\\') && !source.contains('/');
    return bare ? source + "_QRB.XML" : JoinPath(GetFolderPart(source), GetFilePart(source) + "_QRB.XML");
}

CopyResult copyWithLineBreaks(const QString& source, const QString& output, const AtProgressPoint& progress)
{
    QFile in(source);
    if (!QFileInfo(source).isFile())
        return {AddonFailure{fileNotFound, "Soubor " + inNativeForm(source) + " nenalezen."}};
    if (!in.open(QIODevice::ReadOnly))
        return {AddonFailure{accessError, "Soubor " + source + " nelze otevřít pro čtení."}};
    QFile out(output);
    if (auto failure = openOutput(out))
        return {failure};

    // The length is taken once, so bytes appended during the copy are left out. As the output is
    // already open here, a source that is too long leaves it empty.
    const qint64 n = in.size();
    if (n > lastPosition)
        return {AddonFailure{overflow, "Soubor " + source + " je delší než 2 147 483 647 bajtů."}};

    Writer writer(out);
    qint64 i = 0;
    qint64 j = 0;
    QByteArray chunk;
    while (i < n) {
        chunk = in.read(std::min(bufferSize, n - i));
        // No bytes before the expected end means a read error or a source that has shrunk; going
        // on would loop forever.
        if (chunk.isEmpty())
            return {AddonFailure{ioError, "Soubor " + source + " nelze přečíst."}};
        for (const char b : chunk) {
            ++i;
            ++j;
            writer.add(b);
            if (b != '>')
                continue;
            // Tested before the line end is added. The '>' itself is already in the buffer and is
            // still written.
            if (j + 2 > lastPosition) {
                if (!writer.flush())
                    return {writer.failure()};
                return {
                    AddonFailure{overflow, "Soubor " + output + " by byl delší než 2 147 483 647 bajtů."}};
            }
            writer.add('\r');
            writer.add('\n');
            j += 2;
            // With '>' as output byte 48, the LF is byte 50 and progress is reported; with '>' as
            // byte 47, j is 49 and it is not. The flush comes first, so that a stop keeps
            // everything up to this LF.
            if (j % progressStep == 0 && progress) {
                if (!writer.flush())
                    return {writer.failure()};
                if (!progress(n - i))
                    return {std::nullopt, true};
            }
        }
        if (!writer.flushIfFull())
            return {writer.failure()};
    }
    if (!writer.flush())
        return {writer.failure()};
    // QFile may hold bytes in a buffer of its own, so a full disk can show only here, after the
    // writer has succeeded.
    errno = 0;
    if (!out.flush())
        return {writeFailure(out, errno)};
    out.close();
    if (out.error() != QFileDevice::NoError)
        return {writeFailure(out, errno)};
    return {};
}

} // namespace tavrix
