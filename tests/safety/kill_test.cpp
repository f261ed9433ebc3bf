#include "datasets/data_set.h"
#include "platform/files/disk.h"
#include "safety/writing_commands.h"
#include "support/data_sets.h"
#include "valuation/case_rules.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <iostream>
#include <random>

// A child process works a command through the real window and is killed at a random moment.
// ORVELA_KILLS=300 makes a long run.

namespace orvela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Renames = WritingCommand::Renames;

/// Set for the child: the installation that it is to work on, its data folder and all the others.
const char* const childsFolder = "ORVELA_KILLED_IN";

// The child's reports, one character each.
constexpr char started = '^';
constexpr char diskStep = '~';
constexpr char stepDone = '|';

/// This very test, run again as another process.
class Child {
public:
    explicit Child(const QString& installation)
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(childsFolder, installation);
        environment.insert("TMPDIR", leftovers_.path());
        process_.setProcessEnvironment(environment);
        process_.setReadChannel(QProcess::StandardError);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    }

    /// False when the child has ended.
    bool awaitReport()
    {
        if (process_.bytesAvailable() == 0 && !process_.waitForReadyRead(-1))
            return false;
        reports_ += process_.read(1);
        return reports_.contains(started) || awaitReport();
    }

    /// Returns how many steps the child had reported as done.
    int kill()
    {
        process_.kill();
        process_.waitForFinished(-1);
        return static_cast<int>((reports_ + process_.readAll()).count(stepDone));
    }

private:
    ScratchFolder leftovers_;
    QProcess process_;
    QByteArray reports_;
};

class Kill : public Writing {
protected:
    void workAsChild()
    {
        restart(qEnvironmentVariable(childsFolder));
        watchDiskSteps([] { return bool(std::cerr << diskStep); });
        std::cerr << started;
        runCommand([] { std::cerr << stepDone; });
    }

    /// The microseconds from each report of an undisturbed child to its next.
    std::vector<qint64> timeReports()
    {
        Child child(folder.path());
        child.awaitReport();
        std::vector<qint64> gaps;
        QElapsedTimer timer;
        for (timer.start(); child.awaitReport(); timer.start())
            gaps.push_back(timer.nsecsElapsed() / 1000);
        EXPECT_EQ(child.kill(), std::ssize(GetParam().steps));
        return gaps;
    }

    /// Any two neighbouring reports are as likely to have the kill between them, so that the short steps of
    /// writing get their share beside the long ones of computing.
    int killAtRandom(const std::vector<qint64>& gaps)
    {
        const std::size_t report = random_() % gaps.size();
        Child child(folder.path());
        for (std::size_t heard = 0; heard <= report; ++heard)
            child.awaitReport();
        QThread::usleep(random_() % 1000 * gaps[report] / 1000);
        return child.kill();
    }

    /// Those of the users' files, and any that the command made, are listed and open.
    void expectDataSetsInOrder()
    {
        QStringList own, imported;
        menu("4.1.4", [&](User& user) {
            user.sees("Odstranění souborů");
            own = user.listed();
            user.press("Alt+I");
            imported = user.listed();
            user.press("Esc");
        });
        EXPECT_THAT(own, Contains("#Les.dbf"));
        EXPECT_THAT(imported, Contains("&Stary.dbf"));
        for (const auto& [kind, names] : {std::pair(&ownData, own), std::pair(&importedData, imported)}) {
            for (const QString& name : names)
                EXPECT_NO_THROW(open(*workspace, {*workspace, *kind, name}).close()) << name.toStdString();
        }
    }

private:
    std::mt19937 random_{1};
};

TEST_P(Kill, LeavesTheOldStateOrTheNew)
{
    if (qEnvironmentVariableIsSet(childsFolder))
        return workAsChild();

    writeUsersFiles(500);
    const std::vector<StoredData> states = statesBetweenSteps();
    const std::vector<qint64> gaps = timeReports();
    ASSERT_FALSE(HasFailure());

    const int kills = qEnvironmentVariable("ORVELA_KILLS", "5").toInt();
    int foundOld = 0;
    int foundTemporary = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        startAgain();
        const std::size_t stepsDone = killAtRandom(gaps);

        const StoredData found = stored();
        const StoredData& next = states[std::min(stepsDone + 1, states.size() - 1)];
        // Of files saved together, some may be old and some new between their renames.
        if (GetParam().renames != Renames::One) {
            EXPECT_THAT(neitherOldNorNew(found, states[stepsDone], next), IsEmpty());
        } else if (found != next) {
            EXPECT_THAT(differences(found, states[stepsDone]), IsEmpty());
        }
        foundOld += found != states.back();
        foundTemporary += !filesBelow(workspace->path).filter(".orvela-new").isEmpty();
        expectDataSetsInOrder();
    }
    std::cout << kills << " kills: " << foundOld << " found an earlier state, " << kills - foundOld
              << " the final one, " << foundTemporary << " a temporary file\n";
}

INSTANTIATE_TEST_SUITE_P(, Kill, testing::ValuesIn(killedCommands()));

/// The kills compare the files with those of an undisturbed run. This shows that the latter are right.
using Typing = Writing;

TEST_P(Typing, EveryAcceptedBoxIsStoredWithItsResults)
{
    writeUsersFiles(2);
    QStringList seen;
    runCommand([&] {
        std::vector<Record> records = readRecords({*workspace, ownData, "#Les.dbf"});
        std::erase_if(records, std::not_fn(&Record::isForest));
        const Record& stored = records.back();
        seen << QString("%1 %2 %3 %4 %5 %6")
                    .arg(stored.parcela.c_str())
                    .arg(stored.p25)
                    .arg(stored.p18)
                    .arg(stored.p22)
                    .arg(stored.p21_p21ch.c_str(), stored.s55.c_str());
        Record valued = stored;
        valueRecord(valued, workspace->regulation(), methodOf(ownData));
        if (stored.parcela == "205" && !stored.s55.empty()) { // typed in, and not just carried over
            EXPECT_EQ(stored, valued) << seen.back().toStdString();
        }
    });
    EXPECT_THAT(seen.mid(3, 10),
                ElementsAre("205 10000 80 10 3K  1", "205 6000 80 10 3K  1", "205 6000 60 10 3K  1",
                            "205 6000 60 9 3K  1", "205 6000 60 9 3S  1", "205 6000 60 9 3S 50",
                            "205 0 60 9 3S ", "205 0 60 9 3S ", "205 4000 60 9 3S ", "205 4000 60 9 3S  1"));
}

INSTANTIATE_TEST_SUITE_P(, Typing, testing::Values(mainWritingCommands().back()));

} // namespace
} // namespace orvela
