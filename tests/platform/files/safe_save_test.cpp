#include "platform/files/disk.h"
#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/files/saved_variables.h"
#include "support/failing_disk.h"
#include "support/folders.h"

#include <QDir>

#include <gmock/gmock.h>

namespace orvela {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

QStringList everythingIn(const ScratchFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
}

TEST(SafeSave, AFailureAtAnyStepLeavesTheOldFileAndNothingElse)
{
    const ScratchFolder folder;
    const QString path = folder.path("a.txt");
    saveFile(path, "old");
    const QByteArray pieces[] = {"small", QByteArray(300'000, 'x'), "end"};

    failEachStep(
        [&] {
            SafeSave save(path);
            for (const QByteArray& piece : pieces)
                save.write(piece);
            save.commit();
        },
        [&] {
            EXPECT_EQ(readFile(path), "old");
            EXPECT_EQ(everythingIn(folder), QStringList{"a.txt"});
        });
    EXPECT_TRUE(readFile(path) == pieces[0] + pieces[1] + pieces[2]);
}

TEST(SafeSave, FailuresNameTheFileAndTheCause)
{
    const ScratchFolder folder;
    EXPECT_THAT([&] { saveFile(folder.path("no/a.txt"), "x"); },
                ThrowsMessage<FileFailure>(HasSubstr("a.txt nelze zapsat: cesta nebyla nalezena.")));
    EXPECT_THAT([&] { readFile(folder.path("a.txt")); },
                ThrowsMessage<FileFailure>(HasSubstr("a.txt nebyl nalezen.")));

    const FailingDisk full;
    EXPECT_THAT([&] { saveFile(folder.path("a.txt"), "x"); },
                ThrowsMessage<FileFailure>(HasSubstr("a.txt nelze zapsat: disk je plný.")));
}

TEST(SafeSave, TheCauseSaysWhatTheUserCanDo)
{
    const std::pair<std::errc, const char*> causes[] = {
        {std::errc::read_only_file_system, "médium je určeno jen pro čtení"},
        {std::errc::permission_denied, "přístup byl odepřen"},
        {std::errc::no_space_on_device, "disk je plný"},
        {std::errc::no_such_file_or_directory, "cesta nebyla nalezena"},
    };
    for (const auto& [error, cause] : causes)
        EXPECT_EQ(causeOf(std::make_error_code(error)), cause);
}

TEST(SafeSave, WhatAKilledSaveLeftDoesNotBlockAndIsClearedAway)
{
    const ScratchFolder folder;
    const QString path = folder.path("a.txt");
    for (const QString& leftover : {lockPathOf(path), temporaryPathOf(path)}) {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write("a longer text than the new one");
    }
    saveFile(path, "new");

    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(everythingIn(folder), QStringList{"a.txt"});
}

TEST(SavedVariables, AreSavedByPrefixAndRestoredInOrder)
{
    const ScratchFolder folder;
    saveFile(folder.path("a.mem"),
             "\xEF\xBB\xBF"
             R"({"_fontx": "Písmo", "k": 1.5, "row": [1, 2], "m": [[1], [2, 3]], "bad": [1, "x"]})");
    saveFile(folder.path("b.mem"), R"({"k": 2.5})");
    saveFile(folder.path("cut.mem"), R"({"k": 9, )");

    SavedVariables variables;
    EXPECT_TRUE(variables.restore(folder.path("a.mem")));
    EXPECT_TRUE(variables.restore(folder.path("b.mem")));
    EXPECT_FALSE(variables.restore(folder.path("missing.mem")));
    EXPECT_THROW(variables.restore(folder.path("cut.mem")), FileFailure);

    using Array = std::vector<std::vector<double>>;
    EXPECT_EQ(variables.number("k"), 2.5);
    EXPECT_EQ(variables.number("_fontx", 7), 7);
    EXPECT_EQ(variables.array("row"), (Array{{1, 2}}));
    EXPECT_EQ(variables.array("m"), (Array{{1}, {2, 3}}));
    EXPECT_EQ(variables.array("bad"), Array());

    variables.save(folder.path("font.mem"), "_font");
    SavedVariables restored;
    restored.restore(folder.path("font.mem"));
    EXPECT_EQ(restored.text("_fontx"), "Písmo");
    EXPECT_FALSE(restored.contains("k"));
}

} // namespace
} // namespace orvela
