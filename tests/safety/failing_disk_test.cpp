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

    /// One message, which names a file of the folder and one of the causes.
    void expectOneMessage(const Outcome& outcome, const QStringList& causes) const
    {
        ASSERT_THAT(outcome.messages, testing::SizeIs(1));
        const QString& text = outcome.messages.front();
        EXPECT_TRUE(text.contains("Soubor " + QDir::toNativeSeparators(folder.path())) &&
                    std::ranges::any_of(causes, [&](const QString& cause) { return text.contains(cause); }))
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
        ASSERT_NO_FATAL_FAILURE(expectOneMessage(outcome, {"disk je plný"}));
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
    // Its files are read-only too.
    expectOneMessage(runCommand(),
                     {"přístup byl odepřen", "je jen pro čtení; povolte do něj zápis a opakujte"});
    EXPECT_THAT(differences(stored(), states.front()), IsEmpty());
#endif
}

// As a file is marked read-only in Windows, or by its owner elsewhere; root may write it, but doesn't.
TEST_P(BadDisk, AReadOnlyFileSaysSoAndIsLeftAsItWas)
{
    constexpr auto writable = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    const auto permit = [&](bool writing) {
        for (QDirIterator entry(folder.path(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
            const QString file = entry.next();
            const QFile::Permissions others = QFile::permissions(file) & ~writable;
            QFile::setPermissions(file, writing ? others | QFile::WriteOwner | QFile::WriteUser : others);
        }
    };
    permit(false);
    const Outcome outcome = runCommand();
    permit(true);

    // A command that only makes new files, or removes files as asked, may end well.
    const StoredData found = stored();
    QStringList overwritten = differences(found, states.front());
    overwritten.removeIf(
        [&](const QString& name) { return !found.contains(name) || !states[0].contains(name); });
    EXPECT_THAT(overwritten, IsEmpty());
    if (!outcome.messages.isEmpty() || found == states.front())
        expectOneMessage(outcome, {"je jen pro čtení; povolte do něj zápis a opakujte"});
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
