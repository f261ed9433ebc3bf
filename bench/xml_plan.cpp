/*
 * Measures the import of an XML plan into FST files against the bare parsing of the same file by
 * xmllint. A plan is generated at the size that the trial's file name gives, both are timed over
 * it, and the ratio of their medians is printed to stderr beside the aim, without being enforced.
 * A second, deeply nested plan is timed with the same passes, so it goes to the same output files.
 * The generated plans and the outputs are removed after use.
 */
#include "xml_plan.h"

#include "transfers/imported_records.h"
#include "transfers/xml_plan.h"
#include "workspace/workspace.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace orvela {
namespace {

constexpr double aim = 4; ///< times the floor at 100,000 stand groups

/// A plan as the national format writes it, one element a line: stand groups of two storeys, each of two
/// species, with the outline of every group, and a bare land and an other land item for every tenth.
void writePlan(const QString& path, int standGroups)
{
    QFile file(path);
    if (!file.open(QFile::WriteOnly))
        qFatal("The plan can't be written.");
    // The text is built of raw bytes, since its header declares windows-1250: \xF8 is ř there, and
    // the escape ends at the t, which is no hex digit.
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<DATAISLH>\n<LHC LHC_KOD=\"611000\" "
        "LHC_NAZ=\"K\xF8tiny\">\n";
    const auto put = [&](bool atEnd = false) {
        // The text goes out only above 1 MiB or at the end, so a large plan is never held whole in
        // memory.
        if ((text.size() > (1 << 20) || atEnd) && file.write(text) != text.size())
            qFatal("The plan can't be written.");
        if (text.size() > (1 << 20) || atEnd)
            text.clear();
    };
    for (int group = 0; group < standGroups; ++group) {
        const QByteArray number = QByteArray::number(group % 9 + 1);
        // A new ODD starts at every 100 groups and a new POR at every 10. Group 250 falls into ODD
        // 3, where 250 % 100 / 10 + 1 makes it the first of POR 6.
        if (group % 100 == 0)
            text += (group > 0 ? "</DIL>\n</ODD>\n" : "") + QByteArray("<ODD ODD=\"") +
                    QByteArray::number(group / 100 + 1) + "\" KATUZE_KOD=\"676730\">\n<DIL DIL=\"a\">\n";
        if (group % 10 == 0)
            text += "<POR POR=\"" + QByteArray::number(group % 100 / 10 + 1) + "\">\n";
        text += "<PSK PSK=\"" + number + "\" PSK_P0=\"1.52\" LT=\"3K\" HS=\"45\" IMISE=\"5\" SLT=\"3K\">\n";
        text += "<PSK_OBRAZ>\n<MP>\n<MPLOCHA>\n<PLOCHA>";
        for (int point = 0; point < 12; ++point)
            text += "-6123" + QByteArray::number(point) + "5.67 -11600" + QByteArray::number(point) + "0.12 ";
        text += "</PLOCHA>\n</MPLOCHA>\n</MP>\n</PSK_OBRAZ>\n";
        for (const char* storey : {"1", "2"}) {
            text += "<ETZ ETAZ=\"" + QByteArray(storey) +
                    "\" ETAZ_PP=\"0.76\" VEK=\"85\" OBMYTI=\"110\" ZAKM=\"9\" M_Z_ZASOBY=\"412\">\n";
            text += "<DRV DR_ZKR=\"SM\" DR_KOD=\"1\" ZAST=\"70\" BON_A=\"28\" TLOUSTKA=\"32\" VYSKA=\"27\" "
                    "DR_ZAS_CEL=\"301.5\" DR_TO=\"10\" DR_TV=\"5\"/>\n";
            // This DRV has an end tag of its own and the one above has none, so the readers meet
            // both forms.
            text += "<DRV DR_ZKR=\"BK\" DR_KOD=\"20\" ZAST=\"30\" BON_A=\"7\" TLOUSTKA=\"28\" VYSKA=\"25\" "
                    "DR_ZAS_CEL=\"110.5\"></DRV>\n";
            text += "</ETZ>\n";
        }
        text += "</PSK>\n";
        if (group % 10 == 9) {
            text += "<BZL BZL=\"A\" BZL_P=\"0.12\" BZL_VYUZ=\"1\" BZL_DRUH=\"2\"/>\n";
            text += "<JP JP=\"1\" JP_P=\"0.5\" JP_VYUZ=\"2\" JP_DRUH=\"11\"/>\n</POR>\n";
        }
        put();
    }
    // 25 groups leave their last POR open, while 30 have closed it in the loop; with no groups,
    // neither DIL nor ODD was opened.
    text += (standGroups % 10 ? "</POR>\n" : "") + QByteArray(standGroups > 0 ? "</DIL>\n</ODD>\n" : "") +
            "</LHC>\n</DATAISLH>\n";
    put(true);
}

/// Stand groups inside elements nested 100,000 deep, which cost no more than the same bytes would flat.
void writeDeepPlan(const QString& path, int standGroups)
{
    constexpr int depth = 100'000;
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATAISLH>\n<ODD ODD=\"1\">\n";
    for (int level = 0; level < depth; ++level)
        text += "<X L=\"" + QByteArray::number(level) + "\">\n";
    for (int group = 0; group < standGroups; ++group)
        text +=
            "<PSK PSK=\"1\" LT=\"3K\">\n<ETZ ETAZ=\"1\" VEK=\"85\">\n<DRV DR_ZKR=\"SM\" ZAST=\"70\"/>\n</ETZ>\n</PSK>\n";
    text += QByteArray("</X>\n").repeated(depth) + "</ODD>\n</DATAISLH>\n";
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(text) != text.size())
        qFatal("The plan can't be written.");
}

double median(std::vector<double> seconds)
{
    // Of 4 values the third smallest is taken, at index 4 / 2. The caller's vector keeps its
    // order, as this is a copy.
    std::ranges::sort(seconds);
    return seconds.empty() ? 0 : seconds[seconds.size() / 2];
}

} // namespace

void xmlPlanToFst(const Trial& trial)
{
    const Workspace& workspace = trial.workspace;
    // The first digits of the file name are the size: "x1000.dbf" gives 1,000 stand groups, and a
    // name without digits gives none.
    const int standGroups = QRegularExpression(R"(\d+)")
                                .match(QFileInfo(trial.file.path()).completeBaseName())
                                .captured()
                                .toInt();
    const QString plan = workspace.pth + "bench_plan.xml";
    writePlan(plan, standGroups);

    std::vector<double> floors;
    trial.time("xmllint --stream", [&](Stopwatch& watch) {
        QProcess xmllint;
        xmllint.start("xmllint", {"--stream", "--noout", plan});
        // The wait has no time limit, and it fails as well when the program can't be started.
        if (!xmllint.waitForFinished(-1) || xmllint.exitCode() != 0)
            qFatal("xmllint --stream, of the package libxml2-utils, is needed beside the bench.");
        watch.stop();
        floors.push_back(watch.seconds());
    });

    std::vector<XmlPass> passes;
    // The definitions and the cadastral names are read outside the timed steps and shared by both
    // imports.
    for (const auto& [definition, suffix, element] : {std::tuple("X_JIB.def", "BZ.FST", "BZL"),
                                                      {"X_JIJ.def", "JP.FST", "JP"},
                                                      {"X_jis.def", "PP.FST", "PSK"}})
        passes.push_back(
            {readDefinition(workspace.pthc + definition), element, workspace.pth + "bench_" + suffix});
    const CadastralNames cadastralName = cadastralNames(workspace);
    std::vector<double> imports;
    trial.time("to FST files", [&](Stopwatch& watch) {
        // This check lies within the timed step, so its cost counts as part of the import.
        if (checkedMarkerLines(plan) != 2)
            qFatal("The plan is not one element a line.");
        fstFromXml(plan, passes, cadastralName);
        watch.stop();
        imports.push_back(watch.seconds());
    });
    const QString deepPlan = workspace.pth + "bench_deep.xml";
    // At 1,000,000 stand groups the nested plan still holds 100,000.
    writeDeepPlan(deepPlan, std::min(standGroups, 100'000));
    trial.time("nested 100,000 deep", [&](Stopwatch& watch) {
        fstFromXml(deepPlan, passes, cadastralName);
        watch.stop();
    });
    QFile::remove(deepPlan);
    // Imports of 6 s over a floor of 2 s print as 3.00 x. The plan must still exist here, as its
    // size is read.
    std::fprintf(stderr,
                 "XML plan of %d stand groups (%.0f MB) to FST files: %.2f x xmllint --stream (aim %.0f x)\n",
                 standGroups, QFileInfo(plan).size() / 1e6, median(imports) / median(floors), aim);

    for (const XmlPass& pass : passes)
        QFile::remove(pass.output);
    QFile::remove(plan);
}

} // namespace orvela
