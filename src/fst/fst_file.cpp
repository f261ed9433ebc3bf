/*
 * Reads FST text as views of its lines and checks it from the top down: markers, field names,
 * record count, then the records. `Lines` keeps the place in that walk and words the failures.
 * `readFst` builds on `readFstLines` and splits the checked records into strings; both share the
 * work on records among threads, each piece writing only its own elements. The views point into
 * the text kept beside them, so they hold only while that text is neither changed nor freed.
 * Writing goes the other way, one record at a time.
 */
#include "fst/fst_file.h"

#include "platform/basics/parallel.h"
#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/safe_save.h"

namespace orvela {
namespace {

QString textOf(const QByteArray& bytes)
{
    // The mark is cut off as well as recognised: left in, it would stand before the "@" of the
    // first line, and the check of that marker would fail.
    static const QByteArray utf8Mark = "\xEF\xBB\xBF";
    return bytes.startsWith(utf8Mark) ? QString::fromUtf8(bytes.mid(utf8Mark.size())) : decoded(bytes);
}

/// The lines of the text without their ends; a last line end adds no line.
std::vector<QStringView> linesOf(QStringView text)
{
    std::vector<QStringView> lines;
    lines.reserve(text.count(u'\n') + 1);
    // A last line without an end runs to the end of the text, and `from` then passes the size,
    // which ends the loop. So "a\r\nb" gives "a" and "b", "a\n\nb" keeps its empty middle line,
    // and an empty text gives no line.
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(from, end - from);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

class Lines {
public:
    Lines(const QString& path, std::vector<QStringView> lines) : path_(path), lines_(std::move(lines)) {}

    /// The next line; `missing` names what it would hold.
    QStringView next(const char* missing)
    {
        if (at_ >= std::ssize(lines_))
            fail(at_ == 0 ? QString("je prázdný") : QString("končí řádkem %1, chybí ").arg(at_) + missing);
        return lines_[at_++];
    }

    int count(const char* what)
    {
        const QStringView line = next(what);
        bool isNumber = false;
        // Blanks around the number are allowed. A number too large for an `int` fails the
        // conversion and is told like any other text that is no count.
        const int value = line.trimmed().toInt(&isNumber);
        if (!isNumber || value < 0)
            fail(QString("neobsahuje na řádku %1 ").arg(at_) + what);
        return value;
    }

    void expect(const QString& marker)
    {
        if (next("značka") != marker)
            fail(QString("nemá na řádku %1 značku %2").arg(at_).arg(marker));
    }

    bool atEnd() const { return at_ >= std::ssize(lines_); }
    qsizetype left() const { return std::ssize(lines_) - at_; }
    QStringView at(qsizetype line) const { return lines_[line]; }
    void skip(qsizetype count) { at_ += count; }
    qsizetype lineNumber() const { return at_; }

    [[noreturn]] void fail(const QString& cause) const
    {
        throw FileFailure(path_, "není ve tvaru FST: " + cause);
    }

private:
    QString path_;
    std::vector<QStringView> lines_;
    // The index of the next line, and so also the number, counted from 1, of the line last taken:
    // messages after `next` use it as it is.
    qsizetype at_ = 0;
};

/// The values of a record line, as `split('@')` gives them, into a list made wide enough at once.
QStringList valuesOf(QStringView line, qsizetype expected)
{
    QStringList values;
    values.reserve(expected);
    for (qsizetype from = 0;;) {
        const qsizetype at = line.indexOf(u'@', from);
        if (at < 0) {
            values.append(line.sliced(from).toString());
            return values;
        }
        values.append(line.sliced(from, at - from).toString());
        from = at + 1;
    }
}

QString asValue(QString value)
{
    // Each character is replaced by one blank, so a CR LF inside a value becomes two.
    return value.replace('@', ' ').replace('\r', ' ').replace('\n', ' ');
}

} // namespace

FstLines readFstLines(const QString& path)
{
    FstLines file;
    file.text = textOf(readFile(path));
    Lines lines(path, linesOf(file.text));
    lines.expect("@");
    lines.expect("&");
    for (int field = lines.count("počet položek"); field > 0; --field)
        file.fields << lines.next("název položky").trimmed().toString();
    const int count = lines.count("počet vět");
    // The records are counted on every core; the first that breaks the layout is the one told.
    const qsizetype firstRecord = lines.lineNumber();
    // The count is only the file's claim. Bounded by the lines that are left, it can't make
    // `resize` ask for more records than the file has, nor lead `at`, which checks nothing, past
    // the end.
    const int given = static_cast<int>(std::min<qsizetype>(count, lines.left()));
    file.records.resize(given);
    inPieces(given, 1024, [&](int begin, int end) {
        for (int record = begin; record < end; ++record) {
            const QStringView line = lines.at(firstRecord + record);
            // An empty line counts as one empty value, so it is a valid record only in a file of
            // one field.
            const qsizetype values = line.count(u'@') + 1;
            if (values != file.fields.size())
                lines.fail(QString("věta na řádku %1 má počet položek %2 místo %3")
                               .arg(firstRecord + record + 1)
                               .arg(values)
                               .arg(file.fields.size()));
            file.records[record] = line;
        }
    });
    lines.skip(given);
    // Here no line is left, so `next` throws and names the missing record. A broken record among
    // those given is told before this.
    if (given < count)
        lines.next("věta");
    // An additional empty line at the end counts as a record too many.
    if (!lines.atEnd())
        lines.fail(
            QString("má na řádku %1 další větu, udává však jen %2").arg(lines.lineNumber() + 1).arg(count));
    return file;
}

FstFile readFst(const QString& path)
{
    const FstLines lines = readFstLines(path);
    FstFile file{lines.fields, std::vector<QStringList>(lines.records.size())};
    inPieces(static_cast<int>(lines.records.size()), 1024, [&](int begin, int end) {
        for (int record = begin; record < end; ++record)
            file.records[record] = valuesOf(lines.records[record], file.fields.size());
    });
    return file;
}

void splitRecord(QStringView line, std::vector<QStringView>& values)
{
    // Clearing keeps the vector's memory, so a caller that passes the same one for each record
    // seldom allocates. The values are views into the line: "a@@b" gives "a", an empty one and
    // "b".
    values.clear();
    for (qsizetype from = 0;;) {
        const qsizetype at = line.indexOf(u'@', from);
        if (at < 0) {
            values.push_back(line.sliced(from));
            return;
        }
        values.push_back(line.sliced(from, at - from));
        from = at + 1;
    }
}

void writeFst(const QString& path, const FstFile& file)
{
    QString text = "@\r\n&\r\n" + QString::number(file.fields.size()) + "\r\n";
    for (const QString& field : file.fields)
        text += field + "\r\n";
    text += QString::number(file.records.size()) + "\r\n";
    SafeSave save(path);
    save.write(encoded(text));
    for (const QStringList& record : file.records) {
        QStringList values;
        for (const QString& value : record)
            values << asValue(value);
        save.write(encoded(values.join('@') + "\r\n"));
    }
    // Reached only when every record has been written; an exception on the way leaves the save
    // without its commit.
    save.commit();
}

} // namespace orvela
