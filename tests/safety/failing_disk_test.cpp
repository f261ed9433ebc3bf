#include "platform/files/disk.h"
#include "safety/writing_commands.h"
#include "support/failing_disk.h"

#include <QDirIterator>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace orvela {
namespace {

using Renames = WritingCommand::Renames;
using testing::IsEmpty;

#ifndef Q_OS_WIN
/// While it lives, nothing can be made, renamed or removed below a folder, even when root runs the test.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder)
    {
        constexpr uid_t nobody = 65534;
        permit(readable);
        isInForce = user_ != 0 || seteuid(nobody) == 0;
    }

    ~ReadOnlyFolder()
    {
        EXPECT_EQ(seteuid(user_), 0);
        permit(readable | QFile::WriteOwner);
    }

    bool isInForce;

private:
    static constexpr auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::ExeOther;

    void permit(QFile::Permissions permissions) const
    {
        QFile::setPermissions(folder_, permissions);
        for (const auto kind : {QDir::Dirs, QDir::Files}) {
            for (QDirIterator entry(folder_, kind | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
                 entry.hasNext();)
                QFile::setPermissions(entry.next(), permissions);
        }
    }

    QString folder_;
    uid_t user_ = geteuid();
};
#endif

class BadDisk : public Writing {
protected:
    BadDisk()
    {
        writeUsersFiles(3);
        states = statesBetweenSteps();
    }

    void expectOneMessage(const Outcome& outcome, const QString& cause) const
    {
        ASSERT_THAT(outcome.messages, testing::SizeIs(1));
        const QString& text = outcome.messages.front();
        EXPECT_TRUE(text.contains("Soubor " + QDir::toNativeSeparators(folder.path())) &&
                    text.contains(cause))
            << text.toStdString();
    }

    /// The files that are neither as they were before this step nor as they are after it.
    QStringList neitherOldNorNew(const StoredData& found, int step) const
    {
        return orvela::neitherOldNorNew(found, states[step], states[step + 1]);
    }

    std::vector<StoredData> states;
};

TEST_P(BadDisk, EachFailingStepGivesOneMessageAndLeavesTheData)
{
    for (int step = 0; !HasFailure(); ++step, startAgain()) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        const FailingDisk disk(step);
        const Outcome outcome = runCommand();
        if (!disk.hasFailed())
            break;
        ASSERT_NO_FATAL_FAILURE(expectOneMessage(outcome, "disk je plný"));
        if (GetParam().renames == Renames::Several)
            EXPECT_THAT(neitherOldNorNew(stored(), outcome.stepsDone), IsEmpty());
        else
            EXPECT_THAT(differences(stored(), states[outcome.stepsDone]), IsEmpty());
        EXPECT_THAT(filesBelow(folder.path()).filter(".orvela-"), IsEmpty());
    }
}

TEST_P(BadDisk, AReadOnlyFolderGivesOneMessageAndLeavesTheData)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows ignores the read-only flag of a folder";
#else
    const ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.isInForce)
        GTEST_SKIP() << "root can't become another user here";
    expectOneMessage(runCommand(), "přístup byl odepřen");
    EXPECT_THAT(differences(stored(), states.front()), IsEmpty());
#endif
}

// Nothing is buffered, so what the files hold before a step is what a kill at that moment leaves.
TEST_P(BadDisk, BeforeEachStepTheDataIsOldOrNew)
{
    int stepsDone = 0;
    int mixed = 0;
    watchDiskSteps([&] {
        const StoredData found = stored();
        EXPECT_THAT(neitherOldNorNew(found, stepsDone), IsEmpty());
        mixed += found != states[stepsDone] && found != states[stepsDone + 1];
        return true;
    });
    runCommand([&] { ++stepsDone; });
    watchDiskSteps({});

    // Of files saved together, some are old and some new only between the renames: of an index and a table.
    EXPECT_LE(mixed, GetParam().renames == Renames::One ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(, BadDisk, testing::ValuesIn(writingCommands()));

} // namespace
} // namespace orvela
