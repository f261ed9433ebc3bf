/*
 * Turns an XML plan into one text file of "@"-ended fields for each pass, reading the plan once
 * and never holding it whole. Source supplies the bytes in pieces, PlanReader checks the markup
 * and keeps the attribute values of the open elements, and the closing of an element writes a line
 * to the scratch file of its pass. After the whole plan is read, the finished files are staged,
 * listed in a journal and renamed over the old ones; finishFstReplacement completes a replacement
 * that was interrupted. checkedMarkerLines is a separate reading of the same file, for its
 * encoding and its root lines.
 */
#include "transfers/xml_plan.h"

#include "platform/files/code_page.h"
#include "platform/files/disk.h"
#include "platform/files/file_lock.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <array>
#include <cctype>
#include <cstring>

namespace orvela {
namespace {

/// The list of the FST files that are put in place of the old ones, in their folder.
const QString journalName = "xml_fst.orvela-new";
// Both the staged and the scratch files end in this, so one search by suffix finds what an
// interrupted run left. The name of the journal ends differently, which keeps it out of that
// search.
const QString stagingSuffix = ".plan.orvela-new";
/// Before the name of a file in that list that goes without a new one.
const QString droppedMark = "-";
/// Of the records of one FST file while the plan is read.
const QString scratchStart = "xml_fst_";

/// Where a new FST file waits until all of its plan's are written.
QString stagingPathOf(const QString& path)
{
    return path + stagingSuffix;
}

/// The file is read in pieces of this size; a piece grows only for a tag that is longer.
constexpr qsizetype pieceSize = 1 << 20;
// Counted from "&" through ";". checkReferences() refuses an ampersand without a semicolon within
// this many bytes, so characters() never needs to hold back more than this at the end of a piece.
constexpr qsizetype longestReference = 40;

enum class Encoding { Utf8, Windows1250, Latin1 };

QString nameOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1250:
        return "Windows-1250";
    case Encoding::Latin1:
        return "ISO-8859-1";
    case Encoding::Utf8:
        break;
    }
    return "UTF-8";
}

const QByteArray utf8Mark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Any byte from 0x80 up counts, so a name with letters outside ASCII passes in each of the three
// encodings without being decoded.
bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == ':' || u >= 0x80;
}

bool isNameCharacter(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

/// A character that XML doesn't allow: the controls but tab and the line ends.
bool isForbidden(char c)
{
    // Where char is signed, a byte from 0x80 up would compare as negative and pass for a control
    // character without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

/// The encoding that the declaration at the head of the file names, or that its mark shows.
Encoding encodingOf(QByteArrayView head, const QString& path)
{
    // The mark decides before any declaration is looked at. A file with neither is UTF-8, as XML
    // prescribes.
    if (head.startsWith(utf8Mark))
        return Encoding::Utf8;
    if (!head.startsWith("<?xml"))
        return Encoding::Utf8;
    const qsizetype end = head.indexOf("?>");
    // When the head ends before "?>", all of it is searched.
    const QByteArray declaration = head.first(end < 0 ? head.size() : end).toByteArray();
    const qsizetype name = declaration.indexOf("encoding");
    if (name < 0)
        return Encoding::Utf8;
    // The 8 is the length of "encoding". In `encoding = "cp1250"` the loop passes the blanks and
    // the equals sign and stops on the quote, and the value runs to the next quote of the same
    // kind, or to the end if there is none.
    qsizetype at = name + 8;
    while (at < declaration.size() && (isBlank(declaration[at]) || declaration[at] == '='))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return Encoding::Utf8;
    const qsizetype close = declaration.indexOf(declaration[at], at + 1);
    const QByteArray encoding = declaration.mid(at + 1, close < 0 ? -1 : close - at - 1).trimmed().toLower();
    if (encoding == "utf-8" || encoding == "utf8")
        return Encoding::Utf8;
    if (encoding == "windows-1250" || encoding == "cp1250")
        return Encoding::Windows1250;
    if (encoding == "iso-8859-1" || encoding == "latin1")
        return Encoding::Latin1;
    // An unknown name is refused rather than read as UTF-8, since its bytes could turn into wrong
    // letters unnoticed.
    throw FileFailure(path, "je v kódování " + QString::fromLatin1(encoding) + ", které program nezná");
}

bool isUtf16(QByteArrayView head)
{
    // Either a byte order mark or a "<" with a zero byte beside it gives UTF-16 away; 3C 00 at the
    // start is the little-endian form without a mark.
    return head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") ||
           (head.size() >= 2 && ((head[0] == '<' && head[1] == '\0') || (head[0] == '\0' && head[1] == '<')));
}

/// The bytes that Windows-1250 leaves unassigned.
bool isUnassigned(unsigned char byte)
{
    // Built once, at the first call, by asking the decoder itself about each byte from 0x80 up, so
    // the check can't disagree with the decoding. The bytes below 0x80 stay false.
    static const auto unassigned = [] {
        std::array<bool, 256> table{};
        for (int code = 0x80; code < 256; ++code) {
            const char c = static_cast<char>(code);
            table[code] = decoded(QByteArrayView(&c, 1)).front() == QChar::ReplacementCharacter;
        }
        return table;
    }();
    return unassigned[byte];
}

/// The length of the UTF-8 sequence at `p`, 0 when it is no valid one, -1 when the bytes end inside it.
int utf8Sequence(const unsigned char* p, qsizetype left)
{
    // At least one byte must be left, because the lead is read without a test. ASCII bytes give 0
    // here, so the caller has to pass over them first.
    const unsigned char lead = p[0];
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has narrower bounds. They exclude longer spellings of a shorter
        // sequence (E0 80 to E0 9F), surrogates (ED A0 and up) and codes above 10FFFF (F4 90 and
        // up). For C5 99 the bounds stay 80 to BF, and the result is 2.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    for (int next = 1; next < length; ++next) {
        // Reached only when all the bytes before fit, so -1 means that more bytes could still
        // complete the sequence; a wrong byte gives 0 even if others are still to come.
        if (next >= left)
            return -1;
        const unsigned char byte = p[next];
        if (byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

/// The bytes of a file, a piece after another; the bytes from `at` on stay until they are consumed.
class Source {
public:
    Source(const QString& path, const BytesRead& progress)
        : path_(path), file_(resolvedPath(path)), progress_(progress)
    {
        // The path as given goes into messages, the resolved one is what gets opened.
        if (!fileExists(path) || !file_.open(QFile::ReadOnly))
            throw diskFailure(path, "nelze číst");
        size_ = file_.size();
    }

    const QString& path() const { return path_; }
    qint64 fileSize() const { return size_; }
    const char* data() const { return buffer_.constData(); }
    qsizetype end() const { return buffer_.size(); }
    bool atEnd() const { return isAtEnd_; }

    qsizetype at = 0;   ///< the first byte not yet consumed
    qsizetype line = 1; ///< of that byte

    /// Moves `at` on, counting the lines passed.
    void consume(qsizetype to)
    {
        // `to` must not lie before `at`. The count has to be taken before `at` moves, since the
        // line belongs to the byte at the old position.
        line += std::count(buffer_.constData() + at, buffer_.constData() + to, '\n');
        at = to;
    }

    // For positions from `at` on: only the line ends between the two are added to the known line,
    // and nothing is consumed.
    qsizetype lineAt(qsizetype position) const
    {
        return line + std::count(buffer_.constData() + at, buffer_.constData() + position, '\n');
    }

    /// Drops what is consumed and reads at least as much again as is left; false at the end of the file.
    bool more()
    {
        if (isAtEnd_)
            return false;
        // This shifts the buffer, so offsets and data() pointers taken before a call of more() are
        // void after it. Callers fetch them again and start anew from `at`.
        buffer_.remove(0, at);
        at = 0;
        const qsizetype kept = buffer_.size();
        // The unread rest at least doubles. A tag of 3 MiB is tried again at 1, 2 and 4 MiB, so
        // the repeated scans from its start add up to a small multiple of its length.
        const qsizetype wanted = std::max(pieceSize, kept);
        buffer_.resize(kept + wanted);
        const qint64 got = file_.read(buffer_.data() + kept, wanted);
        if (got < 0)
            throw diskFailure(path_, "nelze číst");
        // A read may bring less than was asked for; the buffer must not keep the unfilled bytes
        // behind it.
        buffer_.resize(kept + got);
        read_ += got;
        if (progress_)
            progress_(read_, size_);
        // Only an empty read marks the end. The last piece with bytes in it is therefore first
        // seen with atEnd() false, and whoever waits for more bytes gets one further try with
        // atEnd() true.
        isAtEnd_ = got == 0;
        return got > 0;
    }

private:
    QString path_;
    QFile file_;
    BytesRead progress_;
    QByteArray buffer_;
    qint64 size_ = 0;
    qint64 read_ = 0;
    bool isAtEnd_ = false;
};

/// The bytes of the file that are not valid in its encoding.
class EncodingCheck {
public:
    explicit EncodingCheck(Encoding encoding) : encoding_(encoding) {}

    /// Returns the offset of the first invalid byte of the piece, or -1. A sequence that the piece cuts is
    /// judged with the next one.
    qsizetype invalidIn(const char* piece, qsizetype size, bool isLast)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(piece);
        // In ISO-8859-1 every byte stands for a character, so none can be invalid.
        if (encoding_ == Encoding::Latin1)
            return -1;
        if (encoding_ == Encoding::Windows1250) {
            for (qsizetype at = 0; at < size; ++at) {
                if (bytes[at] >= 0x80 && isUnassigned(bytes[at]))
                    return at;
            }
            return -1;
        }
        qsizetype at = 0;
        if (!cut_.isEmpty()) {
            // A sequence has at most four bytes and the cut part holds at least one, so three more
            // bytes are enough to decide it.
            QByteArray joined = cut_ + QByteArray(piece, std::min<qsizetype>(size, 3));
            const int length =
                utf8Sequence(reinterpret_cast<const unsigned char*>(joined.constData()), joined.size());
            // The fault may lie in the piece before, which is gone by now, so the start of this
            // piece is reported in its place.
            if (length == 0 || (length < 0 && (isLast || size >= 3)))
                return 0;
            if (length < 0) { // a piece of fewer than three bytes
                cut_ = joined;
                return -1;
            }
            // Skips the bytes that completed the cut sequence. With E2 82 kept and AC first in
            // this piece, the length is 3 and the check goes on at offset 1.
            at = length - cut_.size();
            cut_.clear();
        }
        while (at < size) {
            if (bytes[at] < 0x80) {
                ++at;
                continue;
            }
            const int length = utf8Sequence(bytes + at, size - at);
            if (length == 0)
                return at;
            if (length < 0) {
                if (isLast)
                    return at;
                // At most three bytes are kept here, as a whole sequence would have been judged.
                cut_ = QByteArray(piece + at, size - at);
                return -1;
            }
            at += length;
        }
        return -1;
    }

    /// Whether the file ended inside a sequence.
    bool endsCut() const { return !cut_.isEmpty(); }

private:
    Encoding encoding_;
    QByteArray cut_;
};

[[noreturn]] void refuse(const QString& path, qsizetype line, const QString& cause)
{
    throw FileFailure(path, QString("není platný soubor XML: na řádku %1 %2").arg(line).arg(cause));
}

/// The lines of a plan, looked at one after another without keeping them.
class LineCheck {
public:
    void add(const char* bytes, qsizetype size)
    {
        // Only the start of a line is stored, however long it is; length_ still counts all of it.
        // The longest marker, "</DATAISLH>", has 11 bytes and a carriage return makes 12, so 16
        // are enough to tell it from a longer line.
        if (head_.size() < headKept)
            head_.append(bytes, std::min(size, headKept - head_.size()));
        length_ += size;
    }

    /// Returns whether the line that ends is a root start tag with attributes.
    bool endLine()
    {
        QByteArrayView line(head_);
        qsizetype length = length_;
        // The carriage return belongs to the line end only if the head holds the whole line; in a
        // longer line it is just the sixteenth byte. "<DATAISLH>" with its carriage return has
        // length 11 and is compared with length 10.
        if (line.endsWith('\r') && length == line.size()) {
            line.chop(1);
            --length;
        }
        const bool isWhole = length == line.size();
        if (isWhole && (line == "<DATAISLH>" || line == "</DATAISLH>"))
            ++markers;
        // The nine bytes of "<DATAISLH" must be followed by a blank, so neither the bare marker
        // nor an element with a longer name counts.
        const bool hasAttributes = line.startsWith("<DATAISLH") && line.size() > 9 && isBlank(line[9]);
        head_.clear();
        length_ = 0;
        return hasAttributes;
    }

    bool isEmpty() const { return length_ == 0; }

    // Start and end lines are counted together: a file with one of each gives 2, the number
    // checkedMarkerLines() tests for.
    int markers = 0;

private:
    static constexpr qsizetype headKept = 16;
    QByteArray head_;
    qsizetype length_ = 0;
};

// The reading of the elements.

/// A field of a definition, or one of the attributes that give the cadastral code.
struct Attributes {
    // The position of a name serves as its number in Output::fields, values_ and pushed_. Names
    // are only ever appended, so a number once given out stays right.
    std::vector<QByteArray> names;

    int indexOf(QByteArrayView name) const
    {
        for (int index = 0; index < std::ssize(names); ++index) {
            if (names[index] == name)
                return index;
        }
        return -1;
    }

    int add(const QByteArray& name)
    {
        const int index = indexOf(name);
        if (index >= 0)
            return index;
        names.push_back(name);
        return static_cast<int>(names.size()) - 1;
    }
};

/// What becomes of one pass while the file is read.
struct Output {
    // Points into the passes given to the constructor of PlanReader, which therefore have to
    // outlive it.
    const XmlPass* pass;
    std::vector<int> fields; ///< attribute of each field of the definition, or -1 for the cadastral one
    QByteArray element;
    std::vector<QByteArray> lineElements; ///< the elements inside the record that give lines
    // A count and not a flag, because a record element can lie inside another of the same name.
    int open = 0;                         ///< of its record element
    qint64 count = 0;
    std::unique_ptr<QTemporaryFile> scratch;
    // Lines gather here and go to the scratch file about a mebibyte at a time.
    QByteArray pending;
};

class PlanReader {
public:
    PlanReader(Source& source, Encoding encoding, const std::vector<XmlPass>& passes,
               const CadastralNames& cadastralName)
        : source_(source), encoding_(encoding), cadastralName_(cadastralName)
    {
        // These two are registered even if no definition names them. open() keeps the values of
        // registered attributes only, and cadastralValue() needs both.
        cadastralCode_ = attributes_.add("KU_KOD");
        fullCadastralCode_ = attributes_.add("KATUZE_KOD");
        for (const XmlPass& pass : passes) {
            Output output{&pass, {}, pass.element.toUtf8(), {}, 0, 0, {}, {}};
            for (const DefinitionLine& field : pass.definition) {
                // Either field gets -1 and is filled by cadastralValue(), which looks the name up
                // by the code.
                const bool isCadastral = field.field == "KU_NAZ" || field.field == "KU_KOD";
                output.fields.push_back(isCadastral ? -1 : attributes_.add(field.field.toUtf8()));
            }
            // In a PSK pass the inner elements give lines too, and an outer one gives its own only
            // when nothing inside it did; close() decides that.
            output.lineElements = output.element == "PSK" ? std::vector<QByteArray>{"PSK", "ETZ", "DRV"}
                                                          : std::vector<QByteArray>{output.element};
            // Beside its FST file, on the disk that is to hold it.
            output.scratch = std::make_unique<QTemporaryFile>(resolvedPath(folderOf(pass.output)) +
                                                              scratchStart + "XXXXXX" + stagingSuffix);
            if (!output.scratch->open())
                throw diskFailure(pass.output, "nelze zapsat");
            outputs_.push_back(std::move(output));
        }
        // Must follow the registration of all names, because the number of an attribute is used as
        // an index here without a test.
        values_.resize(attributes_.names.size());
    }

    void read()
    {
        // Each turn either consumes something or reads further, so the loop ends with the file.
        // Markup is taken whole, text in whatever parts the buffer holds.
        while (source_.at < source_.end() || source_.more()) {
            if (source_.data()[source_.at] == '<')
                markup();
            else
                characters();
        }
        if (!elements_.empty())
            refuse(source_.line, "končí, ale prvek " + nameText(elements_.back()) + " není uzavřen");
        if (!hadRoot_)
            refuse(source_.line, "nemá kořenový prvek");
    }

    /// Writes the FST files beside the old ones, then puts them in their place by the list that outlasts a
    /// kill.
    void save(const QStringList& dropped)
    {
        // With nothing to put in place there is nothing to keep in step either, so the old files
        // are removed at once, without a list.
        if (outputs_.empty()) {
            for (const QString& path : dropped)
                removeFile(path);
            return;
        }
        // The list stores bare file names and is kept in the folder of the first output, so all
        // the outputs and the dropped files have to be in that one folder.
        const QString folder = folderOf(outputs_.front().pass->output);
        std::vector<std::unique_ptr<FileLock>> locks;
        QStringList names;
        for (const QString& path : dropped)
            names << droppedMark + fileNameOf(path);
        for (const Output& output : outputs_) {
            // A rename would replace even a file that its owner has protected.
            const QString& path = output.pass->output;
            // All files are locked and tested before the first one is written, so a protected file
            // stops the import while the old plan is still complete.
            locks.push_back(std::make_unique<FileLock>(path));
            const QFileInfo old(resolvedPath(path));
            if (old.exists() && (old.isDir() || !old.isWritable()))
                throw FileFailure(path, "nelze zapsat: přístup byl odepřen");
            names << fileNameOf(path);
        }
        try {
            stage();
            // The list may be written only after all the new files are complete, since finding it
            // is what allows finishFstReplacement() to move them. An interruption before this line
            // leaves the old plan in force.
            saveFile(folder + journalName, names.join('\n').toUtf8());
        } catch (const FileFailure& failure) {
            // Without the list, the new files would only wait for the next import to drop them.
            for (const Output& output : outputs_)
                QFile::remove(resolvedPath(stagingPathOf(output.pass->output)));
            throw toldOfFstFile(failure);
        }
        // From here on the list puts the new plan in place, if not now, then before the next import.
        try {
            // Renames one after another, so for a moment old and new files stand side by side. The
            // list is already on disk and covers a stop at any point between them.
            for (const Output& output : outputs_)
                moveOnto(stagingPathOf(output.pass->output), output.pass->output);
            locks.clear();
            for (const QString& path : dropped)
                removeFile(path);
            // Goes last. While the list exists the replacement counts as unfinished and can be
            // repeated, as a file that was already moved has no staged one left.
            removeFile(folder + journalName);
        } catch (const FileFailure&) {
            locks.clear();
            try {
                // Tries at once to complete the replacement by the list; if this fails as well,
                // the list stays for a later call.
                finishFstReplacement(folder);
            } catch (const FileFailure&) {
                // The failure that came first is the one told.
            }
            // The first failure reaches the caller even if the second attempt put everything in
            // place.
            throw;
        }
    }

private:
    /// A failure of a new file that waits beside its FST file, or of the list of them, told of the FST file,
    /// which the user knows.
    FileFailure toldOfFstFile(const FileFailure& failure) const
    {
        const QString message = failure.message();
        const auto toldOf = [](const QString& path) {
            return "Soubor " + QDir::toNativeSeparators(path) + ' ';
        };
        // The message is recognised by its beginning. What follows the path, less the last
        // character, becomes the cause of the new failure. The journal isn't tied to one output,
        // so the first whose folder fits is named. A message that begins differently is passed on
        // unchanged.
        for (const Output& output : outputs_) {
            for (const QString& told : {toldOf(stagingPathOf(output.pass->output)),
                                        toldOf(folderOf(output.pass->output) + journalName)}) {
                if (message.startsWith(told))
                    return {output.pass->output, message.mid(told.size()).chopped(1)};
            }
        }
        return failure;
    }

    void stage()
    {
        JointSave save;
        for (Output& output : outputs_) {
            // Lines still in memory have to reach the scratch file before it is rewound and
            // copied.
            flush(output);
            if (!output.scratch->flush() || !output.scratch->seek(0))
                throw diskFailure(output.pass->output, "nelze zapsat");
            SafeSave& file = save.add(stagingPathOf(output.pass->output));
            // The head states the number of records, known only after the whole plan is read,
            // which is why the lines wait in a scratch file. Two fields A and B with five records
            // give the lines @, &, 3, A, B, NIC and 5; the 3 includes the closing NIC.
            QByteArray head = "@\r\n&\r\n" + QByteArray::number(output.pass->definition.size() + 1) + "\r\n";
            for (const DefinitionLine& field : output.pass->definition)
                head += encoded(field.field) + "\r\n";
            head += "NIC\r\n" + QByteArray::number(output.count) + "\r\n";
            file.write(head);
            QByteArray piece(pieceSize, Qt::Uninitialized);
            // A read of 0 bytes is the end, a negative one a failure.
            for (qint64 got; (got = output.scratch->read(piece.data(), piece.size())) != 0;) {
                if (got < 0)
                    throw diskFailure(output.pass->output, "nelze zapsat");
                file.write(QByteArrayView(piece.constData(), got));
            }
        }
        // Comes after the loop, so a failure while any of the files is being written prevents the
        // commit of them all.
        save.commit();
    }

    struct Element {
        // An offset and not a pointer, as names_ can move in memory when it grows.
        qsizetype nameAt; ///< in names_
        qsizetype nameSize;
        int values = 0;    ///< pushed onto the values of its attributes
        // The index of the output is the number of its bit, so there can't be more passes than an
        // unsigned has bits.
        unsigned gave = 0; ///< a bit for each output that has a line from it or from inside it
    };

    [[noreturn]] void refuse(qsizetype line, const QString& cause) const
    {
        orvela::refuse(source_.path(), line, cause);
    }

    [[noreturn]] void refuseAt(qsizetype position, const QString& cause) const
    {
        refuse(source_.lineAt(position), cause);
    }

    QString nameText(const Element& element) const
    {
        return text(QByteArrayView(names_.constData() + element.nameAt, element.nameSize));
    }

    QString text(QByteArrayView bytes) const
    {
        switch (encoding_) {
        case Encoding::Windows1250:
            return decoded(bytes);
        case Encoding::Latin1:
            return QString::fromLatin1(bytes);
        case Encoding::Utf8:
            break;
        }
        return QString::fromUtf8(bytes);
    }

    /// The markup at `at`, once the buffer holds all of it.
    void markup()
    {
        // A handler that answers -1 has changed no state that counts, so the same markup can be
        // handled again from its first byte after more() has lengthened the buffer. If the file
        // has ended, no further byte can complete it.
        for (;;) {
            const qsizetype end = markupEnd();
            if (end >= 0)
                return source_.consume(end);
            if (source_.atEnd())
                refuseAt(source_.at, "končí uprostřed značky");
            source_.more();
        }
    }

    /// Handles the markup and returns where it ends; -1 when the buffer ends before, and nothing is done.
    qsizetype markupEnd()
    {
        const char* data = source_.data();
        const qsizetype at = source_.at;
        const qsizetype end = source_.end();
        // The second byte tells the kinds of markup apart, so two are needed to begin.
        if (at + 1 >= end)
            return -1;
        const char next = data[at + 1];
        if (next == '/')
            return endTag(at, end);
        if (next == '?')
            return instruction(at, end);
        if (next == '!')
            return declaration(at, end);
        return startTag(at, end);
    }

    qsizetype find(QByteArrayView what, qsizetype from, qsizetype end) const
    {
        const QByteArrayView rest(source_.data() + from, end - from);
        const qsizetype found = rest.indexOf(what);
        return found < 0 ? -1 : from + found;
    }

    void refuseForbidden(qsizetype from, qsizetype to) const
    {
        const char* data = source_.data();
        for (qsizetype at = from; at < to; ++at) {
            if (isForbidden(data[at]))
                refuseAt(at, QString("obsahuje nepovolený znak s kódem %1").arg(int(data[at])));
        }
    }

    // Three results: `at` itself when no name starts there, -1 when the name touches the end of
    // the buffer and could go on, otherwise the first byte after it.
    qsizetype nameEnd(qsizetype at, qsizetype end) const
    {
        const char* data = source_.data();
        if (at >= end)
            return -1;
        if (!isNameStart(data[at]))
            return at;
        while (at < end && isNameCharacter(data[at]))
            ++at;
        return at == end ? -1 : at;
    }

    // A result equal to `end` means that the buffer ran out among the blanks; the callers in the
    // tags then wait for more.
    qsizetype blanksEnd(qsizetype at, qsizetype end) const
    {
        while (at < end && isBlank(source_.data()[at]))
            ++at;
        return at;
    }

    qsizetype instruction(qsizetype at, qsizetype end)
    {
        const qsizetype close = find("?>", at + 2, end);
        if (close < 0)
            return -1;
        // The limit is one byte past the "?" so that a name directly before "?>" ends properly. In
        // `<?xml?>` the "?" is at offset 5 and the limit is 6; with 5 the name would seem cut and
        // give -1.
        const qsizetype target = nameEnd(at + 2, close + 1);
        if (target == at + 2)
            refuseAt(at, "má instrukci bez jména");
        const QByteArray name = QByteArray(source_.data() + at + 2, target - at - 2).toLower();
        // The declaration must come before any other markup and on the first line. The name is
        // compared in lower case, so other spellings of "xml" fall under the same rule.
        if (name == "xml" && (hadMarkup_ || source_.lineAt(at) != 1))
            refuseAt(at, "má deklaraci <?xml jinde než na svém začátku");
        refuseForbidden(at, close);
        hadMarkup_ = true;
        return close + 2;
    }

    qsizetype declaration(qsizetype at, qsizetype end)
    {
        const QByteArrayView rest(source_.data() + at, end - at);
        // "<![CDATA[" and "<!DOCTYPE" both have nine bytes. With fewer in the buffer, a known
        // declaration that the piece cuts would be refused as unknown.
        if (rest.size() < 9 && !source_.atEnd())
            return -1;
        if (rest.startsWith("<!--")) {
            const qsizetype dashes = find("--", at + 4, end);
            // The byte after the two dashes must be there too, because it decides between the end
            // of the comment and an error.
            if (dashes < 0 || dashes + 2 >= end)
                return -1;
            // XML allows two dashes in a comment only as part of its end, so the first pair found
            // must be followed by ">".
            if (source_.data()[dashes + 2] != '>')
                refuseAt(dashes, "má v poznámce dvě pomlčky");
            refuseForbidden(at, dashes);
            hadMarkup_ = true;
            return dashes + 3;
        }
        if (rest.startsWith("<![CDATA[")) {
            // Character data may stand only inside the root. What a section contains is checked
            // for forbidden characters and then passed over, since only attributes supply values.
            if (elements_.empty())
                refuseAt(at, "má oddíl CDATA mimo kořenový prvek");
            const qsizetype close = find("]]>", at + 9, end);
            if (close < 0)
                return -1;
            refuseForbidden(at, close);
            return close + 3;
        }
        if (rest.startsWith("<!DOCTYPE"))
            return doctype(at, end);
        refuseAt(at, "má neznámou deklaraci");
    }

    qsizetype doctype(qsizetype at, qsizetype end)
    {
        if (hadRoot_ || hadDoctype_)
            refuseAt(at, "má deklaraci DOCTYPE jinde než před kořenovým prvkem");
        const char* data = source_.data();
        char quote = 0;
        bool inSubset = false;
        qsizetype close = -1;
        // A ">" ends the declaration only outside quotes and outside the square brackets. When the
        // buffer ends first, the scan starts again from the beginning with more bytes, so quote
        // and inSubset need not be kept between calls.
        for (qsizetype p = at + 9; p < end && close < 0; ++p) {
            if (quote) {
                quote = data[p] == quote ? 0 : quote;
            } else if (data[p] == '"' || data[p] == '\'') {
                quote = data[p];
            } else if (data[p] == '[') {
                inSubset = true;
            } else if (data[p] == ']') {
                inSubset = false;
            } else if (data[p] == '>' && !inSubset) {
                close = p;
            } else if (data[p] == '<' && inSubset && p + 8 < end &&
                       QByteArrayView(data + p, 8) == QByteArrayView("<!ENTITY")) {
                // With no entities declared, checkReferences() can do with the five names that XML
                // itself defines.
                refuseAt(p, "deklaruje entitu; výměnný formát entity nepoužívá");
            }
        }
        if (close < 0)
            return -1;
        refuseForbidden(at, close);
        hadDoctype_ = true;
        hadMarkup_ = true;
        return close + 1;
    }

    /// Checks the references of a text or a value: only the five of XML and characters by their codes.
    void checkReferences(qsizetype from, qsizetype to) const
    {
        const char* data = source_.data();
        for (qsizetype at = from; at < to; ++at) {
            if (data[at] != '&')
                continue;
            // The search is cut off after longestReference bytes, so a lone ampersand in a long
            // text doesn't set off a scan to its end.
            const qsizetype close = find(";", at, std::min(to, at + longestReference));
            if (close < 0)
                refuseAt(at, "má znak „&“, který nezačíná odkaz na znak");
            const QByteArrayView name(data + at + 1, close - at - 1);
            if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") {
                at = close;
                continue;
            }
            const bool isHexadecimal = name.startsWith("#x");
            // The smaller of the two sizes keeps the slice inside the name when it is empty, as in
            // "&;".
            const QByteArrayView digits =
                name.sliced(std::min<qsizetype>(name.size(), isHexadecimal ? 2 : 1));
            // Each digit is tested by itself before the conversion, so that signs and blanks
            // aren't taken as part of a number.
            bool isNumber =
                name.startsWith('#') && !digits.isEmpty() && std::ranges::all_of(digits, [&](char c) {
                    return std::isdigit(static_cast<unsigned char>(c)) ||
                           (isHexadecimal && std::isxdigit(static_cast<unsigned char>(c)));
                });
            // toUInt() clears isNumber when the number doesn't fit, so an overflowing code is
            // refused along with the other bad ones.
            const uint code = isNumber ? digits.toUInt(&isNumber, isHexadecimal ? 16 : 10) : 0;
            // The range of characters that XML permits. "&#x10D;" is 269 and passes; "&#0;" and
            // "&#xD800;" are numbers but no characters.
            const bool isCharacter = code == 0x9 || code == 0xA || code == 0xD ||
                                     (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
                                     (code >= 0x10000 && code <= 0x10FFFF);
            if (!isNumber || !isCharacter)
                refuseAt(at,
                         "odkazuje na neznámou entitu " + text(QByteArrayView(data + at, close - at + 1)));
            at = close;
        }
    }

    qsizetype startTag(qsizetype at, qsizetype end)
    {
        const char* data = source_.data();
        const qsizetype nameStop = nameEnd(at + 1, end);
        if (nameStop < 0)
            return -1;
        if (nameStop == at + 1)
            refuseAt(at, "má znak „<“, který nezačíná značku");
        // Holds offsets into the buffer, which stay right because nothing reads further until
        // open() has used them. A repeated attempt has to start with an empty list.
        attributesFound_.clear();
        qsizetype p = nameStop;
        for (;;) {
            const qsizetype blanks = blanksEnd(p, end);
            if (blanks == end)
                return -1;
            // A blank is required before an attribute, but not before the ">" or "/" that ends the
            // tag.
            const bool hadBlank = blanks > p;
            p = blanks;
            if (data[p] == '>' || data[p] == '/')
                break;
            if (!hadBlank)
                refuseAt(p, "nemá mezeru před atributem");
            const qsizetype attributeStop = nameEnd(p, end);
            if (attributeStop < 0)
                return -1;
            if (attributeStop == p)
                refuseAt(p, "má ve značce " + text(QByteArrayView(data + at + 1, nameStop - at - 1)) +
                                " neplatný znak „" + text(QByteArrayView(data + p, 1)) + "“");
            qsizetype q = blanksEnd(attributeStop, end);
            if (q == end)
                return -1;
            if (data[q] != '=')
                refuseAt(q,
                         "nemá u atributu " + text(QByteArrayView(data + p, attributeStop - p)) + " hodnotu");
            q = blanksEnd(q + 1, end);
            if (q == end)
                return -1;
            if (data[q] != '"' && data[q] != '\'')
                refuseAt(q, "nemá hodnotu atributu " + text(QByteArrayView(data + p, attributeStop - p)) +
                                " v uvozovkách");
            // Only the kind of quote that opened the value closes it, so the other kind may occur
            // inside, and so may ">".
            const qsizetype close = find(QByteArrayView(data + q, 1), q + 1, end);
            if (close < 0)
                return -1;
            attributesFound_.push_back({p, attributeStop - p, q + 1, close - q - 1});
            p = close + 1;
        }
        // A "/" must be followed directly by ">". If it is the last byte in the buffer, that can't
        // be judged yet.
        const bool isEmpty = data[p] == '/';
        if (isEmpty && p + 1 >= end)
            return -1;
        if (isEmpty && data[p + 1] != '>')
            refuseAt(p, "má ve značce znak „/“ jinde než před „>“");
        const qsizetype tagEnd = p + (isEmpty ? 2 : 1);

        // The whole tag is in the buffer: now it may count.
        for (std::size_t index = 0; index < attributesFound_.size(); ++index) {
            const auto& found = attributesFound_[index];
            const QByteArrayView name(data + found.nameAt, found.nameSize);
            for (std::size_t before = 0; before < index; ++before) {
                if (QByteArrayView(data + attributesFound_[before].nameAt,
                                   attributesFound_[before].nameSize) == name)
                    refuseAt(found.nameAt, "má atribut " + text(name) + " dvakrát v jedné značce");
            }
            const QByteArrayView value(data + found.valueAt, found.valueSize);
            // XML forbids a plain "<" in a value. Finding one often means that a closing quote is
            // absent and the value has run on into the next tag.
            if (value.contains('<'))
                refuseAt(found.valueAt, "má v hodnotě atributu " + text(name) + " znak „<“");
            refuseForbidden(found.valueAt, found.valueAt + found.valueSize);
            checkReferences(found.valueAt, found.valueAt + found.valueSize);
        }
        // No element is open although there was one: the root is closed, and XML allows just one.
        if (elements_.empty() && hadRoot_)
            refuseAt(at, "má za kořenovým prvkem další prvek");
        hadRoot_ = true;
        hadMarkup_ = true;
        open(QByteArrayView(data + at + 1, nameStop - at - 1));
        // An empty element goes through the same two steps as a pair of tags, so it gives its line
        // as well.
        if (isEmpty)
            close();
        return tagEnd;
    }

    qsizetype endTag(qsizetype at, qsizetype end)
    {
        const qsizetype nameStop = nameEnd(at + 2, end);
        if (nameStop < 0)
            return -1;
        // Blanks are allowed between the name and ">", but not before the name.
        const qsizetype stop = blanksEnd(nameStop, end);
        if (stop == end)
            return -1;
        const QByteArrayView name(source_.data() + at + 2, nameStop - at - 2);
        if (source_.data()[stop] != '>' || name.isEmpty())
            refuseAt(at, "má neúplnou koncovou značku");
        if (elements_.empty())
            refuseAt(at, "má koncovou značku " + text(name) + " bez počáteční");
        // Elements must close in the reverse order of their opening, so only the innermost can
        // match. The names are compared as bytes, which is enough within one encoding.
        const Element& last = elements_.back();
        if (QByteArrayView(names_.constData() + last.nameAt, last.nameSize) != name)
            refuseAt(at, "má koncovou značku " + text(name) + ", ale otevřen je prvek " + nameText(last));
        close();
        return stop + 1;
    }

    /// The text up to the next markup, in pieces, as the buffer holds it.
    void characters()
    {
        const char* data = source_.data();
        const qsizetype at = source_.at;
        const qsizetype end = source_.end();
        const auto* found = static_cast<const char*>(std::memchr(data + at, '<', end - at));
        qsizetype stop = found ? found - data : end;
        if (!found && !source_.atEnd()) {
            // A reference or "]]>" that the piece cuts is looked at with the next one.
            const qsizetype ampersand = QByteArrayView(data + at, stop - at).lastIndexOf('&');
            // An ampersand near the end of the piece, with no semicolon after it, may begin a
            // reference that goes on in the next piece. From longestReference bytes on it is left
            // in, and checkReferences() refuses it.
            if (ampersand >= 0 && stop - (at + ampersand) < longestReference &&
                !QByteArrayView(data + at + ampersand, stop - at - ampersand).contains(';'))
                stop = at + ampersand;
            // Holds back up to two closing brackets, so "]]" at the end of one piece and ">" at
            // the start of the next are still recognised together.
            while (stop > at && stop > end - 2 && data[stop - 1] == ']')
                --stop;
            // All of the text was held back, so only more bytes help. If that read finds the end
            // of the file, atEnd() is true at the next call and the rest is judged as it stands.
            if (stop == at) {
                source_.more();
                return;
            }
        }
        const QByteArrayView piece(data + at, stop - at);
        // Before and after the root only blanks are allowed, and references aren't either.
        if (elements_.empty()) {
            for (qsizetype p = at; p < stop; ++p) {
                if (!isBlank(data[p]))
                    refuseAt(p, "má text mimo kořenový prvek");
            }
        } else {
            refuseForbidden(at, stop);
            if (piece.contains('&'))
                checkReferences(at, stop);
            if (const qsizetype brackets = piece.indexOf("]]>"); brackets >= 0)
                refuseAt(at + brackets, "má v textu „]]>“");
        }
        source_.consume(stop);
    }

    void open(QByteArrayView name)
    {
        Element element{names_.size(), name.size()};
        names_.append(name);
        for (const auto& found : attributesFound_) {
            const int attribute =
                attributes_.indexOf(QByteArrayView(source_.data() + found.nameAt, found.nameSize));
            // An attribute that no definition uses is passed over before stored() sees it, so a
            // character that Windows-1250 lacks is refused only in a value that is needed.
            if (attribute < 0)
                continue;
            // Each attribute has a stack of its own: the value of an inner element covers that of
            // an outer one until the inner one closes.
            values_[attribute].push_back(
                stored(QByteArrayView(source_.data() + found.valueAt, found.valueSize), found.valueAt));
            pushed_.push_back(attribute);
            ++element.values;
        }
        for (Output& output : outputs_)
            output.open += name == output.element;
        elements_.push_back(element);
    }

    void close()
    {
        Element element = elements_.back();
        const QByteArrayView name(names_.constData() + element.nameAt, element.nameSize);
        for (std::size_t index = 0; index < outputs_.size(); ++index) {
            Output& output = outputs_[index];
            const unsigned bit = 1u << index;
            // A line is written at the end of an element, when it is known whether anything inside
            // gave one. A PSK with one ETZ that holds two DRV gives two lines, from the DRV. An
            // ETZ without DRV gives one itself, and a PSK with neither gives its own.
            if (!(element.gave & bit) && output.open > 0 &&
                std::ranges::find(output.lineElements, name) != output.lineElements.end()) {
                // Has to come before the values are popped, since the line takes those of this
                // element and of the ones around it.
                writeLine(output);
                element.gave |= bit;
            }
            // Lowered after the test, so that the record element still counts as open for its own
            // line.
            output.open -= name == output.element;
        }
        // pushed_ tells which stack each value of this element went to; undoing them from the last
        // one uncovers the outer values again.
        for (; element.values > 0; --element.values) {
            values_[pushed_.back()].pop_back();
            pushed_.pop_back();
        }
        names_.truncate(element.nameAt);
        elements_.pop_back();
        // Tells the parent which outputs already have a line from inside it. The marks travel up
        // level by level, also through elements that give no lines themselves.
        if (!elements_.empty())
            elements_.back().gave |= element.gave;
    }

    /// A value as the FST file writes it: in Windows-1250, "@" and line ends as blanks.
    QByteArray stored(QByteArrayView raw, qsizetype at) const
    {
        QByteArray bytes;
        // ASCII is the same in all three encodings, and Windows-1250 is already the encoding
        // wanted, so those bytes are copied without a conversion.
        const bool isPlain = encoding_ == Encoding::Windows1250 || std::ranges::all_of(raw, [](char c) {
                                 return static_cast<unsigned char>(c) < 0x80;
                             });
        if (isPlain) {
            bytes = raw.toByteArray();
        } else {
            const QString value = text(raw);
            bytes = encoded(value);
            for (qsizetype index = 0; index < value.size(); ++index) {
                // Relies on encoded() giving one byte for each character and "?" for one it can't
                // express. A "?" where the text has another character therefore marks a loss,
                // while a real question mark passes.
                if (bytes[index] == '?' && value[index] != u'?')
                    refuseAt(at, "má znak „" + value.mid(index, 1) +
                                     "“, který v kódování Windows-1250 "
                                     "souborů FST není");
            }
        }
        // "@" ends a field and a line end ends a record, so either one inside a value would shift
        // what follows it.
        for (char& c : bytes) {
            if (c == '@' || c == '\r' || c == '\n')
                c = ' ';
        }
        return bytes;
    }

    // The innermost open element that has the attribute supplies the value; null if none has. The
    // pointer holds only until the stack changes.
    const QByteArray* nearest(int attribute) const
    {
        const auto& values = values_[attribute];
        return values.empty() ? nullptr : &values.back();
    }

    QByteArray cadastralValue()
    {
        const QByteArray* code = nearest(cadastralCode_);
        // KU_KOD goes before KATUZE_KOD even where the latter stands on an element further in.
        // With neither, three blanks are looked up.
        if (!code)
            code = nearest(fullCadastralCode_);
        const QByteArray key = code ? *code : QByteArray("   ");
        // Keeps the result of each code, also of one without a name, so the lookup function is
        // called once for each code.
        if (const auto known = cadastralValues_.constFind(key); known != cadastralValues_.cend())
            return *known;
        const QString codeText = decoded(key);
        const QString name = cadastralName_(codeText);
        // A code such as 123456 for which the lookup gives an empty name appears in the file as
        // "Nenalezen 123456".
        QByteArray value = encoded(name.isEmpty() ? "Nenalezen " + codeText : name);
        for (char& c : value) {
            if (c == '@' || c == '\r' || c == '\n')
                c = ' ';
        }
        cadastralValues_.insert(key, value);
        return value;
    }

    void writeLine(Output& output)
    {
        QByteArray& line = output.pending;
        for (const int attribute : output.fields) {
            if (attribute < 0)
                line += cadastralValue();
            else if (const QByteArray* value = nearest(attribute))
                line += *value;
            // Written after a field without a value as well, so that the columns stay in step: the
            // values 1, none and 3 give "1@@3@".
            line += '@';
        }
        line += "\r\n"; // NIC
        ++output.count;
        if (line.size() >= pieceSize)
            flush(output);
    }

    void flush(Output& output) const
    {
        if (output.pending.isEmpty())
            return;
        // A short write, as on a full disk, counts as a failure and is told of the FST file.
        if (output.scratch->write(output.pending) != output.pending.size())
            throw diskFailure(output.pass->output, "nelze zapsat");
        output.pending.clear();
    }

    Source& source_;
    Encoding encoding_;
    // A reference, like source_: both objects belong to the caller and have to outlive the reader.
    const CadastralNames& cadastralName_;
    Attributes attributes_;
    int cadastralCode_ = 0;
    int fullCadastralCode_ = 0;
    std::vector<Output> outputs_;
    std::vector<std::vector<QByteArray>> values_; ///< of each attribute, the innermost last
    std::vector<int> pushed_;                     ///< the attributes of the open elements, in order
    std::vector<Element> elements_;
    QByteArray names_; ///< of the open elements, one after another
    QHash<QByteArray, QByteArray> cadastralValues_;
    struct FoundAttribute {
        qsizetype nameAt, nameSize, valueAt, valueSize;
    };
    std::vector<FoundAttribute> attributesFound_;
    bool hadRoot_ = false;
    bool hadDoctype_ = false;
    bool hadMarkup_ = false;
};

/// The source, at the first byte after the mark of UTF-8, and the file's encoding.
Encoding startReading(Source& source)
{
    // An empty file gets a message of its own; otherwise it would be refused later for having no
    // root.
    if (source.fileSize() == 0)
        throw FileFailure(source.path(), "je prázdný");
    // Makes sure that a declaration can be seen whole even if the first reads are short. A file of
    // under 200 bytes is read completely, and more() ends the loop if nothing comes.
    while (source.end() < std::min<qint64>(source.fileSize(), 200) && source.more()) {
    }
    const QByteArrayView head(source.data(), source.end());
    if (isUtf16(head))
        throw FileFailure(source.path(), "je v kódování UTF-16; import čte soubory XML v kódování UTF-8 nebo "
                                         "Windows-1250");
    const Encoding encoding = encodingOf(head, source.path());
    // Left in place, the three bytes of the mark would be refused as text outside the root and
    // would keep a marker on the first line from being recognised.
    if (head.startsWith(utf8Mark))
        source.at = utf8Mark.size();
    return encoding;
}

} // namespace

int checkedMarkerLines(const QString& path, const BytesRead& progress)
{
    Source source(path, progress);
    const Encoding encoding = startReading(source);
    EncodingCheck check(encoding);
    LineCheck lines;
    qsizetype rootWithAttributes = 0;
    qsizetype invalidLine = 0;
    // startReading() has already filled the buffer, so the first piece is handled before more() is
    // called.
    do {
        const char* data = source.data();
        const qsizetype end = source.end();
        // Only the first invalid byte is reported, so the check ends with it while the counting of
        // the lines goes on.
        if (!invalidLine) {
            const qsizetype invalid = check.invalidIn(data + source.at, end - source.at, source.atEnd());
            if (invalid >= 0)
                invalidLine = source.lineAt(source.at + invalid);
        }
        for (qsizetype at = source.at; at < end;) {
            const auto* found = static_cast<const char*>(std::memchr(data + at, '\n', end - at));
            const qsizetype stop = found ? found - data : end;
            lines.add(data + at, stop - at);
            // endLine() has to run at every line end, since it counts the markers and clears the
            // line, so it stands before the test of rootWithAttributes. Without a line end the
            // part stays in `lines` and the next piece continues it.
            if (found && lines.endLine() && !rootWithAttributes)
                rootWithAttributes = source.lineAt(stop);
            at = found ? stop + 1 : end;
        }
        // Must come after the calls of lineAt(), which count from `at`.
        source.consume(end);
    } while (source.more());
    // A last line without a line end hasn't been counted in the loop.
    if (!lines.isEmpty() && lines.endLine() && !rootWithAttributes)
        rootWithAttributes = source.line;
    // more() returns false only after an empty read, so the loop ends with a cut sequence still
    // unjudged.
    if (!invalidLine && check.endsCut())
        invalidLine = source.line;

    // Attributes on the root are an error only where the two marker lines weren't found, and
    // invalid bytes only where they were. With any other count the number is returned for the
    // caller to judge.
    if (lines.markers != 2 && rootWithAttributes)
        throw FileFailure(path, QString("má na řádku %1 kořenový prvek DATAISLH s atributy; import čte jen "
                                        "soubory, v nichž stojí samotné řádky <DATAISLH> a </DATAISLH>")
                                    .arg(rootWithAttributes));
    if (lines.markers == 2 && invalidLine)
        throw FileFailure(path,
                          QString("má na řádku %1 bajty, které v kódování %2 nic neznamenají; uložte jej "
                                  "v kódování, které udává jeho deklarace")
                              .arg(invalidLine)
                              .arg(nameOf(encoding)));
    return lines.markers;
}

void finishFstReplacement(const QString& folder)
{
    // `folder` must end with its separator, as names are simply appended. The list exists only
    // once all the new files are complete, so moving them gives a whole plan.
    if (fileExists(folder + journalName)) {
        for (const QString& name : QString::fromUtf8(readFile(folder + journalName)).split('\n')) {
            // A name whose staged file is gone was moved by an earlier attempt and is passed over.
            // That makes the replay repeatable after a stop at any step.
            if (name.startsWith(droppedMark))
                removeFile(folder + name.mid(droppedMark.size()));
            else if (fileExists(stagingPathOf(folder + name)))
                moveOnto(stagingPathOf(folder + name), folder + name);
        }
        // Reached only when every entry succeeded; a failure leaves the list for the next call.
        removeFile(folder + journalName);
    }
    // Must follow the replay, or it would delete files that the list still has to move. What is
    // left over now comes from a run that never got as far as its list, so the old files stay
    // valid.
    for (const QString& name : QDir(resolvedPath(folder)).entryList({"*" + stagingSuffix}, QDir::Files)) {
        // Where Windows keeps one open for a running copy, it stays.
        if (name.startsWith(scratchStart))
            QFile::remove(resolvedPath(folder) + name);
        else
            removeFile(folder + name);
    }
}

void fstFromXml(const QString& path, const std::vector<XmlPass>& passes, const CadastralNames& cadastralName,
                const BytesRead& progress, const QStringList& dropped)
{
    Source source(path, progress);
    const Encoding encoding = startReading(source);
    PlanReader reader(source, encoding, passes, cadastralName);
    // The whole plan is read and checked before save() touches an FST file, so an invalid one
    // leaves the old files as they were.
    reader.read();
    reader.save(dropped);
}

} // namespace orvela
