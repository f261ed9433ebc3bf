/*
 * Checks that a save either replaces a file whole or leaves the old one with nothing beside it,
 * and that failures are told in words the user can act on. Most tests save an old text, provoke a
 * failure, and then look at both the content and the full list of files in the scratch folder. The
 * last test covers the variables kept in .mem files, which are restored one file over another and
 * saved by the prefix of their names.
 */
#include "platform/files/disk.h"
#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/files/saved_variables.h"
#include "support/failing_disk.h"
#include "support/folders.h"

#include <QDir>
#include <QThread>

#include <gmock/gmock.h>

#include <numeric>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace orvela {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Hidden files are listed too, so that a leftover lock or temporary file can't go unnoticed.
QStringList everythingIn(const ScratchFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
}

TEST(SafeSave, AFailureAtAnyStepLeavesTheOldFileAndNothingElse)
{
    // The large file is synced in parts while it is written, so a step fails with such a sync under way.
    const std::vector<QByteArray> files[] = {
        {"small", QByteArray(300'000, 'x'), "end"},
        {"small", QByteArray(9 << 20, 'x'), QByteArray(300'000, 'y'), QByteArray(9 << 20, 'z'), "end"}};
    for (const auto& pieces : files) {
        const ScratchFolder folder;
        const QString path = folder.path("a.txt");
        saveFile(path, "old");
        // The first function is the save under test, the second what must hold after a failed one.
        // A run without a failure has to come last, since the check after this call expects the
        // new bytes.
        failEachStep(
            [&] {
                // Made anew in every run. A failure unwinds past it, so by the time of the check
                // it is destroyed and must have taken its working files along.
                SafeSave save(path);
                for (const QByteArray& piece : pieces)
                    save.write(piece);
                save.commit();
            },
            [&] {
                EXPECT_EQ(readFile(path), "old");
                EXPECT_EQ(everythingIn(folder), QStringList{"a.txt"});
            });
        // Compared inside EXPECT_TRUE, so a mismatch doesn't print some 18 MB of content.
        EXPECT_TRUE(readFile(path) == std::accumulate(pieces.begin(), pieces.end(), QByteArray()));
    }
}

TEST(SafeSave, FailuresNameTheFileAndTheCause)
{
    const ScratchFolder folder;
    EXPECT_THAT([&] { saveFile(folder.path("no/a.txt"), "x"); },
                ThrowsMessage<FileFailure>(HasSubstr("a.txt nelze zapsat: cesta nebyla nalezena.")));
    EXPECT_THAT([&] { readFile(folder.path("a.txt")); },
                ThrowsMessage<FileFailure>(HasSubstr("a.txt nebyl nalezen.")));

    // Works by merely existing: from here to the end of the scope, writing fails as on a full
    // disk. The checks that need a working disk therefore stand above it.
    const FailingDisk full;
    EXPECT_THAT([&] { saveFile(folder.path("a.txt"), "x"); },
                ThrowsMessage<FileFailure>(HasSubstr("a.txt nelze zapsat: disk je plný.")));
}

TEST(SafeSave, TheCauseSaysWhatTheUserCanDo)
{
    // These codes belong to the generic category, so the same rows hold on every platform.
    const std::pair<std::errc, const char*> causes[] = {
        {std::errc::read_only_file_system, "médium je určeno jen pro čtení"},
        {std::errc::permission_denied, "přístup byl odepřen"},
        {std::errc::no_space_on_device, "disk je plný"},
        {std::errc::no_such_file_or_directory, "cesta nebyla nalezena"},
    };
    for (const auto& [error, cause] : causes)
        EXPECT_EQ(causeOf(std::make_error_code(error)), cause);
}

TEST(SafeSave, AReadOnlyFileSaysSoAndStaysAsItWas)
{
    const ScratchFolder folder;
    const QString path = folder.path("a.txt");
    saveFile(path, "old");
    // On POSIX, renaming over a file asks for rights to the folder, not to the file, so a
    // read-only target has to be noticed separately.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const auto readOnly = ThrowsMessage<FileFailure>(
        HasSubstr(QDir::toNativeSeparators(path).toStdString() + " je jen pro čtení; povolte do něj zápis"));
    EXPECT_THAT([&] { saveFile(path, "new"); }, readOnly);
    // Opening alone must throw; nothing is written through the object.
    EXPECT_THAT([&] { WritableFile(path, WritableFile::Mode::InPlace); }, readOnly);
    EXPECT_TRUE(readFile(path) == "old");
    EXPECT_EQ(everythingIn(folder), QStringList{"a.txt"});
    // Windows doesn't delete a read-only file, so the right to write is given back before the
    // scratch folder goes out of scope.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(SafeSave, AFileHeldOpenByAnotherProgramSaysSoAndStaysAsItWas)
{
#ifndef Q_OS_WIN
    GTEST_SKIP() << "only Windows lets a program hold a file so";
#else
    const ScratchFolder folder;
    const QString path = folder.path("a.txt");
    saveFile(path, "old");
    // A share mode of zero makes every other attempt to open the file fail, for reading as well,
    // until the handle is closed.
    constexpr DWORD notShared = 0;
    const HANDLE held = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
                                    notShared, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    const auto heldOpen =
        ThrowsMessage<FileFailure>(HasSubstr(QDir::toNativeSeparators(path).toStdString() +
                                             " je otevřen jiným programem; zavřete jej a opakujte."));
    EXPECT_THAT([&] { saveFile(path, "new"); }, heldOpen);
    EXPECT_THAT([&] { WritableFile(path, WritableFile::Mode::InPlace); }, heldOpen);
    EXPECT_THAT([&] { readFile(path); }, heldOpen);
    // Must come before the checks below, as readFile() throws while the handle is open.
    CloseHandle(held);
    EXPECT_TRUE(readFile(path) == "old");
    EXPECT_EQ(everythingIn(folder), QStringList{"a.txt"});
#endif
}

TEST(SafeSave, WhatAKilledSaveLeftDoesNotBlockAndIsClearedAway)
{
    const ScratchFolder folder;
    const QString path = folder.path("a.txt");
    for (const QString& leftover : {lockPathOf(path), temporaryPathOf(path)}) {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        // Longer than the new content on purpose: if the temporary file were reused without being
        // cut to zero length, the tail of this text would follow "new".
        file.write("a longer text than the new one");
    }
    saveFile(path, "new");

    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(everythingIn(folder), QStringList{"a.txt"});
}

/// The descriptors that the process has open, where the system lists them. Not under Windows, whose
/// handles are another matter (and whose emulator's list is that of its own process).
qsizetype openDescriptors()
{
#ifdef Q_OS_WIN
    // The same count every time, so the wait loop and the final comparison of the caller pass at
    // once.
    return 0;
#else
    // Without QDir::System, descriptors of pipes, sockets and devices would be missing from the
    // count.
    return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size();
#endif
}

TEST(SafeSave, ALargeFileIsReplacedWholeAndLetGo)
{
    const ScratchFolder folder;
    const QString path = folder.path("a.txt");
    const qsizetype before = openDescriptors();
    // The first round creates the file, and the other two replace one of 20 MiB.
    for (const char letter : {'a', 'b', 'c'}) {
        const QByteArray bytes(20 << 20, letter);
        saveFile(path, bytes);
        EXPECT_TRUE(readFile(path) == bytes);
        EXPECT_EQ(everythingIn(folder), QStringList{"a.txt"});
    }
    removeFile(path);
    EXPECT_EQ(everythingIn(folder), QStringList{});
    // The replaced and the removed files are closed on threads of their own, soon after.
    for (int wait = 0; wait < 100 && openDescriptors() > before; ++wait)
        QThread::msleep(10);
    // The loop above gives up after 100 waits of 10 ms, about a second, and a descriptor still
    // open then fails here.
    EXPECT_EQ(openDescriptors(), before);
}

TEST(SavedVariables, AreSavedByPrefixAndRestoredInOrder)
{
    const ScratchFolder folder;
    // The content starts with a UTF-8 byte order mark, which restore() has to skip before it
    // parses the JSON.
    saveFile(folder.path("a.mem"),
             "\xEF\xBB\xBF"
             R"({"_fontx": "Písmo", "k": 1.5, "row": [1, 2], "m": [[1], [2, 3]], "bad": [1, "x"]})");
    saveFile(folder.path("b.mem"), R"({"k": 2.5})");
    saveFile(folder.path("cut.mem"), R"({"k": 9, )");

    SavedVariables variables;
    EXPECT_TRUE(variables.restore(folder.path("a.mem")));
    EXPECT_TRUE(variables.restore(folder.path("b.mem")));
    // A missing file is an ordinary answer of false, but a damaged one throws.
    EXPECT_FALSE(variables.restore(folder.path("missing.mem")));
    EXPECT_THROW(variables.restore(folder.path("cut.mem")), FileFailure);

    using Array = std::vector<std::vector<double>>;
    // The later file wins over 1.5 from a.mem, and the 9 from the damaged file hasn't got in.
    EXPECT_EQ(variables.number("k"), 2.5);
    // Asking a text for a number gives the fallback, here 7.
    EXPECT_EQ(variables.number("_fontx", 7), 7);
    // A flat list is read as an array of one row, while a list with a text among its numbers gives
    // an empty array.
    EXPECT_EQ(variables.array("row"), (Array{{1, 2}}));
    EXPECT_EQ(variables.array("m"), (Array{{1}, {2, 3}}));
    EXPECT_EQ(variables.array("bad"), Array());

    // Writes just the names that start with the prefix, so "k" is absent when the file is read
    // back.
    variables.save(folder.path("font.mem"), "_font");
    SavedVariables restored;
    restored.restore(folder.path("font.mem"));
    EXPECT_EQ(restored.text("_fontx"), "Písmo");
    EXPECT_FALSE(restored.contains("k"));
}

} // namespace
} // namespace orvela
