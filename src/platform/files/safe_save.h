#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace orvela {

/// The one way to write a whole file: into a temporary file, every write checked, synced, then renamed.
/// Until `commit` returns the old file is whole. Any failure throws a FileFailure that names the file, and
/// so does a file that is open for writing, here or in another running copy.
class SafeSave {
public:
    explicit SafeSave(const QString& path);
    ~SafeSave(); ///< Without a commit, drops what was written.

    /// Buffered, so small pieces are cheap.
    void write(QByteArrayView bytes);
    void commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

void saveFile(const QString& path, QByteArrayView bytes);

/// The whole file. Throws a FileFailure when it is missing or can't be read.
QByteArray readFile(const QString& path);

/// Replaces `target` safely.
void copyFile(const QString& source, const QString& target);

/// A missing file is skipped; one that can't be removed, or is open for writing, throws a FileFailure.
void removeFile(const QString& path);

} // namespace orvela
