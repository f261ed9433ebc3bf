/*
 * Gives the readers tables, memo files and comma-separated texts in the forms of other programs,
 * or with damage done to them. Many tests save a file, patch bytes at fixed offsets, then use
 * Table::open to edit it in place or Table::read to look at it. A readable table must keep its
 * form and code page through edits; an unreadable one must end in a FileFailure with its bytes
 * unchanged. The offsets rest on the sample's field widths and on the header layout, so a change
 * to either moves them.
 */
#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/safe_save.h"
#include "platform/tables/csv.h"
#include "platform/tables/order.h"
#include "platform/tables/sample.h"

#include <QFile>

#include <gmock/gmock.h>

namespace orvela {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// That is 193. The first byte there is the record's deletion mark and nazev takes the next 12, so
// cena begins at firstRecord + 13.
constexpr int firstRecord = 32 + 5 * 32 + 1; // of the sample

// Lays out one 32-byte field entry: the name filled with zeros to 11 bytes, the type at 11, the
// width at 16 and the decimals at 17. The damage tests below patch the same offsets, such as 64 +
// 17 for the decimals of the second field.
QByteArray fieldEntry(const QByteArray& name, char type, char width, char decimals = 0)
{
    return ((name.leftJustified(11, '\0') + type).leftJustified(16, '\0') + width + decimals)
        .leftJustified(32, '\0');
}

/// Version 0x30 without a code page: a gap after the fields, binary fields, and unusual numbers.
QByteArray foreignTable()
{
    // The sizes in the header must agree with what follows: 32 + 5 * 32 + 1 + 263 bytes make 456
    // (c801, low byte first), and a record takes 1 + 4 + 8 + 4 + 4 + 1 = 22 (1600). Changing a
    // field or the gap means changing these too.
    const QByteArray header = QByteArray::fromHex("30 630101 02000000 c801 1600").leftJustified(32, '\0') +
                              fieldEntry("Nazev", 'C', 4) + fieldEntry("CENA", 'F', 8, 2) +
                              fieldEntry("POCET", 'I', 4) + fieldEntry("POPIS", 'M', 4) +
                              fieldEntry("_NullFlags", '0', 1) + '\r' + QByteArray(263, '\0');
    return header + " \x8E\xEF\xE1r" + "  1.5E+2" + QByteArray::fromHex("feffffff 01000000 00") + "*ab" +
           QByteArray(2, '\0') + "*****.**" + QByteArray::fromHex("00010000 00000000 00");
}

TEST(ForeignFiles, AnotherProgramsTableIsReadAndEditedInItsOwnForm)
{
    const ScratchFolder folder;
    const QString path = folder.path("cizi.def");
    saveFile(path, foreignTable());
    // Blocks are 512 bytes, so block 1, to which the first record refers, starts right after the
    // filled header. The file has to be found although its name differs in case from the table's.
    saveFile(folder.path("CIZI.FPT"), QByteArray::fromHex("00000002 0000 0200").leftJustified(512, '\0') +
                                          QByteArray::fromHex("00000001 00000003") + "k\xF9\xF2");
    Table table = Table::open(path);
    EXPECT_EQ(contentOf(table), (QStringList{"Žďár|150|-2|kůň", "*ab|0|256|"}));

    table.set(1, "pocet", 70000.0);
    table.set(table.append(), "popis", "další");
    const QStringList edited = {"Žďár|150|-2|kůň", "*ab|0|70000|", "|0|0|další"};
    // Read while the table is still open, so each edit must have reached the file by the time set
    // returns.
    EXPECT_EQ(contentOf(Table::read(path)), edited);
    table.saveAs(folder.path("nase.dbf"), TableFormat::MsDos);
    EXPECT_EQ(contentOf(Table::read(folder.path("nase.dbf"))), edited);
}

TEST(ForeignFiles, TextIsReadAndWrittenInTheCodePageOfTheTablesMark)
{
    const struct {
        char mark;
        QByteArray stored;
        QString text;
    } cases[] = {
        {'\x01',
         "M\x81ller Stra\xE1"
         "e \x9D",
         "Müller Straße ¥"}, // 437
        {'\x02',
         "M\x81ller Stra\xE1"
         "e \x9D",
         "Müller Straße Ø"},                            // 850
        {'\x64', "\xA6\xD4\xA0r", "Žďár"},              // 852
        {'\x1F', "\xA6\xD4\xA0r", "Žďár"},              // 852, as a Czech program marks it
        {'\x65', "\x8B\xA5\xE1\xAD\xAE\xA9", "Лесной"}, // 866
        {'\xC8', "\x8E\xEF\xE1r", "Žďár"},              // 1250
        {'\xC9', "\xCB\xE5\xF1\xED\xEE\xE9", "Лесной"}, // 1251
        {'\x03',
         "M\xFCller Stra\xDF"
         "e \x81",
         "Müller Straße \ufffd"},        // 1252, with a byte that it lacks
        {'\0', "\x8E\xEF\xE1r", "Žďár"}, // no mark
    };
    for (const auto& [mark, stored, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        const ScratchFolder folder;
        const QString path = folder.path("cizi.dbf");
        Table created({{"nazev", FieldType::Character, 20}, {"dalsi", FieldType::Character, 20}});
        created.append();
        created.saveAs(path);
        // Byte 29 is the code page mark. The first field starts at 32 * 3 + 2 = 98: the header and
        // two field entries end at 96, then come the end byte and the deletion mark. Equal lengths
        // are swapped, so nothing shifts.
        saveFile(
            path,
            readFile(path).replace(29, 1, QByteArray(1, mark)).replace(32 * 3 + 2, stored.size(), stored));

        Table table = Table::open(path);
        EXPECT_EQ(table[0].text("nazev"), text);
        table.set(0, "dalsi", text);
        // The replacement character has no byte to go back to and is written as a question mark;
        // the other characters must survive.
        EXPECT_EQ(Table::read(path)[0].text("dalsi"),
                  QString(text).replace(QChar::ReplacementCharacter, u'?'));

        // A copy is ours, in Windows-1250.
        table.saveAs(folder.path("kopie.dbf"));
        EXPECT_EQ(Table::read(folder.path("kopie.dbf"))[0].text("nazev"), decoded(encoded(text)));
    }
}

TEST(ForeignFiles, WithoutItsMemoFileATableServesAllButTheMemos)
{
    const SavedSample files;
    const QByteArray memos = readFile(files.memos);
    removeFile(files.memos);

    Table table = Table::open(files.table);
    EXPECT_EQ(contentOf(table)[0], "Žďár|1234.5|T|31.12.2013|");
    // The first record keeps the number of its memo, so a new memo file could put another record's
    // text under that number.
    EXPECT_THROW(table.set(1, "popis", "would be read as the first record's"), FileFailure);
    table.set(0, "cena", 1.0);

    saveFile(files.memos, memos);
    EXPECT_EQ(contentOf(Table::read(files.table))[0], "Žďár|1|T|31.12.2013|Příliš žluťoučký kůň");
}

TEST(ForeignFiles, DamageIsNamedAndTheFileIsLeftAlone)
{
    const struct {
        const char* what;
        const char* file;
        int position;
        QByteArray bytes; ///< none cuts the file there
    } cases[] = {
        {"empty", "les.dbf", 0},
        {"cut header", "les.dbf", 70},
        {"cut record", "les.dbf", firstRecord + 100},
        {"version", "les.dbf", 0, "P"},
        {"count", "les.dbf", 4, "\xFF\xFF\xFF\xFF"},
        {"header size", "les.dbf", 8, "\xFF\xFF"},
        {"record size", "les.dbf", 10, "\x01"},
        {"field type", "les.dbf", 32 + 11, "?"},
        {"decimals", "les.dbf", 64 + 17, "\x7F"},
        {"deletion mark", "les.dbf", firstRecord, "x"},
        {"number", "les.dbf", firstRecord + 15, "x"},
        {"cut memo header", "les.fpt", 10},
        {"cut memo", "les.fpt", 700},
        {"block size", "les.fpt", 6, QByteArray(2, '\0')},
        {"memo length", "les.fpt", 512 + 4, "\xFF\xFF\xFF\xFF"},
    };
    for (const auto& [what, file, position, bytes] : cases) {
        SCOPED_TRACE(what);
        const SavedSample files;
        QByteArray damaged = readFile(files.path(file));
        // No bytes means a cut at the position; otherwise as many bytes are overwritten as are
        // given, so the length of the file stays right and only the value is wrong.
        damaged = bytes.isEmpty() ? damaged.left(position) : damaged.replace(position, bytes.size(), bytes);
        saveFile(files.path(file), damaged);

        EXPECT_THAT([&] { Table::open(files.table); }, ThrowsMessage<FileFailure>(HasSubstr(file)));
        EXPECT_TRUE(readFile(files.path(file)) == damaged);
    }
}

TEST(ForeignFiles, RecordsThatTheHeaderFailsToCountAreKeptButAnAppendCutShortIsNot)
{
    // A single whole record beyond the count is dropped, as the trace of an append that never
    // reached the header; two or three are kept and reported as uncounted.
    const struct {
        int counted;
        int read;
        int uncounted;
    } cases[] = {{3, 3, 0}, {2, 2, 0}, {1, 3, 2}, {0, 3, 3}};
    for (const auto& [counted, read, uncounted] : cases) {
        SCOPED_TRACE(counted);
        const SavedSample files;
        saveFile(files.table, readFile(files.table).replace(4, 1, QByteArray(1, char(counted))));
        Table table = Table::open(files.table);
        EXPECT_EQ(table.count(), read);
        EXPECT_EQ(table.uncountedRecords(), uncounted);

        // An added record follows them all, and the header counts them again.
        table.set(table.append(), "nazev", "Nový");
        table.close();
        const Table again = Table::read(files.table);
        EXPECT_EQ(again.count(), read + 1);
        EXPECT_EQ(again.uncountedRecords(), 0);
        EXPECT_EQ(contentOf(again).mid(0, read), sampleContent().mid(0, read));
    }
}

TEST(ForeignFiles, MessagesSayWhatIsWrong)
{
    const struct {
        const char* file;
        int position;
        QByteArray bytes; ///< none cuts the file there
        const char* message;
    } cases[] = {
        {"les.dbf", 32 + 11, "Y", "les.dbf nelze číst: pole NAZEV má typ Y, který program nezná."},
        {"les.dbf", 64 + 11, "\x01", "nelze číst: pole CENA má typ č. 1, který program nezná."},
        {"les.dbf", 64 + 17, "\x7F", "je poškozen: pole CENA má chybnou délku nebo počet desetinných míst."},
        {"les.dbf", 0, "\x8B", "les.dbf nelze číst: je tabulkou formátu dBASE IV, který program nečte."},
        {"les.dbf", 0, "\x31", "je tabulkou formátu Visual FoxPro"},
        {"les.dbf", 0, "P", "les.dbf je poškozen nebo není tabulkou ve formátu dBASE."},
        {"les.fpt", 700, {}, "les.fpt je poškozen: chybí text záznamu č. 3."},
    };
    for (const auto& [file, position, bytes, message] : cases) {
        SCOPED_TRACE(message);
        const SavedSample files;
        QByteArray damaged = readFile(files.path(file));
        damaged = bytes.isEmpty() ? damaged.left(position) : damaged.replace(position, bytes.size(), bytes);
        saveFile(files.path(file), damaged);
        EXPECT_THAT([&] { Table::open(files.table); }, ThrowsMessage<FileFailure>(HasSubstr(message)));
    }
}

TEST(ForeignFiles, ANumberAtTheEdgeOfTheRangeIsRefusedLikeAnyOtherTooWide)
{
    const ScratchFolder folder;
    // Both numbers are 8 characters long, so the record keeps its size. 1E+308 is a finite double,
    // but times 100, as for two decimals, it overflows.
    saveFile(folder.path("cizi.dbf"), foreignTable().replace("  1.5E+2", "  1E+308"));

    // Stored as "inf", it would make the whole table unreadable.
    Table table({{"cena", FieldType::Numeric, 12, 2}});
    EXPECT_THAT([&] { table.appendFrom(Table::read(folder.path("cizi.dbf"))); },
                ThrowsMessage<Failure>(HasSubstr("se nevejde do pole CENA")));
}

TEST(ForeignFiles, NamesWithLettersThatHaveNoCapitalsSurviveACopy)
{
    const ScratchFolder folder;
    // The capital of ß is SS, which would double a name that already fills its 10 bytes. The
    // capital of µ is a Greek letter outside Windows-1250, which would turn into a question mark
    // and clash with the third name.
    const Fields fields = {{"ßßßßßßßßßß"}, {"µ"}, {"?"}};
    const Tags tags = {{"ßßßßßßßßßß", "1"}, {"µ", "2"}, {"?", "3"}};
    Table(fields, tags).saveAs(folder.path("a.dbf"));

    const Table copy = Table::read(folder.path("a.dbf"));
    EXPECT_TRUE(copy.fields() == fields);
    EXPECT_EQ(copy.tags(), tags);
}

TEST(ForeignFiles, NoSingleDamagedByteCrashesTheReaders)
{
    const SavedSample files;
    for (const QString& path : {files.table, files.memos, files.index}) {
        const QByteArray sound = readFile(path);
        QFile file(path);
        // Unbuffered, so each changed byte is in the file before the readers open it.
        ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::Unbuffered));
        for (int position = 0; position < sound.size(); ++position) {
            // Where 16 zeros follow, a position is tried only within the first 33 bytes of each
            // 512, which keeps the number of readings down.
            if (sound.mid(position, 16).count('\0') == 16 && position % 512 > 32)
                continue; // filling
            // The sound byte comes last and so repairs the position before the next one is tried.
            for (const char byte : {'\x00', '\xFF', sound[position]}) {
                file.seek(position);
                file.putChar(byte);
                try {
                    const Table table = Table::read(files.table);
                    contentOf(table);
                    orderedRows(table, "drahe");
                } catch (const FileFailure&) {
                    EXPECT_NE(path, files.index) << "a damaged index must only be ignored";
                }
            }
        }
    }
}

TEST(ForeignFiles, CommaSeparatedText)
{
    using Lines = std::vector<QStringList>;
    // A blank line gives no row, but a lone comma gives two empty fields; a quote inside unquoted
    // text stands for itself.
    EXPECT_EQ(parseCsv(u"a,\"b,\"\"c\"\"\",\r\n\r\n\" 1\",\"x\ny\",5\"\n,", {}),
              (Lines{{"a", "b,\"c\"", ""}, {" 1", "x\ny", "5\""}, {"", ""}}));
    // The quoted text that is not ended is named by the line where it begins.
    EXPECT_THAT([] { parseCsv(u"a,b\r\n\"x\ny\",\"c\nd", "plan.csv"); },
                testing::ThrowsMessage<FileFailure>(testing::StrEq(
                    "Soubor plan.csv je poškozen: text v uvozovkách na řádku 3 není ukončen.")));

    const ScratchFolder folder;
    // The end-of-file byte 0x1A must not become a row, and the byte order mark makes the text
    // UTF-8 instead of Windows-1250.
    for (const QByteArray bytes : {"v\xECk\r\n\x1A", "\xEF\xBB\xBFvěk"}) {
        saveFile(folder.path("a.dat"), bytes);
        EXPECT_EQ(readCsv(folder.path("a.dat")), Lines{{"věk"}});
    }
}

} // namespace
} // namespace orvela
