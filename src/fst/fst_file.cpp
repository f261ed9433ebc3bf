#include "fst/fst_file.h"

#include "platform/basics/parallel.h"
#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/safe_save.h"

namespace orvela {
namespace {

QString textOf(const QByteArray& bytes)
{
    static const QByteArray utf8Mark = "\xEF\xBB\xBF";
    return bytes.startsWith(utf8Mark) ? QString::fromUtf8(bytes.mid(utf8Mark.size())) : decoded(bytes);
}

/// The lines without their ends; a last line end adds no line.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

class Lines {
public:
    Lines(const QString& path, QStringList lines) : path_(path), lines_(std::move(lines)) {}

    /// The next line; `missing` names what it would hold.
    const QString& next(const char* missing)
    {
        if (at_ >= lines_.size())
            fail(at_ == 0 ? QString("je prázdný") : QString("končí řádkem %1, chybí ").arg(at_) + missing);
        return lines_[at_++];
    }

    int count(const char* what)
    {
        const QString& line = next(what);
        bool isNumber = false;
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

    bool atEnd() const { return at_ >= lines_.size(); }
    qsizetype left() const { return lines_.size() - at_; }
    const QString& at(qsizetype line) const { return lines_[line]; }
    void skip(qsizetype count) { at_ += count; }
    qsizetype lineNumber() const { return at_; }

    [[noreturn]] void fail(const QString& cause) const
    {
        throw FileFailure(path_, "není ve tvaru FST: " + cause);
    }

private:
    QString path_;
    QStringList lines_;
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
    return value.replace('@', ' ').replace('\r', ' ').replace('\n', ' ');
}

} // namespace

FstFile readFst(const QString& path)
{
    Lines lines(path, linesOf(textOf(readFile(path))));
    lines.expect("@");
    lines.expect("&");
    FstFile file;
    for (int field = lines.count("počet položek"); field > 0; --field)
        file.fields << lines.next("název položky").trimmed();
    const int count = lines.count("počet vět");
    // The records are split on every core; the first that breaks the layout is the one told.
    const qsizetype firstRecord = lines.lineNumber();
    const int given = static_cast<int>(std::min<qsizetype>(count, lines.left()));
    file.records.resize(given);
    inPieces(given, 1024, [&](int begin, int end) {
        for (int record = begin; record < end; ++record) {
            QStringList values = valuesOf(lines.at(firstRecord + record), file.fields.size());
            if (values.size() != file.fields.size())
                lines.fail(QString("věta na řádku %1 má počet položek %2 místo %3")
                               .arg(firstRecord + record + 1)
                               .arg(values.size())
                               .arg(file.fields.size()));
            file.records[record] = std::move(values);
        }
    });
    lines.skip(given);
    if (given < count)
        lines.next("věta");
    if (!lines.atEnd())
        lines.fail(
            QString("má na řádku %1 další větu, udává však jen %2").arg(lines.lineNumber() + 1).arg(count));
    return file;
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
    save.commit();
}

} // namespace orvela
