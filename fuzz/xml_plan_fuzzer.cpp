#include "fst/fst_file.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "samples.h"
#include "target.h"
#include "transfers/xml_plan.h"

// The input is the exchange file of a forest plan. It is checked as the import checks it, and read by the
// delivered definitions whatever the check says. The FST files that it gives are read back; a file that is
// refused leaves the older ones as they were.

namespace orvela {
namespace {

const QByteArray olderFile = "@\r\n&\r\n1\r\nNIC\r\n0\r\n";

const std::vector<XmlPass>& passes()
{
    static const std::vector<XmlPass> all = [] {
        const QString lists = deliveredFolder() + "CISEL/";
        std::vector<XmlPass> read;
        for (const auto& [definition, suffix, element] : {std::tuple("X_JIB.def", "BZ.FST", "BZL"),
                                                          {"X_JIJ.def", "JP.FST", "JP"},
                                                          {"X_jis.def", "PP.FST", "PSK"}})
            read.push_back(
                {readDefinition(lists + definition), element, scratchPath(QString("plan") + suffix)});
        return read;
    }();
    return all;
}

} // namespace

void feed(const QByteArray& bytes)
{
    const QString path = scratchPath("plan.xml");
    saveFile(path, bytes);
    attempt([&] {
        const int markers = checkedMarkerLines(path);
        require(markers >= 0 && markers <= bytes.count('\n') + 1, "a marker a line at most");
    });

    for (const XmlPass& pass : passes())
        saveFile(pass.output, olderFile);
    bool isRead = false;
    attempt([&] {
        fstFromXml(path, passes(),
                   [](const QString& code) { return code == "676730" ? "Křtiny" : QString(); });
        isRead = true;
    });
    for (const XmlPass& pass : passes()) {
        require(!fileExists(pass.output + ".plan.orvela-new"), "no file waits to be put in place");
        if (!isRead) {
            require(readFile(pass.output) == olderFile, "a refused plan leaves the older files");
            continue;
        }
        mustSucceed([&] {
            const FstFile file = readFst(pass.output);
            require(file.fields.size() == std::ssize(pass.definition) + 1,
                    "a field for each line of the definition");
            for (const QStringList& record : file.records)
                require(record.back().isEmpty(), "the last value is empty");
        });
    }
}

} // namespace orvela
