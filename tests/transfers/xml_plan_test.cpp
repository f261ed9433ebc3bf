#include "fst/fst_file.h"
#include "platform/files/disk.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "support/folders.h"
#include "transfers/xml_plan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>

// The exchange file read as a stream, straight from its function: how much memory a large plan takes, and
// what a kill while its files are replaced leaves.

namespace orvela {
namespace {

/// Set for the child: the folder of the plan that it is to read.
const char* const childsFolder = "ORVELA_XML_KILLED_IN";

/// A plan of stand groups, each with two storeys of three species and a long outline, and with a bare
/// land and another land item for every ten; `plan` is the number of every compartment. It goes to the
/// file in pieces, as a large one must.
void writePlan(const QString& path, int standGroups, int plan, int outlinePoints = 10)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    const QByteArray outline = QByteArray("-612345.67 -1160000.12 ").repeated(outlinePoints);
    const QByteArray compartment = QByteArray::number(plan);
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATAISLH>\n<LHC LHC_KOD=\"611000\">\n"
               "<ODD ODD=\"" +
               compartment + "\" KATUZE_KOD=\"676730\">\n<DIL DIL=\"a\">\n<POR POR=\"1\">\n");
    for (int group = 1; group <= standGroups; ++group) {
        const QByteArray number = QByteArray::number(group);
        QByteArray text = "<PSK PSK=\"" + number + "\" LT=\"3K\" HS=\"45\">\n<PSK_OBRAZ>\n<MP>" + outline +
                          "</MP>\n</PSK_OBRAZ>\n";
        for (const char* storey : {"1", "2"}) {
            text += "<ETZ ETAZ=\"" + QByteArray(storey) + "\" ETAZ_PP=\"0.5\" VEK=\"60\" ZAKM=\"9\">\n";
            for (const char* species : {"SM", "BK", "MD"})
                text += "<DRV DR_ZKR=\"" + QByteArray(species) + "\" ZAST=\"30\" BON_A=\"28\"/>\n";
            text += "</ETZ>\n";
        }
        text += "</PSK>\n";
        if (group % 10 == 0)
            text += "<BZL BZL=\"" + number + "\" BZL_P=\"0.1\"/>\n<JP JP=\"" + number + "\" JP_P=\"0.2\"/>\n";
        ASSERT_EQ(file.write(text), text.size());
    }
    file.write("</POR>\n</DIL>\n</ODD>\n</LHC>\n</DATAISLH>\n");
}

class XmlPlan : public testing::Test {
protected:
    std::vector<XmlPass> passes() const
    {
        const auto fields = [](QStringList names) {
            std::vector<DefinitionLine> definition;
            for (const QString& name : names)
                definition.push_back({name, {}});
            return definition;
        };
        return {{fields({"ODD", "BZL", "BZL_P"}), "BZL", folder.path("lesBZ.FST")},
                {fields({"ODD", "JP", "JP_P"}), "JP", folder.path("lesJP.FST")},
                {fields({"ODD", "PSK", "ETAZ", "DR_ZKR", "ZAST"}), "PSK", folder.path("lesPP.FST")}};
    }

    void read(const QString& path, const BytesRead& progress = {}) const
    {
        fstFromXml(
            path, passes(), [](const QString&) { return QString(); }, progress);
    }

    /// The compartments of all records of the FST files that are there, each once.
    QStringList plansFound() const
    {
        QStringList plans;
        for (const char* name : {"lesBZ.FST", "lesJP.FST", "lesPP.FST", "lesXX.FST"}) {
            if (!fileExists(folder.path(name)))
                continue;
            for (const QStringList& record : readFst(folder.path(name)).records)
                plans << record.front();
        }
        plans.removeDuplicates();
        return plans;
    }

    ScratchFolder folder;
};

#ifdef Q_OS_LINUX
/// The memory that the process has in use now.
qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QFile::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

TEST_F(XmlPlan, LargePlanIsReadInBoundedMemoryWithProgressMovingWithTheBytes)
{
    const QString path = folder.path("les.xml");
    writePlan(path, 40'000, 1, 100);
    const qint64 size = QFileInfo(path).size();
    ASSERT_GT(size, 100'000'000);

    const qint64 before = residentBytes();
    qint64 most = before;
    std::vector<qint64> done;
    read(path, [&](qint64 bytes, qint64 total) {
        EXPECT_EQ(total, size);
        done.push_back(bytes);
        most = std::max(most, residentBytes());
    });
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed memory back for a while, up to a quarter of a gigabyte, so the
    // process grows there whatever the reader keeps.
    constexpr qint64 bound = 300'000'000;
#else
    constexpr qint64 bound = 40'000'000;
#endif
    EXPECT_LT(most - before, bound) << "of a file of " << size << " bytes";
    std::cout << "A plan of " << size / 1'000'000 << " MB took " << (most - before) / 1'000'000
              << " MB more\n";
    EXPECT_GT(done.size(), 50u);
    EXPECT_TRUE(std::ranges::is_sorted(done));
    EXPECT_EQ(done.back(), size);
    EXPECT_EQ(readFst(folder.path("lesPP.FST")).records.size(), 40'000u * 6);
}
#endif

TEST_F(XmlPlan, FullDiskAtAnyStepIsReportedAndLeavesOnePlan)
{
    writePlan(folder.path("old.xml"), 20, 1);
    writePlan(folder.path("new.xml"), 20, 2);
    read(folder.path("old.xml"));
    for (int failing = 0;; ++failing) {
        SCOPED_TRACE(failing);
        read(folder.path("old.xml"));
        int step = 0;
        watchDiskSteps([&] { return step++ != failing; });
        std::optional<QString> message;
        try {
            read(folder.path("new.xml"));
        } catch (const FileFailure& failure) {
            message = failure.message();
        }
        watchDiskSteps({});
        if (!message)
            break;
        EXPECT_TRUE(message->startsWith("Soubor " + QDir::toNativeSeparators(folder.path())) &&
                    message->endsWith("nelze zapsat: disk je plný."))
            << message->toStdString();
        finishFstReplacement(folder.path());
        EXPECT_EQ(plansFound().size(), 1);
    }
    EXPECT_THAT(plansFound(), testing::ElementsAre("2"));
}

/// This very test, run again as another process, which reports each step of writing.
class Child {
public:
    explicit Child(const QString& folder)
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(childsFolder, folder);
        environment.insert("TMPDIR", leftovers_.path()); // what a killed child can't clear away
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(leftovers_.path()); // where the Windows build keeps them
        process_.setReadChannel(QProcess::StandardError);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    }

    /// False when the child has ended.
    bool awaitStep()
    {
        while (process_.bytesAvailable() == 0) {
            if (!process_.waitForReadyRead(-1))
                return false;
        }
        const char report = process_.read(1).front();
        return report == '~' || awaitStep();
    }

    void kill()
    {
        process_.kill();
        process_.waitForFinished(-1);
    }

private:
    ScratchFolder leftovers_;
    QProcess process_;
};

TEST_F(XmlPlan, KillWhileTheFilesAreReplacedLeavesOnePlan)
{
    if (qEnvironmentVariableIsSet(childsFolder)) {
        const QString plan = qEnvironmentVariable(childsFolder);
        std::vector<XmlPass> toPlan = passes();
        for (XmlPass& pass : toPlan)
            pass.output = plan + fileNameOf(pass.output);
        watchDiskSteps([] { return bool(std::cerr << '~' << std::flush); });
        fstFromXml(plan + "new.xml", toPlan, [](const QString&) { return QString(); }, {},
                   {plan + "lesXX.FST"});
        return;
    }
    writePlan(folder.path("old.xml"), 200, 1);
    writePlan(folder.path("new.xml"), 200, 2);
    read(folder.path("old.xml"));
    // A file of the old plan that the new one has none in place of.
    copyFile(folder.path("lesPP.FST"), folder.path("lesXX.FST"));
    std::map<QString, QByteArray> old;
    for (const char* name : {"lesBZ.FST", "lesJP.FST", "lesPP.FST", "lesXX.FST"})
        old[name] = readFile(folder.path(name));

    int steps = 0;
    {
        Child child(folder.path());
        while (child.awaitStep())
            ++steps;
    }
    ASSERT_THAT(plansFound(), testing::ElementsAre("2"));
    ASSERT_FALSE(fileExists(folder.path("lesXX.FST")));
    ASSERT_GT(steps, 6);

    std::mt19937 random(1);
    const int kills = qEnvironmentVariable("ORVELA_KILLS", "40").toInt();
    QMap<QString, int> found;
    for (int kill = 0; kill < kills; ++kill) {
        for (const auto& [name, bytes] : old) {
            QFile file(folder.path(name));
            ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size());
        }
        Child child(folder.path());
        for (int step = random() % steps; step >= 0; --step)
            child.awaitStep();
        QThread::usleep(random() % 200);
        child.kill();

        finishFstReplacement(folder.path());
        const QStringList plans = plansFound();
        EXPECT_EQ(plans.size(), 1) << "kill " << kill << ": " << plans.join(", ").toStdString();
        EXPECT_EQ(fileExists(folder.path("lesXX.FST")), plans == QStringList{"1"}) << "kill " << kill;
        found[plans.join(", ")] += 1;
        EXPECT_THAT(QDir(folder.path())
                        .entryList({"*.plan.orvela-new", "xml_fst.orvela-new"}, QDir::Files | QDir::Hidden),
                    testing::IsEmpty());
    }
    std::cout << kills << " kills: " << found.value("1") << " left the old plan, " << found.value("2")
              << " the new one\n";
}

} // namespace
} // namespace orvela
