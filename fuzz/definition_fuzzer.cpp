#include "fst/converted_table.h"
#include "fst/fst_file.h"
#include "plan_seeds.h"
#include "platform/files/safe_save.h"
#include "target.h"
#include "transfers/xml_plan.h"

// The input is a definition file. Its fields name the columns of an FST file that is written, read back and
// converted, and the attributes that a sound plan is read by, which gives its lines whatever they are.

namespace orvela {

void feed(const QByteArray& bytes)
{
    const QString path = scratchPath("input.def");
    saveFile(path, bytes);
    const std::vector<DefinitionLine> definition = readDefinition(path);
    FstFile file;
    QStringList values;
    for (const DefinitionLine& line : definition) {
        require(!line.field.isEmpty() && line.field.size() <= 14 && line.field == line.field.trimmed(),
                "a field is named by its first characters");
        require(line.column == line.column.toLower().trimmed(), "a column is named in small letters");
        file.fields << line.field;
        values << QString::number(values.size() % 7) + ".5";
    }
    file.fields << "NIC";
    file.records = {values << QString()};

    const QString fst = scratchPath("input.FST");
    mustSucceed([&] {
        writeFst(fst, file);
        require(readFst(fst).fields.size() == file.fields.size(), "every field is written");
    });
    attempt([&] {
        const Table table = convertedTable(readFstLines(fst), definition, fst);
        require(table.count() == 1, "a row for the record");
    });

    static const QString plan = [] {
        const QString sample = scratchPath("plan.xml");
        saveFile(sample, samplePlan());
        return sample;
    }();
    const QString output = scratchPath("planPP.FST");
    mustSucceed([&] {
        fstFromXml(plan, {{definition, "PSK", output}}, [](const QString&) { return QString(); });
        require(readFst(output).records.size() == 4, "the lines of a plan don't depend on its fields");
    });
}

} // namespace orvela
