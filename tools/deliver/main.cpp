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
#include "records/characteristics_sheet.h"

#include <QDir>
#include <QDirIterator>

#include <numeric>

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

/// The workbook for charts of the characteristics: the labels of their worksheet, into which the user copies
/// the areas of a property.
void deliverCharacteristicsWorkbook(const QString& cisel)
{
    const Table sheet = characteristicsSheet(Table::read(cisel + characteristicsTable), {});
    Rows rows(static_cast<std::size_t>(sheet.count()));
    std::iota(rows.begin(), rows.end(), 0);
    saveWorksheet(sheet, rows, fieldNames(sheet), cisel + characteristicsWorkbook);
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
    deliverCharacteristicsWorkbook(target + "CISEL/");
}

} // namespace
} // namespace orvela

int main(int argc, char** argv)
{
    return orvela::runFolderTool(argc, argv, orvela::deliver);
}
