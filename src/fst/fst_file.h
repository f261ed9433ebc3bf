#pragma once

#include <QStringList>

#include <vector>

// The FST text layout of forest management plans: a line "@", a line "&", the number of fields, their
// names one a line, the number of records, and one line a record with its values joined by "@".

namespace orvela {

struct FstFile {
    QStringList fields;
    std::vector<QStringList> records; ///< each with one value for each field
};

/// The same file with each record still one line, for a reader that takes each record once.
struct FstLines {
    QStringList fields;
    QString text;                     ///< the whole file
    std::vector<QStringView> records; ///< in `text`: each record's line without its end
};

/// Reads a file in Windows-1250, or in UTF-8 when it begins with that mark, with LF or CR LF line ends.
/// A file that breaks the layout throws a FileFailure that says where.
FstFile readFst(const QString& path);

/// As `readFst`, with the same checks, but without splitting the records into values.
FstLines readFstLines(const QString& path);

/// The values of a record line of a file that `readFstLines` read, one for each field, into `values`.
void splitRecord(QStringView line, std::vector<QStringView>& values);

/// Writes the file in Windows-1250 with CR LF, in place of an older one. A value can't hold "@" or a line
/// end, so each is written as a blank.
void writeFst(const QString& path, const FstFile& file);

} // namespace orvela
