#include "safety/stored_data.h"

#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/table.h"

#include <QDirIterator>

namespace orvela {
namespace {

/// Of a table only the records count: its header holds the date, and an append may have got half way.
size_t fingerprint(const QString& path)
{
    if (!matchesMask(path, "*.dbf") && !matchesMask(path, "*.def"))
        return qHash(readFile(path));
    const Table table = Table::read(path);
    size_t hash = table.fields().size();
    for (int row = 0; row < table.count(); ++row)
        hash = qHash(QByteArrayView(table[row].bytes()), hash);
    return hash;
}

} // namespace

StoredData dataSetsIn(const QString& installation)
{
    StoredData stored;
    for (const QString folder : {"DATA/", "VYNOS/DATA/"}) {
        for (const QString& name : filesMatching(installation + folder, "*")) {
            if (!matchesMask(name, "*.CDX") && !matchesMask(name, "*.BAK"))
                stored[folder + name] = fingerprint(installation + folder + name);
        }
    }
    return stored;
}

StoredData storedIn(const QString& installation)
{
    StoredData stored = dataSetsIn(installation);
    // A memo file only grows, and before the record file that points into it: what a record file reads of
    // it stays the same.
    for (const QString name :
         {"majitele.dbf", "hs.dbf", "katastr.dbf", "sql.dbf", "quick.def", "excel.def", "config.mem"})
        stored["CISEL/" + name] = fingerprint(installation + "CISEL/" + name);
    stored["CISEL/zsortd.dbf"] = fingerprint(installation + "CISEL/zsortd.dbf");
    for (const QString name : {"P_ORVELA_SEBUN.dbf", "X_ORVELA_102009.dbf", "cendrv.dbf", "sortim.dbf",
                               "orvela_srtz.dbf", "sortab.dat", "sortim.txt"}) {
        const QString path = installation + "SORTIM/" + name;
        stored["SORTIM/" + name] = fileExists(path) ? fingerprint(path) : 0;
    }
    return stored;
}

QStringList differences(const StoredData& first, const StoredData& second)
{
    QStringList names = first.keys() + second.keys();
    names.removeDuplicates();
    names.removeIf([&](const QString& name) { return first.value(name) == second.value(name); });
    return names;
}

FolderCopy::FolderCopy(const QString& folder)
{
    for (const QString& name : filesBelow(folder))
        files_[name] = readFile(folder + name);
}

void FolderCopy::restoreTo(const QString& folder) const
{
    QMap<QString, QByteArray> wanted = files_;
    for (const QString& name : filesBelow(folder)) {
        if (!wanted.contains(name))
            QFile::remove(folder + name);
        else if (readFile(folder + name) == wanted[name])
            wanted.remove(name);
    }
    // Past the safe save, whose steps a test may be watching.
    for (const auto& [name, bytes] : wanted.asKeyValueRange()) {
        makeFolder(folderOf(folder + name));
        QFile file(folder + name);
        file.open(QFile::WriteOnly);
        file.write(bytes);
    }
}

QStringList filesBelow(const QString& folder)
{
    QStringList names;
    for (QDirIterator file(folder, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        names << file.next().mid(folder.size());
    names.sort();
    return names;
}

} // namespace orvela
