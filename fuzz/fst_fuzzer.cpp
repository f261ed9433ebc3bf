#include "fst/fst_file.h"
#include "platform/files/safe_save.h"
#include "target.h"

// The input is an FST file. What is read of it is written and read again; the second writing gives what the
// first did, since only what the layout can't hold changes on the way.

namespace orvela {
namespace {

bool isSame(const FstFile& first, const FstFile& second)
{
    return first.fields == second.fields && first.records == second.records;
}

FstFile writtenAndRead(const FstFile& file, const QString& name)
{
    const QString path = scratchPath(name);
    writeFst(path, file);
    return readFst(path);
}

} // namespace

void feed(const QByteArray& bytes)
{
    const QString path = scratchPath("input.FST");
    saveFile(path, bytes);
    const FstFile file = readFst(path);
    for (const QStringList& record : file.records)
        require(record.size() == file.fields.size(), "a record has a value for each field");

    mustSucceed([&] {
        const FstFile once = writtenAndRead(file, "once.FST");
        require(once.fields.size() == file.fields.size() && once.records.size() == file.records.size(),
                "every field and record is written");
        require(isSame(writtenAndRead(once, "twice.FST"), once), "a file written again reads the same");
    });
}

} // namespace orvela
