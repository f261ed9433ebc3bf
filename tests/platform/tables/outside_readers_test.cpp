/*
 * Writes tables, indexes, worksheets and fixed-width text, and has independent readers say what is
 * in them, so that an error shared by this program's own writer and reader still shows. readWith
 * runs a Perl or Python script on the file and returns its output as lines for the tests to
 * compare. The fixture skips its tests on Windows; the fixed-width test needs no script and stands
 * outside it. Links between index nodes are checked on the raw bytes instead.
 */
#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/safe_save.h"
#include "platform/tables/fixed_width.h"
#include "platform/tables/sample.h"
#include "platform/tables/worksheet.h"

#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>

namespace orvela {
namespace {

/// The lines that a script of readers/ prints. Debian's own interpreters know Debian's packages.
QStringList readWith(const QString& script, const QStringList& arguments)
{
    const bool isPerl = script.endsWith(".pl");
    QProcess reader;
    reader.start(isPerl ? "/usr/bin/perl" : "/usr/bin/python3",
                 QStringList{sourceFolder() + "tests/platform/tables/readers/" + script} + arguments);
    // Waits without a time limit. A failure is recorded but does not stop the caller, which still
    // gets whatever was printed.
    EXPECT_TRUE(reader.waitForFinished(-1) && reader.exitCode() == 0)
        << reader.errorString().toStdString() << '\n'
        << reader.readAllStandardError().toStdString();
    const QByteArray output = reader.readAllStandardOutput();
    return (isPerl ? decoded(output) : QString::fromUtf8(output)).split(u'\n', Qt::SkipEmptyParts);
}

class OutsideReaders : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "the readers are Linux programs; the Linux run has them";
#endif
    }
};

TEST_F(OutsideReaders, ReadBothFormatsOfTablesAfterEdits)
{
    for (const TableFormat format : {TableFormat::Windows, TableFormat::MsDos}) {
        const ScratchFolder folder;
        const QString path = folder.path("§Žďár.dbf");
        sampleTable().saveAs(path, format);
        Table table = Table::open(path);
        table.set(table.append(), "popis", "Šťáva");
        table.setDeleted(1, true);

        // The table is still open here, so the script sees what the edits themselves left on the
        // disk.
        EXPECT_EQ(readWith("table.py", {path}),
                  (QStringList{"NAZEV|CENA|OK|DEN|POPIS", "Žďár|1234.5|True|2013-12-31|Příliš žluťoučký kůň",
                               "Hůrka|11.0|True|1999-02-01|" + QString(600, u'ř'), "|0.0|False|None|Šťáva",
                               "* Chlum|-0.25|False|None|None"}));
        // The first byte tells other programs the kind of table and memo file: 0x83 for dBASE III,
        // 0xF5 for FoxPro 2.
        EXPECT_EQ(readFile(path).first(1), format == TableFormat::MsDos ? "\x83" : "\xF5");
    }
}

TEST_F(OutsideReaders, ReadTheKeysOfEveryKindOfTag)
{
    const SavedSample files;
    // The keys cover text, numbers, a condition, a composed key, varying length, logical values
    // and a tag that lists nothing. Entries below are the key and the record number, counted from
    // 1; equal keys, as for T in OK, follow the record numbers.
    const Tags tags = {{"text", "nazev"},
                       {"cislo", "cena"},
                       {"drahe", "cena", "cena > 10"},
                       {"obe", "STR(cena, 5)+nazev"},
                       {"tesne", "ALLTRIM(nazev)+'!'"},
                       {"ok", "ok"},
                       {"nic", "nazev", ".F."}};
    Table::open(files.table, tags).close();

    const struct {
        QString tag;
        QString type;
        QStringList entries;
    } cases[] = {
        {"TEXT", "C", {" Chlum|2", "Hůrka|3", "Žďár|1"}},
        {"CISLO", "N", {"-0.25|2", "11|3", "1234.5|1"}},
        {"DRAHE", "N", {"11|3", "1234.5|1"}},
        {"OBE", "C", {"    0 Chlum|2", "   11Hůrka|3", " 1235Žďár|1"}},
        {"TESNE", "C", {"Chlum!|2", "Hůrka!|3", "Žďár!|1"}},
        {"OK", "C", {"F|2", "T|1", "T|3"}},
        {"NIC", "C", {}},
    };
    for (const auto& [tag, type, entries] : cases)
        EXPECT_EQ(readWith("index.pl", {files.index, tag, type}), entries);
}

/// Other programs step from node to node by the neighbours that each node names, which the reader above
/// never does. The trees of the tags follow each other, each ending with its root.
void expectNeighboursOfEachLevel(const QByteArray& index, int tags, int records)
{
    constexpr int nodeSize = 512;
    constexpr int headerSize = 1024;
    const auto numberAt = [&](qint64 position) {
        return qFromLittleEndian<qint32>(index.constData() + position);
    };
    qint64 header = headerSize; // after that of the directory
    for (int tag = 0; tag < tags; ++tag) {
        const qint64 first = header + headerSize;
        const qint64 root = numberAt(header);
        // Checked before the walk, since numberAt does not check bounds itself: the root must be a
        // whole node, a multiple of 512 bytes after the first. For the first tag the header is at
        // 1024 and the nodes start at 2048.
        ASSERT_TRUE(root >= first && root + nodeSize <= index.size() && (root - first) % nodeSize == 0)
            << tag;
        int entries = 0;
        for (qint64 node = first; node <= root; node += nodeSize) {
            const qint64 left = numberAt(node + 4);
            const qint64 right = numberAt(node + 8);
            const auto isNode = [&](qint64 position) { return position >= first && position <= root; };
            // A neighbour must point back to this node; -1 means none. isNode comes first to keep
            // numberAt within the tree.
            ASSERT_TRUE(left == -1 || (isNode(left) && numberAt(left + 8) == node)) << tag << ' ' << node;
            ASSERT_TRUE(right == -1 || (isNode(right) && numberAt(right + 4) == node)) << tag << ' ' << node;
            if (index[node] & 2) // a leaf
                entries += qFromLittleEndian<quint16>(index.constData() + node + 2);
        }
        EXPECT_EQ(entries, records) << tag;
        header = root + nodeSize;
    }
}

TEST_F(OutsideReaders, WalkAndSearchADeepIndex)
{
    constexpr int count = 25'000; // enough for the tags to be written on several cores
    const ScratchFolder folder;
    Table table(
        {{"n", FieldType::Numeric, 5}, {"text", FieldType::Character, 100}, {"g", FieldType::Character, 3}},
        {{"n", "n"}, {"text", "text"}, {"g", "g"}});
    QStringList byNumber(count);
    QStringList byText(count);
    std::array<QStringList, 3> byGroup; // each key repeated over many leaves
    for (int row = 0; row < count; ++row) {
        // 7919 and 25,000 have no common factor, so the keys arrive out of order but each place
        // once. The largest product is under 198 million and fits an int.
        const int place = row * 7919 % count; // visits every place once
        // Five digits with leading zeros make the order of the texts that of the numbers.
        const QString text = QString("k%1 les").arg(place, 5, 10, QChar(u'0'));
        const QString group = QString("g%1").arg(place % 3);
        table.set(table.append(), "n", place - 100.0);
        table.set(row, "text", text);
        table.set(row, "g", group);
        byNumber[place] = QString("%1|%2").arg(place - 100).arg(row + 1);
        byText[place] = QString("%1|%2").arg(text).arg(row + 1);
        byGroup[place % 3] += QString("%1|%2").arg(group).arg(row + 1);
    }
    table.saveAs(folder.path("a.dbf"));

    const QString index = folder.path("a.CDX");
    EXPECT_EQ(readWith("index.pl", {index, "N", "N"}), byNumber);
    // The number is the place less 100, so key 24000 stands at place 24100, and the listing runs
    // from there to the end.
    EXPECT_EQ(readWith("index.pl", {index, "N", "N", "24000"}), byNumber.mid(24100));
    EXPECT_EQ(readWith("index.pl", {index, "TEXT", "C"}), byText);
    EXPECT_EQ(readWith("index.pl", {index, "TEXT", "C", "k13210"}), byText.mid(13210));
    EXPECT_EQ(readWith("index.pl", {index, "G", "C"}), byGroup[0] + byGroup[1] + byGroup[2]);
    expectNeighboursOfEachLevel(readFile(index), 3, count);
}

TEST_F(OutsideReaders, ReadAWorksheet)
{
    const ScratchFolder folder;
    const QString path = folder.path("les.XLS");
    saveWorksheet(sampleTable(), {1, 0}, {"cena", "nazev", "den"}, path);
    // 65,536 records and the heading exceed the 65,536 rows of an XLS sheet. The refusal must
    // leave the file saved just before, which is read next.
    EXPECT_THROW(saveWorksheet(sampleTable(), Rows(65536, 0), {"cena"}, path), FileFailure);

    EXPECT_EQ(readWith("worksheet.py", {path}),
              (QStringList{"'cena'|'nazev'|'den'", "-0.25|' Chlum'|''", "1234.5|'Žďár'|'31.12.2013'"}));
}

TEST_F(OutsideReaders, ReadAWorksheetOfATableInAnotherCodePage)
{
    const ScratchFolder folder;
    Table table({{"nazev", FieldType::Character, 20}});
    table.append();
    table.saveAs(folder.path("cizi.dbf"));
    // The header, one field entry and the end byte take 65 bytes and the deletion mark one more,
    // so the text starts at 66. Nine bytes are replaced by nine.
    saveFile(folder.path("cizi.dbf"),
             readFile(folder.path("cizi.dbf")).replace(29, 1, "\x03").replace(66, 9, "M\xFCller \x81\xA5"));
    saveFile(
        folder.path("rusky.dbf"),
        readFile(folder.path("cizi.dbf")).replace(29, 1, "\xC9").replace(66, 9, "\xCB\xE5\xF1 \x80 \x98  "));

    // What the worksheet's code page lacks becomes "?": a raw byte would keep other programs from reading it.
    for (const char* name : {"cizi", "rusky"})
        saveWorksheet(Table::read(folder.path(name + QString(".dbf"))), {0}, {"nazev"},
                      folder.path(name + QString(".XLS")));
    // Byte 0x81 has no character in Windows-1252, and ¥ is missing from Windows-1250. The
    // backslash keeps the question marks and the quote after them from forming a trigraph.
    EXPECT_EQ(readWith("worksheet.py", {folder.path("cizi.XLS")}), (QStringList{"'nazev'", "'Müller ?\?'"}));
    EXPECT_EQ(readWith("worksheet.py", {folder.path("rusky.XLS")}), (QStringList{"'nazev'", "'?\?? ? ?'"}));
}

TEST(FixedWidth, FieldsStandSideBySide)
{
    const ScratchFolder folder;
    // Numbers stand to the right with the field's decimals and an empty date takes 8 blanks, so
    // each line has 8 + 12 + 1 + 8 characters before its end.
    saveFixedWidth(sampleTable(), {1, 0}, {"cena", "nazev", "ok", "den"}, folder.path("les.txt"));
    EXPECT_EQ(decoded(readFile(folder.path("les.txt"))), "   -0.25 Chlum      F        \r\n"
                                                         " 1234.50Žďár        T20131231\r\n");
}

} // namespace
} // namespace orvela
