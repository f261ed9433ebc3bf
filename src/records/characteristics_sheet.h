#pragma once

#include "platform/tables/table.h"

#include <array>

// The worksheet of the characteristics of a property: the delivered table `char_xls`, which each run empties
// and fills again, and the workbook `graf.xls` of the same shape, into which the user copies a worksheet.

namespace orvela {

constexpr const char* characteristicsTable = "char_xls.dbf";
constexpr const char* characteristicsWorkbook = "graf.xls";

/// Species groups 1 to 13 of the regulation, and 14 for clearings, bare land and species of no group.
constexpr int speciesGroupCount = 14;

/// Age classes: 1 for clearings, 2 to 13 for the decades up to 120 years, 14 for older stands.
constexpr int ageClassCount = 14;

/// The age-by-group table: decades 1 to 12 up to 120 years and 13 for older stands, by groups 1 to 13.
constexpr int decadeCount = 13;

/// The labels of the worksheet, of nine characters or fewer; the report pads them and adds a colon.
constexpr std::array<const char*, speciesGroupCount> speciesGroupLabels{
    "SMRK     ", "JEDLE    ", "BOROVICE ", "DOUGLASKA", "MODŘÍN   ", "DUB      ", "BUK      ",
    "JASAN    ", "BŘÍZA    ", "AKÁT    ",  "OLŠE    ",  "OSIKA   ",  "TOPOL   ",  "HOL/BZL "};
constexpr std::array<const char*, ageClassCount> ageClassLabels{
    "HOLINA   ", "1 - 10   ", "11 - 20  ", "21 - 30  ", "31 - 40  ", "41 - 50  ", "51 - 60  ",
    "61 - 70  ", "71 - 80  ", "81 - 90  ", "91 - 100 ", "101 - 110", "111 - 120", "NAD 120  "};

/// What the worksheet shows, areas in ha.
struct SheetAreas {
    std::array<double, speciesGroupCount> groups{};
    std::array<double, ageClassCount> ageClasses{};
    std::array<std::array<double, speciesGroupCount - 1>, decadeCount> byDecade{}; ///< [decade][group]
    QString owner;
    QString dataSet; ///< the file name without its extension
};

/// A table of the fields of `delivered`, with the 48 rows of the worksheet.
Table characteristicsSheet(const Table& delivered, const SheetAreas& areas);

/// The names of the table's fields, in their order: the columns of the worksheet.
QStringList fieldNames(const Table& table);

} // namespace orvela
