// orvela_bench <installation>
//     Adds the data sets to a copy of the delivered files, measures everything and prints the table.
// orvela_bench <installation> <records>
//     Writes the data set of that size, for the form below.
// orvela_bench <installation> <records> <number of the operation>
//     Measures one operation on a data set that is there. This is the form to run under a profiler.

#include "estate.h"
#include "operations.h"
#include "platform/basics/memory.h"
#include "platform/forms/look.h"
#include "results.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace orvela {
namespace {

/// Prints a line "<seconds> <variant>" for each variant, and then the peak memory.
void measureHere(Workspace& workspace, int records, const Operation& operation)
{
    const int repetitions = records > estateSizes[1] ? operation.repetitionsAbove : operation.repetitions;
    const auto time = [&](const QString& variant, const std::function<void(Stopwatch&)>& step) {
        std::printf("%.6f %s\n", medianSeconds(repetitions, step), qPrintable(variant));
    };
    operation.run({workspace, estateFile(workspace, records), time});
    std::printf("%.0f", peakMemory());
}

/// In a process of its own, whose peak memory is that of the one operation.
Measurement measureApart(const Workspace& workspace, int records, int operation)
{
    // What the operations before wrote is on the disk first, so that its writing doesn't slow this one.
    ::sync();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QApplication::applicationFilePath(),
                {workspace.programFolder, QString::number(records), QString::number(operation)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("\"%s\" failed at %d records.", operations()[operation].name, records);

    QStringList lines = QString(child.readAllStandardOutput()).split('\n');
    Measurement measurement{.peakBytes = lines.takeLast().toDouble(),
                            .fileBytes = double(QFileInfo(estateFile(workspace, records).path()).size())};
    for (const QString& line : lines) {
        const QString variant = line.section(' ', 1);
        const double seconds = measurement.seconds[variant] = line.section(' ', 0, 0).toDouble();
        std::printf("%8d  %-30s %-20s %9.1f ms\n", records, operations()[operation].name, qPrintable(variant),
                    1000 * seconds);
    }
    std::fflush(stdout);
    return measurement;
}

void measureAll(Workspace& workspace)
{
    for (const int records : estateSizes)
        writeEstate(workspace, records);
    std::vector<Series> results(operations().size());
    for (int operation = 0; operation < std::ssize(results); ++operation) {
        for (std::size_t size = 0; size < estateSizes.size(); ++size)
            results[operation][size] = measureApart(workspace, estateSizes[size], operation);
    }
    printResults(results);
}

} // namespace
} // namespace orvela

int main(int argc, char** argv)
{
    using namespace orvela;

    // Windows are painted in memory, for a common screen.
    QTemporaryFile screens;
    screens.open();
    screens.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // it says at every window what it doesn't support

    setUpMemory(); // as the program does
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    setUpLook();

    const QStringList arguments = QApplication::arguments().mid(1);
    const bool namesOperation = arguments.size() == 3 && arguments[2].toUInt() < operations().size();
    if (arguments.size() != 1 && arguments.size() != 2 && !namesOperation) {
        std::fputs("Usage: orvela_bench <installation> [<records> [<number of the operation>]]\n", stderr);
        return 2;
    }
    Workspace workspace(QFileInfo(arguments.front()).absoluteFilePath());
    if (arguments.size() == 2)
        writeEstate(workspace, arguments[1].toInt());
    else if (namesOperation)
        measureHere(workspace, arguments[1].toInt(), operations()[arguments[2].toUInt()]);
    else
        measureAll(workspace);
}
