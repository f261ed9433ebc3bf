#pragma once

#include <QByteArray>
#include <QString>

#include <list>
#include <memory>

namespace orvela {

class FileLock;

/// The one way to write a whole file: into a temporary file, every write checked, synced, then renamed.
/// Until `commit` returns the old file is whole. Any failure throws a FileFailure that names the file, and
/// so does a file that is open for writing, here or in another running copy.
class SafeSave {
public:
    explicit SafeSave(const QString& path);
    explicit SafeSave(const FileLock& held); ///< for a file that the caller itself has locked
    ~SafeSave();                             ///< Without a commit, drops what was written.

    /// Buffered, so small pieces are cheap.
    void write(QByteArrayView bytes);

    /// Optional: does all of a commit but the rename.
    void prepare();

    void commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Files that belong together. All are on the disk before the first is renamed, so a full disk replaces none.
class JointSave {
public:
    SafeSave& add(const QString& path) { return saves_.emplace_front(path); }

    void prepare();

    /// Renames them in reverse: the file that was added first is the last to change.
    void commit();

private:
    std::list<SafeSave> saves_;
};

void saveFile(const QString& path, QByteArrayView bytes);

/// The whole file. Throws a FileFailure when it is missing or can't be read.
QByteArray readFile(const QString& path);

/// Replaces `target` safely.
void copyFile(const QString& source, const QString& target);

/// With the folders above it. One that exists already is no failure.
void makeFolder(const QString& folder);

/// A missing file is skipped; one that can't be removed, or is open for writing, throws a FileFailure.
void removeFile(const QString& path);

} // namespace orvela
