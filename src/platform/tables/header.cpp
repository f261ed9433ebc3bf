#include "platform/tables/header.h"

#include "platform/files/failure.h"
#include "platform/tables/bytes.h"

#include <algorithm>
#include <limits>

namespace orvela {
namespace {

enum Version : uchar { Plain = 0x03, WithDbt = 0x83, WithFpt = 0xF5, WithBinaryFields = 0x30 };
struct CodePageMark {
    uchar mark;
    CodePage page;
};

// The marks of the code pages that dBASE programs write, the one that we write first for each page. A table
// without a mark, or with one of a page that we don't know, is read as Windows-1250.
constexpr CodePageMark codePageMarks[] = {
    {0xC8, CodePage::Windows1250}, {0x64, CodePage::Dos852},      {0x1F, CodePage::Dos852},
    {0x22, CodePage::Dos852},      {0x23, CodePage::Dos852},      {0x40, CodePage::Dos852},
    {0x87, CodePage::Dos852},      {0x01, CodePage::Dos437},      {0x09, CodePage::Dos437},
    {0x0B, CodePage::Dos437},      {0x0D, CodePage::Dos437},      {0x0F, CodePage::Dos437},
    {0x11, CodePage::Dos437},      {0x15, CodePage::Dos437},      {0x18, CodePage::Dos437},
    {0x19, CodePage::Dos437},      {0x1B, CodePage::Dos437},      {0x02, CodePage::Dos850},
    {0x0A, CodePage::Dos850},      {0x0E, CodePage::Dos850},      {0x10, CodePage::Dos850},
    {0x12, CodePage::Dos850},      {0x14, CodePage::Dos850},      {0x16, CodePage::Dos850},
    {0x1A, CodePage::Dos850},      {0x1D, CodePage::Dos850},      {0x25, CodePage::Dos850},
    {0x37, CodePage::Dos850},      {0x65, CodePage::Dos866},      {0x26, CodePage::Dos866},
    {0xC9, CodePage::Windows1251}, {0x03, CodePage::Windows1252}, {0x58, CodePage::Windows1252},
    {0x59, CodePage::Windows1252},
};

CodePage pageOfMark(uchar mark)
{
    const auto found = std::ranges::find(codePageMarks, mark, &CodePageMark::mark);
    return found == std::end(codePageMarks) ? CodePage::Windows1250 : found->page;
}

uchar markOfPage(CodePage page)
{
    return std::ranges::find(codePageMarks, page, &CodePageMark::page)->mark;
}

constexpr int entrySize = 32;
constexpr char endOfFields = 0x0D;

// Places in the first entry
constexpr int countAt = 4;
constexpr int headerSizeAt = 8;
constexpr int recordSizeAt = 10;
constexpr int hasIndexAt = 28;
constexpr int codePageAt = 29;

// Places in the entry of a field
constexpr int typeAt = 11;
constexpr int offsetAt = 12;
constexpr int widthAt = 16;
constexpr int decimalsAt = 17;

QString nameIn(QByteArrayView entry)
{
    return decoded(entry.first(qstrnlen(entry.data(), typeAt))).trimmed();
}

/// False for a type that we don't know, or a width or decimals that the type can't have.
bool addField(RecordLayout& layout, QByteArrayView entry)
{
    const QString name = nameIn(entry);
    const int width = littleEndianAt<quint8>(entry, widthAt);
    const int decimals = littleEndianAt<quint8>(entry, decimalsAt);
    switch (const char type = entry[typeAt]) {
    case 'C':
    case 'N':
    case 'L':
    case 'D':
    case 'M':
        return layout.add({name, FieldType(type), width, decimals}, type == 'M' && width == 4);
    case 'F':
        return layout.add({name, FieldType::Numeric, width, decimals});
    case 'I':
        return layout.add({name, FieldType::Numeric, 11}, true);
    case '0': // the flags of fields that may be null; such fields read as blank anyway
        layout.skip(width);
        return true;
    default:
        return false;
    }
}

RecordLayout parseFields(QByteArrayView header, const QString& path)
{
    RecordLayout layout({}, pageOfMark(littleEndianAt<quint8>(header, codePageAt)));
    for (int at = entrySize; at + entrySize <= header.size() && header[at] != endOfFields; at += entrySize) {
        const QByteArrayView entry = header.sliced(at, entrySize);
        if (addField(layout, entry))
            continue;
        const QString name = nameIn(entry).isEmpty() ? QString("č. %1").arg(at / entrySize) : nameIn(entry);
        const char type = entry[typeAt];
        if (QByteArrayView("CNLDMFI0").contains(type))
            throw FileFailure(
                path, QString("je poškozen: pole %1 má chybnou délku nebo počet desetinných míst").arg(name));
        const QString shown =
            type > ' ' && type < 127 ? QString(QChar(type)) : QString("č. %1").arg(uchar(type));
        throw FileFailure(path,
                          QString("nelze číst: pole %1 má typ %2, který program nezná").arg(name, shown));
    }
    if (layout.fields().empty() || layout.recordSize() != littleEndianAt<quint16>(header, recordSizeAt))
        throw FileFailure(path, "je poškozen: délka záznamu neodpovídá polím");
    return layout;
}

/// The name of a format of tables that we don't read, by the first byte of its files.
const char* otherVersion(uchar version)
{
    switch (version) {
    case 0x02:
    case 0xFB:
        return "FoxBASE";
    case 0x04:
    case 0x43:
    case 0x63:
    case 0x7B:
    case 0x8B:
    case 0x8E:
    case 0xCB:
        return "dBASE IV";
    case 0x05:
        return "dBASE 5";
    case 0x31:
    case 0x32:
        return "Visual FoxPro s automatickými čísly nebo poli proměnné délky";
    default:
        return nullptr;
    }
}

QByteArray fieldEntry(const StoredField& column, TableFormat format)
{
    QByteArray entry = encodedInCapitals(column.field.name).leftJustified(entrySize, '\0');
    entry[typeAt] = static_cast<char>(column.field.type);
    if (format == TableFormat::Windows)
        putLittleEndian<quint32>(&entry[offsetAt], column.offset);
    putLittleEndian<quint8>(&entry[widthAt], column.size);
    putLittleEndian<quint8>(&entry[decimalsAt], column.field.decimals);
    return entry;
}

} // namespace

TableHeader parseHeader(QByteArrayView file, const QString& path)
{
    const uchar version = file.size() > entrySize ? file[0] : 0;
    if (version != Plain && version != WithDbt && version != WithFpt && version != WithBinaryFields) {
        if (const char* other = otherVersion(version))
            throw FileFailure(path,
                              QString("nelze číst: je tabulkou formátu %1, který program nečte").arg(other));
        throw FileFailure(path, "je poškozen nebo není tabulkou ve formátu dBASE");
    }
    const int size = littleEndianAt<quint16>(file, headerSizeAt);
    if (size <= entrySize || size > file.size())
        throw FileFailure(path, "je poškozen: záhlaví tabulky není celé");

    RecordLayout layout = parseFields(file.first(size), path);
    const qint64 count = littleEndianAt<quint32>(file, countAt);
    const qint64 whole = (file.size() - size) / layout.recordSize();
    if (count > whole || whole > std::numeric_limits<int>::max())
        throw FileFailure(path, "je poškozen: chybí v něm část záznamů");
    const qint64 uncounted = whole - count > 1 ? whole - count : 0;
    return {std::move(layout), size, static_cast<int>(count + uncounted),
            version == WithDbt ? TableFormat::MsDos : TableFormat::Windows, static_cast<int>(uncounted)};
}

QByteArray headerBytes(const RecordLayout& layout, TableFormat format, bool hasIndex)
{
    QByteArray header(entrySize, '\0');
    for (const StoredField& column : layout.columns())
        header += fieldEntry(column, format);
    header += endOfFields;

    const Version withMemos = format == TableFormat::MsDos ? WithDbt : WithFpt;
    putLittleEndian<quint8>(&header[0], layout.hasMemos() ? withMemos : Plain);
    std::ranges::copy(headerStamp(0), &header[headerStampPosition]);
    putLittleEndian<quint16>(&header[headerSizeAt], header.size());
    putLittleEndian<quint16>(&header[recordSizeAt], layout.recordSize());
    header[hasIndexAt] = hasIndex;
    putLittleEndian<quint8>(&header[codePageAt], markOfPage(layout.codePage()));
    return header;
}

QByteArray headerStamp(int count)
{
    const QDate today = QDate::currentDate();
    QByteArray stamp(headerSizeAt - headerStampPosition, '\0');
    stamp[0] = static_cast<char>(today.year() - 1900);
    stamp[1] = static_cast<char>(today.month());
    stamp[2] = static_cast<char>(today.day());
    putLittleEndian<quint32>(&stamp[countAt - headerStampPosition], count);
    return stamp;
}

} // namespace orvela
