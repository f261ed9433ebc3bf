#include "deliver/regulation/regulation.h"
#include "deliver/sortimentation.h"
#include "deliver/table_source.h"
#include "deliver/templates.h"
#include "folder_tool.h"
#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/table.h"
#include "platform/tables/worksheet.h"

#include <QDir>
#include <QDirIterator>

// orvela_deliver <data folder> <target folder> turns the sources into the files of a fresh installation.

namespace orvela {
namespace {

constexpr const char* applicationFolders[] = {"DATA",       "CISEL",      "SORTIM",  "VYNOS/MODELY",
                                              "VYNOS/DATA", "LCR_IMPORT", "USERBAK", "OBR_MAP",
                                              "INFORM",     "Help"};

void deliverFile(const QString& source, const QString& folder)
{
    makeFolder(folder);
    if (!source.endsWith(".table"))
        return copyFile(source, folder + fileNameOf(source));
    try {
        const auto [fileName, table] = readTableSource(source);
        table.saveAs(folder + fileName);
    } catch (const Failure& failure) {
        throw Failure(source + ": " + failure.message());
    }
}

/// The workbook of the LČR import: the headings of the transfer file, which the user fills in below them.
void deliverLcrWorkbook(const QString& cisel)
{
    const Table table = Table::read(cisel + "LCR_LHP.dbf");
    QStringList headings;
    for (const Field& field : table.fields())
        headings << field.name;
    saveWorksheet(table, {}, headings, cisel + "LCR_LHP.xls");
}

void deliver(const QString& data, const QString& target)
{
    for (const char* folder : applicationFolders)
        makeFolder(target + folder);
    deliverTemplates(target + "CISEL/");
    for (QDirIterator sources(data, QDir::Files, QDirIterator::Subdirectories); sources.hasNext();) {
        const QString source = sources.next();
        if (fileNameOf(source) != "README.md")
            deliverFile(source, target + folderOf(QDir(data).relativeFilePath(source)));
    }
    deliverRegulation(target);
    deliverSortimentation(target);
    deliverLcrWorkbook(target + "CISEL/");
}

} // namespace
} // namespace orvela

int main(int argc, char** argv)
{
    return orvela::runFolderTool(argc, argv, orvela::deliver);
}
