/*
 * Checks the report and the worksheet in which command 5.8.1 sums up a forest property, and the
 * number formatting done by pictured. The fixture writes a data set whose sums can be worked out
 * by hand, and compute starts the command on it. Expected report lines are laid out by line and
 * figures from texts at fixed columns. For the worksheet, cellsOf turns the binary records back
 * into text, and sheetRow states the rows expected.
 */
#include "datasets/enumerations/characteristics.h"
#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/tables/table.h"
#include "support/data_sets.h"
#include "support/program.h"

#include <QtEndian>

#include <map>

namespace orvela {
namespace {

using testing::ElementsAreArray;

/// A piece of an expected line: a text at its column, or right-aligned in `width` columns from there.
struct Piece {
    // Counted from 0.
    int column;
    QString text;
    // With 0 the text is placed as it stands, from its column on.
    int width = 0;
};

// An empty piece is passed over, so an absent last figure leaves no closing blanks behind.
QString line(std::initializer_list<Piece> pieces)
{
    QString text;
    for (const auto& [column, piece, width] : pieces) {
        if (piece.isEmpty())
            continue;
        // At column 12 with width 12, "1.5000" gets six blanks in front and its first digit lands
        // in column 18.
        const QString placed = width > 0 ? piece.rightJustified(width) : piece;
        // Pads the line up to the end of the piece; a line that is already longer keeps its
        // length, since leftJustified does not cut by default.
        text = text.leftJustified(column + placed.size());
        for (qsizetype i = 0; i < placed.size(); ++i) {
            // Blanks are not copied, so the padding of one piece cannot wipe out the text of
            // another that it overlaps.
            if (placed[i] != u' ')
                text[column + i] = placed[i];
        }
    }
    return text;
}

/// A line of the species or the age section, its area in `areaWidth` columns.
QString figures(const QString& label, int areaWidth, const QString& area, const QString& share,
                const QString& siteClass, const QString& stocking, const QString& stock,
                const QString& stockShare = {})
{
    return line({{1, label},
                 {12, area, areaWidth},
                 {25, share, 6},
                 {32, siteClass, 6},
                 {49, stocking, 5},
                 {60, stock, 10},
                 {72, stockShare}});
}

// An age class is printed with zeros even when no stand falls in it, unlike a species group, which
// is then left out.
QString emptyAgeClass(const QString& label)
{
    return figures(label, 11, "0.0000", "0.00", "0.00", "0.00", "0", "(  0.00)");
}

/// The cells of a worksheet, row by row, "|" between them; a number as QString::number writes it.
QStringList cellsOf(const QString& path)
{
    // The two kinds of record that carry a cell; others are stepped over by their length.
    constexpr int number = 3;
    constexpr int label = 4;
    const QByteArray bytes = readFile(path);
    std::map<std::pair<int, int>, QString> cells;
    int rows = 0;
    int columns = 0;
    // A record is a kind and a length of two bytes each, then that many bytes of data. The step is
    // therefore 4 plus the length, and the loop ends once fewer than 4 bytes are left for a
    // header.
    for (qsizetype at = 0; at + 4 <= bytes.size();
         at += 4 + qFromLittleEndian<quint16>(bytes.data() + at + 2)) {
        const int kind = qFromLittleEndian<quint16>(bytes.data() + at);
        if (kind != number && kind != label)
            continue;
        // Row and column begin the data, at offsets 4 and 6 of the record. A number has its double
        // at offset 11; a label has its length byte there and its text from 12 on.
        const int row = qFromLittleEndian<quint16>(bytes.data() + at + 4);
        const int column = qFromLittleEndian<quint16>(bytes.data() + at + 6);
        cells[{row, column}] = kind == label
                                   ? decoded(bytes.mid(at + 12, uchar(bytes[at + 11])))
                                   : QString::number(qFromLittleEndian<double>(bytes.data() + at + 11));
        rows = std::max(rows, row + 1);
        columns = std::max(columns, column + 1);
    }
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        QStringList texts;
        // operator[] adds an empty text for a cell that the file lacks, which gives each line the
        // same number of cells.
        for (int column = 0; column < columns; ++column)
            texts << cells[{row, column}];
        lines << texts.join('|');
    }
    return lines;
}

/// A row of the worksheet: its text, then the areas that are not 0 in their columns, the others 0. Texts
/// lose their closing blanks, as in every worksheet that the program writes.
QString sheetRow(const QString& text, std::map<int, QString> areas = {})
{
    QStringList cells{text.trimmed()};
    for (int column = 1; column < 15; ++column)
        cells << (areas.contains(column) ? areas[column] : "0");
    return cells.join('|');
}

// The area is in m2: 10000 appears in the report as 1.0000 ha.
Record stand(const char* species, int age, double area, int siteClass, double stocking, double stock)
{
    Record record = forestRecord();
    record.s55 = species;
    record.veku = age;
    record.p25 = area;
    record.bos = siteClass;
    record.p22 = stocking;
    record.dr_zas_cel = stock;
    return record;
}

// Takes the record by value and returns it, as valued does, so that the calls can be nested around
// stand.
Record withFelling(Record record, double thinning, double regeneration)
{
    record.dr_tv = thinning;
    record.dr_to = regeneration;
    return record;
}

// Both values are for the whole stand: the report adds them up as they are, without multiplying by
// the area.
Record valued(Record record, const char* siteType, double standValue, double landValue)
{
    record.p21_p21ch = siteType;
    record.kcs_ha = standValue;
    record.cena_p = landValue;
    return record;
}

class Characteristics : public Program {
protected:
    Characteristics()
    {
        addOwner(*workspace, {.ico = "12345678", .nazev = "Lesy Křtiny s.r.o."});
        // The meadow counts in the non-forest line alone, 3000 m2 as 0.3000 ha. If its 99999 or
        // 12345 got into the valuation, the sums would no longer match.
        Record meadow = valued(forestRecord(), "00100", 99999, 12345);
        meadow.dr_p = 7;
        meadow.p25 = 3000;
        // The forest to be counted is 10000 + 5000 + 2500 + 1500 + 1000 + 500 = 20500 m2, or
        // 2.0500 ha, the divisor of the overall means and shares.
        file = writeDataSet(
            *workspace, "#Les.dbf",
            {valued(withFelling(stand(" 1", 80, 10000, 3, 10, 4000), 120, 900), "3K", 800000, 23200),
             valued(withFelling(stand(" 1", 35, 5000, 1, 8, 1000), 50, 0), "5S", 150000, 29250),
             valued(withFelling(stand("50", 121, 2500, 5, 7, 600), 0, 300), "3K", 120000, 5800),
             // a clearing, a species that the list lacks, and a young fir of age 0
             valued(stand("96", 0, 1500, 0, 0, 0), "5S", 0, 8775),
             valued(withFelling(stand("99", 15, 1000, 2, 9, 40), 4, 0), "XZ", 30000, 2000), meadow,
             valued(stand(" 1", 50, 7777, 1, 10, 999), "3K", 1, 1),
             valued(stand("10", 0, 500, 2, 0, 0), "3K", 0, 1160)});
        // Row 6 is the stand of 7777 m2. The index follows the order above, so a record inserted
        // before it would shift the deletion to another one.
        Table::open(file->path()).setDeleted(6, true);
    }

    static void compute(const Script& afterPick)
    {
        menu("5.8.1", [&](User& user) {
            user.sees("Otevírání souboru pro výpočet charakteristik");
            user.press("Enter");
            afterPick(user);
        });
    }

    QStringList reportLines() const
    {
        const QByteArray bytes = readFile(workspace->path + "#Les.chr");
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        QStringList lines = decoded(bytes).split("\r\n");
        // Splitting after the final CR LF leaves an empty text at the end.
        lines.removeLast();
        return lines;
    }

    std::optional<DataSetFile> file;
};

TEST_F(Characteristics, ReportAndWorksheetSumTheForestBySpeciesAgeAndSiteType)
{
    compute([](User& user) {
        user.sees("Práce s tabulkami databáze");
        user.press("Enter");
    });

    const QString heads2 =
        line({{12, "       ha     proc."}, {32, "  bonita"}, {49, " zakmenění    m3 b.k.    (%)"}});
    // Means are weighted by area. For spruce the site class is (10000 * 3 + 5000 * 1) / 15000 =
    // 2.33, the stocking (10000 * 10 + 5000 * 8) / 15000 = 9.33 and the share 15000 / 20500 =
    // 73.17 %. HOL/BZL joins the clearing and species 99: its class is 1000 * 2 / 2500 = 0.80, as
    // the clearing's zero pulls the mean down.
    const QString average = "Průměr (Kč/plocha) v Kč:";
    const QString expected[] = {
        "",
        line({{25, "CHARAKTERISTIKA LESNÍHO MAJETKU"}}),
        "",
        line({{1, "Vlastník: Lesy Křtiny s.r.o."}, {40, "Soubor: #Les.chr"}}),
        "",
        " Dřevinná skladba majetku",
        line({{12, "         Zastoupení"}, {32, "  Průměrná"}, {49, " Průměrné     Por.zás."}}),
        heads2,
        "",
        figures("SMRK     :", 12, "1.5000", "73.17", "2.33", "9.33", "5 000", "( 88.65)"),
        figures("JEDLE    :", 12, "0.0500", "2.44", "2.00", "0.00", "0", "(  0.00)"),
        figures("BUK      :", 12, "0.2500", "12.20", "5.00", "7.00", "600", "( 10.64)"),
        figures("HOL/BZL  :", 12, "0.2500", "12.20", "0.80", "3.60", "40", "(  0.71)"),
        figures("CELKEM   :", 12, "2.0500", "100.00", "2.46", "8.12", "5 640"),
        line({{1, "NELESNÍ  :"}, {12, "0.3000", 12}}),
        "",
        "",
        line({{1, "Těžební etát"}, {13, "         Etát TV"}, {42, "Etát TO"}}),
        line({{1, "SMRK     :"}, {22, "170", 7}, {39, "900", 10}}),
        line({{1, "BUK      :"}, {22, "0", 7}, {39, "300", 10}}),
        line({{1, "HOL/BZL  :"}, {22, "4", 7}, {39, "0", 10}}),
        line({{1, "CELKEM   :"}, {22, "174", 7}, {39, "1 200", 10}}),
        "",
        " Věková skladba majetku (bez ohledu na dřeviny)",
        line({{12, "        Zastoupení"}, {32, "  Průměrná"}, {49, " Průměrné     Por.zás."}}),
        heads2,
        figures("HOLINA   :", 11, "0.2000", "9.76", "0.50", "0.00", "0", "(  0.00)"),
        emptyAgeClass("1 - 10   :"),
        figures("11 - 20  :", 11, "0.1000", "4.88", "2.00", "9.00", "40", "(  0.71)"),
        emptyAgeClass("21 - 30  :"),
        figures("31 - 40  :", 11, "0.5000", "24.39", "1.00", "8.00", "1 000", "( 17.73)"),
        emptyAgeClass("41 - 50  :"),
        emptyAgeClass("51 - 60  :"),
        emptyAgeClass("61 - 70  :"),
        figures("71 - 80  :", 11, "1.0000", "48.78", "3.00", "10.00", "4 000", "( 70.92)"),
        emptyAgeClass("81 - 90  :"),
        emptyAgeClass("91 - 100 :"),
        emptyAgeClass("101 - 110:"),
        emptyAgeClass("111 - 120:"),
        figures("NAD 120  :", 11, "0.2500", "12.20", "5.00", "7.00", "600", "( 10.64)"),
        figures("CELKEM   :", 11, "2.0500", "100.00", "2.46", "8.12", "5 640"),
        "",
        line({{1, "SLT"}, {10, " Cena"}, {20, "Plocha v ha"}}),
        "",
        line({{1, "3K"}, {10, "2.32", 5}, {20, "1.3000", 11}}),
        line({{1, "5S"}, {10, "5.85", 5}, {20, "0.6500", 11}}),
        line({{10, "0.00", 5}, {20, "0.1000", 11}}), // XZ is no site type
        "",
        line({{1, "Vážený aritm.průměr sazby SLT Kč/m2 :"}, {40, "3.3261", 8}}),
        "",
        line({{1, "Ocenění (Kč):"}, {15, "1 170 185", 15}, {35, average}, {61, "57.0822", 12}}),
        "",
        line({{1, "Lesní pozemek:"}, {15, "70 185", 15}, {35, average}, {61, "3.4237", 12}}),
        line({{1, "Lesní porost:"}, {15, "1 100 000", 15}, {35, average}, {58, "53.6585", 15}}),
    };
    // The mean price is (13000 * 2.32 + 6500 * 5.85) / 20500 = 3.3261: the 1000 m2 of XZ bring no
    // money but count as area. The land value of 70 185 is summed from the records instead, with
    // the 2000 of XZ included, hence its higher mean of 3.4237.
    EXPECT_THAT(reportLines(), ElementsAreArray(expected));

    // Areas in ha; the age-by-group table leaves out the fir of age 0 and what has no group.
    const QString groups[] = {"SMRK     ", "JEDLE    ", "BOROVICE ", "DOUGLASKA", "MODŘÍN   ",
                              "DUB      ", "BUK      ", "JASAN    ", "BŘÍZA    ", "AKÁT    ",
                              "OLŠE    ",  "OSIKA   ",  "TOPOL   ",  "HOL/BZL "};
    const QString ages[] = {"HOLINA   ", "1 - 10   ", "11 - 20  ", "21 - 30  ", "31 - 40  ",
                            "41 - 50  ", "51 - 60  ", "61 - 70  ", "71 - 80  ", "81 - 90  ",
                            "91 - 100 ", "101 - 110", "111 - 120", "NAD 120  "};
    // The keys carry the same padding as the names above; a differing blank would make the lookup
    // miss and expect 0.
    const std::map<QString, QString> groupAreas{
        {"SMRK     ", "1.5"}, {"JEDLE    ", "0.05"}, {"BUK      ", "0.25"}, {"HOL/BZL ", "0.25"}};
    const std::map<QString, QString> ageAreas{{"HOLINA   ", "0.2"},
                                              {"11 - 20  ", "0.1"},
                                              {"31 - 40  ", "0.5"},
                                              {"71 - 80  ", "1"},
                                              {"NAD 120  ", "0.25"}};
    // Column 0 is the label, 1 the total area and 2 to 14 the species groups, so sm is 2 and bk is
    // 8; HOL/BZL has no column.
    QStringList sheet{"text|plocha|sm|jd|bo|dg|md|db|bk|js|br|ak|ol|os|tp"};
    for (const QString& group : groups)
        sheet << sheetRow(group, {{1, groupAreas.contains(group) ? groupAreas.at(group) : "0"}});
    sheet << sheetRow("") << sheetRow("");
    for (const QString& age : ages)
        sheet << sheetRow(age, {{1, ageAreas.contains(age) ? ageAreas.at(age) : "0"}});
    sheet << sheetRow("") << sheetRow("");
    // Decade n covers the ages 10n - 9 to 10n, and 13 those over 120: age 35 falls in 4, 80 still
    // in 8 and 121 in 13.
    for (int decade = 1; decade <= 13; ++decade) {
        std::map<int, QString> areas;
        if (decade == 4)
            areas = {{2, "0.5"}};
        else if (decade == 8)
            areas = {{2, "1"}};
        else if (decade == 13)
            areas = {{8, "0.25"}};
        sheet << sheetRow(ages[decade], areas);
    }
    sheet << sheetRow("") << sheetRow("Lesy Křtiny s.r.o.") << sheetRow("#Les");
    EXPECT_THAT(cellsOf(workspace->path + "#Les_char.xls"), ElementsAreArray(sheet));

    // The delivered workbook for charts has the same shape, without a property's areas.
    QStringList shape = cellsOf(workspace->pthc + "graf.xls");
    // Asserted before rows are indexed. Row 33 is the first decade: the heading, 14 groups, 2
    // blank rows, 14 ages and 2 blank rows come before it.
    ASSERT_EQ(shape.size(), sheet.size());
    EXPECT_EQ(shape[1], sheetRow(groups[0]));
    EXPECT_EQ(shape[33], sheetRow(ages[1]));
}

// There is no area to divide by, so the means and the shares of the classes have to come out as 0;
// the total line still reads 100.00.
TEST_F(Characteristics, WithoutForestEveryShareAndMeanIsZero)
{
    Record meadow = forestRecord();
    meadow.dr_p = 7;
    writeDataSet(*workspace, "#Les.dbf", {meadow});
    compute([](User& user) {
        user.sees("Práce s tabulkami databáze");
        user.press("Enter");
    });
    const QStringList lines = reportLines();
    // Stops the test before one of the fixed indexes below could run past the end.
    ASSERT_GE(lines.size(), 42);
    // The total follows the headings directly, because species groups without area have no line.
    EXPECT_EQ(lines[9], figures("CELKEM   :", 12, "0.0000", "100.00", "0.00", "0.00", "0"));
    EXPECT_EQ(lines[10], line({{1, "NELESNÍ  :"}, {12, "1.0000", 12}}));
    EXPECT_EQ(lines[19], emptyAgeClass("HOLINA   :"));
    EXPECT_EQ(lines.filter("Vážený"),
              QStringList(line({{1, "Vážený aritm.průměr sazby SLT Kč/m2 :"}, {40, "0.0000", 8}})));
    EXPECT_EQ(
        lines.last(),
        line({{1, "Lesní porost:"}, {15, "0", 15}, {35, "Průměr (Kč/plocha) v Kč:"}, {58, "0.0000", 15}}));
}

// The data set lies in pthvd, and both results are expected there rather than in the workspace's
// own path.
TEST_F(Characteristics, AYieldDataSetIsPickedInItsFolderAndCharacterisedBesideIt)
{
    writeDataSet(*workspace, "u#Les^u_o_200_000.dbf", {forestRecord()});
    menu("5.8.1", [](User& user) {
        user.sees("Otevírání souboru pro výpočet charakteristik");
        user.press("Tab Down Down Down Down Enter");
        user.sees("Práce s tabulkami databáze");
        user.press("Enter");
    });
    EXPECT_TRUE(
        readFile(workspace->pthvd + "u#Les^u_o_200_000.chr").contains("SMRK     :       1.0000 100.00"));
    EXPECT_TRUE(fileExists(workspace->pthvd + "u#Les^u_o_200_000_char.xls"));
}

TEST_F(Characteristics, AFileThatCannotBeWrittenIsNamedAndNothingIsAnnounced)
{
    for (const QString name : {"#Les.chr", "#Les_char.xls"}) {
        SCOPED_TRACE(name.toStdString());
        makeFolder(workspace->path + name); // in the way of the file
        // The script answers a message holding the full path in native form; the dialog that
        // closes a successful run is not expected.
        compute([&](User& user) { user.answers(QDir::toNativeSeparators(workspace->path + name)); });
        // rmdir removes only an empty folder, so this also shows that nothing was put in it, and
        // it frees the name for the next round.
        ASSERT_TRUE(QDir().rmdir(workspace->path + name));
        // The worksheet would replace its old file first, so a worksheet that fails leaves the report too.
        EXPECT_FALSE(fileExists(workspace->path + "#Les.chr"));
    }
}

// The picture gives the least width: 0.5 in 999.99 is filled with blanks to six places, while
// 1234567 in 999 999 grows to 1 234 567. Thousands are parted only if the picture has a blank, so
// 123456.7 in 99.99 stays unparted. A minus takes a free place, as in -5.50, or widens the text,
// as in -25.50.
TEST(Pictures, DigitsFillTheNinesAndWidenRatherThanStar)
{
    const struct {
        double number;
        const char16_t* picture;
        const char* shown;
    } cases[] = {
        {1234.56789, u"999 999.9999", "  1 234.5679"},
        {0.5, u"999.99", "  0.50"},
        {12.345, u"(999.99)", "( 12.35)"},
        {0, u"99 999 999", "         0"},
        {-5.5, u"99.99", "-5.50"},
        {-25.5, u"99.99", "-25.50"},
        {1234567, u"999 999", "1 234 567"},
        {123456.7, u"99.99", "123456.70"},
    };
    for (const auto& [number, picture, shown] : cases)
        EXPECT_EQ(pictured(number, picture), shown) << number;
}

} // namespace
} // namespace orvela
