#pragma once

#include <QString>

#include <optional>

// The characteristics of a forest property: its species, ages, felling budget, site types and value, as a
// report of positioned text and as a worksheet, both beside the data set.

namespace orvela {

class Workspace;
class DataSetFile;

/// The picker of a valuation or yield data set to characterise; none after "Zpět" or "OK" with nothing
/// chosen.
std::optional<DataSetFile> filvc(const Workspace& workspace);

/// Writes the report and the worksheet of the data set, and refills the table `char_xls` from which the
/// worksheet is made. All three are written whole before any replaces its old file, so a full disk
/// replaces none; a failure throws a FileFailure that names the file. (`char` is a word of the language.)
void char_(Workspace& workspace, const DataSetFile& file);

/// Menu 5.8.1: picks a data set, characterises it, and says so once both files are written.
void computeCharacteristics(Workspace& workspace);

/// Menu 5.8.3: a report or print file that the user chooses, in the word processor.
void printCharacteristics(Workspace& workspace);

/// Menu 5.8.4: the delivered workbook for charts of the characteristics, in the spreadsheet program.
void showCharacteristicsChart(Workspace& workspace);

/// The report's file beside the data set: "#Les.dbf" gives "#Les.chr".
QString reportName(const DataSetFile& file);

/// The worksheet's: "#Les.dbf" gives "#Les_char.xls".
QString worksheetName(const DataSetFile& file);

/// A number as a picture shows it: each 9 a digit, right-aligned and rounded to the decimals after the point;
/// a blank in the picture groups the digits, and other characters, such as brackets, stand as they are. A
/// number too wide for the picture takes more digits, grouped alike, rather than being cut.
QString pictured(double number, QStringView picture);

} // namespace orvela
