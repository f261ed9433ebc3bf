/*
 * Prints annexes of small data sets and checks them in two ways: by text read back from the
 * written files, and by arithmetic redone on the printed cells. A typical test fills and values
 * records, writes them as a data set, opens it and takes the detail lines of an annex, each a map
 * from column heading to text. Prices are then recomputed from that map, so a line has to show the
 * factors that its price depends on.
 */
#include "datasets/data_set.h"
#include "platform/files/czech.h"
#include "platform/files/safe_save.h"
#include "platform/reports/document_output.h"
#include "platform/reports/printer_output.h"
#include "platform/reports/text_output.h"
#include "printing/annexes.h"
#include "printing/printed_case.h"
#include "workspace/regulation_files.h"

#include <QPrinter>

namespace orvela {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// The cells of a printed line by the headings of their columns.
struct PrintedLine : QMap<QString, QString> {
    // A blank or absent cell counts as the given value: 0 for figures that must be there, so that
    // a product shows the gap, and 1 for factors that may be left out.
    double number(const QString& heading, double blank = 0) const
    {
        return value(heading).isEmpty() ? blank : parseNumber(value(heading)).value();
    }

    /// The factor that the percentages make, of those whose "code: percent" passes the test.
    double adjustment(const std::function<bool(const QString&)>& counts = {}) const
    {
        // The percentages are summed before they make a factor: "1: −25; 2: 10" gives 1 + (−25 +
        // 10) / 100 = 0.85, and an empty cell gives 1. The test sees each entry as printed, before
        // its typographic minus is replaced for parsing.
        double sum = 0;
        for (QString entry : value("Srážky a přirážky").split("; ", Qt::SkipEmptyParts)) {
            if (!counts || counts(entry))
                sum += parseNumber(entry.replace(u'−', '-').section(':', -1)).value();
        }
        return 1 + sum / 100;
    }
};

class Annexes : public PrintedCase {
protected:
    DataSet opened(const QString& name, const DataSetKind& kind = ownData)
    {
        return openForReading(*workspace, DataSetFile(*workspace, kind, name));
    }

    Report reportOf(const DataSet& set, Annex annex, PrintKind kind = PrintKind::ByParcel)
    {
        return annexOf(*workspace, set, annex, kind).value().report();
    }

    // Keeps only the detail lines, so that totals and headings do not count in the sizes compared
    // by the tests. A cell that spans several columns is filed under the heading of its first one,
    // and a cell the report lacks reads as blank.
    std::vector<PrintedLine> detailsOf(const DataSet& set, Annex annex, PrintKind kind = PrintKind::ByParcel)
    {
        const Report report = reportOf(set, annex, kind);
        std::vector<PrintedLine> lines;
        for (const ReportLine& line : report.lines()) {
            if (line.kind != ReportLine::Detail)
                continue;
            lines.emplace_back();
            for (const ReportCell& cell : report.cells(line))
                lines.back()[report.columns()[cell.firstColumn].heading] = cell.text;
        }
        return lines;
    }
};

TEST_F(Annexes, TextDocumentAndPdfShowTheTotalsOfTheData)
{
    const auto records = mixedRecords();
    // Record 1 is not forest land: it is expected in a total of its own, 10 098, and joins the
    // others only in the grand total, where 2 000 + 30 000 = 32 000.
    const double forestLand = records[0].cena_p + records[2].cena_p + records[3].cena_p;
    const double stands = records[0].kcs_ha + records[3].kcs_ha;
    // With zero prices the totals would match whatever had been added up.
    ASSERT_GT(forestLand, 0);
    ASSERT_GT(stands, 0);
    const auto sums = [](const QString& start, double land, double stand) {
        return QStringList{start, czechNumber(land, 2), czechNumber(stand, 2), czechNumber(land + stand, 2)}
            .join(' ');
    };

    write("#Les.dbf", records);
    const DataSet set = opened("#Les.dbf");
    const Report report = reportOf(set, Annex::Total, PrintKind::ByLandKind);
    writeText(report, dataFile("a.prn"), 60);
    writeDocument(report, dataFile("a.DOC"));
    QPrinter printer;
    printer.setOutputFileName(dataFile("a.pdf"));
    const PaintedPages pages(report);
    setUpFor(pages, printer);
    print(pages, printer);

    // All three printouts are always made; the document and the PDF are read back only where
    // readsPdfAndDocuments holds.
    QList<QStringList> printouts{linesOfTextFile(dataFile("a.prn"))};
    if (readsPdfAndDocuments)
        printouts << linesOfDocument(dataFile("a.DOC")) << linesOfPdf(dataFile("a.pdf"));
    for (const QStringList& lines : printouts) {
        EXPECT_THAT(lines, IsSupersetOf({
                               sums("Celkem za druh pozemku 2 – orná půda 2 000", 10'098, 0),
                               sums("Celkem za parcelu 101, Křtiny 20 000", records[0].cena_p * 2, stands),
                               sums("Celkem za druh pozemku 10 – lesní pozemek 30 000", forestLand, stands),
                               sums("CELKEM 32 000", forestLand + 10'098, stands),
                               QString("Počet záznamů: 4, z toho neúplných: 1 (označeny znakem „!“)."),
                           }));
        for (const char* fact : {"Obec Křtiny", "17/2013", "LHC Křtiny, Habrůvka, 2013–2022", "#Les.dbf",
                                 "vyhláška č. 3/2008 Sb.", "Strana 1 z 1", "! Křtiny 9 "})
            EXPECT_THAT(lines.join('\n').toStdString(), testing::HasSubstr(fact));
    }
}

TEST_F(Annexes, EachLayoutGetsItsRecordsInItsOrder)
{
    using enum Annex;
    using enum PrintKind;
    struct Case {
        const DataSetKind& data;
        Annex annex;
        PrintKind kind;
        const char* layout;
        const char* parcels;
    };
    // Parcels sort as numbers, 9 before 20 before 101, where text would put 101 first. By land
    // kind parcel 20 comes first, the stands of own data leave it out, and the easements keep only
    // parcel 9. The two 101s are separate records.
    const Case cases[] = {
        {ownData, Land, ByLandKind, "cpx", "20 9 101 101"},
        {ownData, Land, ByParcel, "cpy", "9 20 101 101"},
        {ownData, Land, ByStand, "clx", "20 101 101 9"},
        {ownData, Stands, ByLandKind, "pdx", "9 101 101"},
        {ownData, Stands, ByParcel, "pdy", "9 101 101"},
        {ownData, Stands, ByStand, "slx", "101 101 9"},
        {ownData, Total, ByLandKind, "xdx", "20 9 101 101"},
        {ownData, Total, ByParcel, "xdy", "9 20 101 101"},
        {ownData, Total, ByStand, "xlx", "20 101 101 9"},
        {ownData, Total, Easements, "cbx", "9"},
        {nonForestStands, Land, ByParcel, "cpp", "20"},
        {nonForestStands, Stands, ByParcel, "nlp", "20"},
        {nonForestStands, Total, Easements, "cbx", "9"},
        {simplifiedData, SimplifiedStands, ByParcel, "cpj", "9 101 101"},
        {simplifiedData, SimplifiedStands, ByStand, "cpj", "101 101 9"},
    };
    writeEveryKind();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.layout);
        const DataSet set = opened(each.data.prefix + "Les.dbf", each.data);
        EXPECT_TRUE(annexOf(*workspace, set, each.annex, each.kind)
                        .value()
                        .layout.path.contains(QString("orvela_") + each.layout));
        QStringList parcels;
        for (const PrintedLine& line : detailsOf(set, each.annex, each.kind))
            parcels << line["Parcela"];
        EXPECT_EQ(parcels.join(' '), each.parcels);

        const DataSet empty = openForReading(*workspace, write(each.data.prefix + "Nic.dbf", {}));
        writeText(reportOf(empty, each.annex, each.kind), dataFile("a.prn"), 35);
        EXPECT_THAT(linesOfTextFile(dataFile("a.prn")), Contains("Výběr neobsahuje žádné záznamy."));
    }
}

TEST_F(Annexes, EveryStandPriceFollowsFromItsLine)
{
    std::vector<Record> records;
    // Six species, eight ages and three rotations make 144 records, valued by zuvranku and zuvrank
    // in turn, so that one formula checks both.
    for (const char* species : {" 1", "20", "40", "50", "64", "96"}) {
        for (const int age : {0, 3, 5, 7, 44, 68, 95, 170}) {
            for (const int rotation : {60, 90, 130}) {
                Record record = forestRecord();
                record.s55 = species;
                record.veku = age;
                record.obm = rotation;
                record.bos = record.s55 == "20" ? 6 : 2;
                record.p22 = 8.5;
                record.kp = "1.5";
                record.psp = -25;
                record.psp2 = 10;
                (records.size() % 2 ? zuvrank : zuvranku)(record, workspace->regulation());
                records.push_back(record);
            }
        }
    }
    write("#Les.dbf", records);
    const auto lines = detailsOf(opened("#Les.dbf"), Annex::Stands);
    ASSERT_EQ(lines.size(), records.size());
    for (const PrintedLine& line : lines) {
        // A blank c counts as 0, which leaves Au × fa × fo. The percentages −25 and 10 set above
        // make a factor of 0.85. As the product is made of printed figures and not of the record's
        // own, it may differ from the price by up to 1.5.
        const double c = line.number("c");
        const double value = (line.number("Au") - c) * line.number("fa") * line.number("fo") + c;
        EXPECT_NEAR(value * line.number("Zakm.") / 10 * line.number("Kv") * line.number("Výměra") *
                        line.adjustment(),
                    line.number("Cena porostu"), 1.5)
            << line.values().join('|').toStdString();
    }

    writeEveryKind();
    for (const Annex annex : {Annex::Stands, Annex::SimplifiedStands}) {
        const PrintedLine line = detailsOf(opened("§Les.dbf", simplifiedData), annex).back();
        EXPECT_GT(line.number("Cena porostu"), 0);
        EXPECT_NEAR(line.number("Sazba") * line.number("Výměra") * line.number("Zakm.") / 10,
                    line.number("Cena porostu"), 0.005);
    }

    const PrintedLine greenery = detailsOf(opened("$Les.dbf", nonForestStands), Annex::Stands).front();
    double product = 1;
    // A blank factor reads as 0 here, so the product becomes 0 and the check after the loop fails.
    for (const char* factor : {"Výměra", "Sazba", "Ksb", "K5", "Kvp", "Ksv", "Kz", "Kp"})
        product *= greenery.number(factor);
    EXPECT_GT(product, 0);
    EXPECT_NEAR(product, greenery.number("Cena porostu"), 0.5);
}

TEST_F(Annexes, YieldAnnexesPrintTheForestWithTheModelsParameters)
{
    // Spruce of class 3 at 60: the sample model gives 133,800 Kč/ha, so 13.38 Kč/m2 x 6000 m2 x 0.9 x 0.9.
    Record spruce = forestRecord();
    spruce.parcela = "101";
    spruce.veku = 60;
    spruce.bos = 3;
    spruce.p25 = 6000;
    spruce.p22 = 9;
    spruce.psp = -10;
    zuvrankv(spruce, workspace->regulation(), readYieldModel(workspace->pthv + "u_o_200_000.dbf"));
    // 13.38 × 6000 × 0.81 is 65,026.8, rounded to 65,027; the checks of the printed lines build on
    // this figure.
    ASSERT_EQ(spruce.kcs_ha, 65'027);

    // Printed under the name of a yield data set, which is where the parameters come from.
    const DataSetFile file = write("#Les.dbf", {spruce, field()});
    // The stand was valued by the model 200_000 but is filed under 150_030, so the "1,50 / 030"
    // expected below can only come from the name of the data set.
    const QString yieldName = "u#Les^u_o_150_030.dbf";
    QFile::rename(file.path(), workspace->path + yieldName);
    // The header's path follows from the name of the data set, so the header must be renamed along
    // with the table to be found under the new name.
    QFile::rename(file.headerPath(), DataSetFile(*workspace, ownData, yieldName).headerPath());
    const DataSet set = opened(yieldName);

    // The record made by field() is left out of these annexes, so one line is printed whatever the
    // kind.
    for (const PrintKind kind : {PrintKind::ByLandKind, PrintKind::ByParcel, PrintKind::ByStand}) {
        const auto stands = detailsOf(set, Annex::YieldStands, kind);
        ASSERT_EQ(stands.size(), 1U);
        EXPECT_EQ(std::tuple(stands[0].number("Sazba ČSH"), stands[0].number("Výměra"),
                             stands[0].number("Cena porostu")),
                  std::tuple(13.38, 6000.0, 65'027.0));
        const auto total = detailsOf(set, Annex::YieldTotal, kind);
        ASSERT_EQ(total.size(), 1U) << "only the forest";
        EXPECT_EQ(total[0].number("Cena celkem"), spruce.cena_p + 65'027);
        EXPECT_EQ(detailsOf(set, Annex::YieldLand, kind).size(), 1U);

        for (const Annex annex : {Annex::YieldStands, Annex::YieldLand}) {
            writeText(reportOf(set, annex, kind), dataFile("a.prn"), 60);
            EXPECT_THAT(linesOfTextFile(dataFile("a.prn")).join('\n').toStdString(),
                        testing::HasSubstr("Parametry modelu: 1,50 / 030"));
        }
        // The valuation annex of the same land leaves the line out.
        writeText(reportOf(set, Annex::Land, kind), dataFile("a.prn"), 60);
        EXPECT_THAT(linesOfTextFile(dataFile("a.prn")).join('\n').toStdString(),
                    testing::Not(testing::HasSubstr("Parametry")));
    }
    EXPECT_EQ(annexOf(*workspace, set, Annex::YieldTotal, PrintKind::Easements)
                  ->layout.path.endsWith("orvela_cbx.layout"),
              true);
}

TEST_F(Annexes, EveryLandPriceFollowsFromItsLine)
{
    Record building = field();
    building.dr_p = 13;
    building.kcs_ha = 100;
    building.xxk = 1.5;
    building.kopr = 0.8;
    building.xx = 0.9;
    valueNonForestLand(building);
    std::vector<Record> records{field(), building};
    // Three ways of valuing with three deductions each give nine forest records, after the field
    // and the building.
    for (const auto value : {zuvrank, zuvranku, jednod}) {
        for (const int deduction : {0, 13, 90}) { // the last reaches the least price
            Record record = forestRecord();
            record.psd1 = deduction;
            record.psd2 = 4;
            value(record, workspace->regulation());
            records.push_back(record);
        }
    }
    write("#Les.dbf", records);

    const auto lines = detailsOf(opened("#Les.dbf"), Annex::Land);
    ASSERT_EQ(lines.size(), records.size());
    for (const PrintedLine& line : lines) {
        SCOPED_TRACE(line.values().join('|').toStdString());
        // Both prices per m², with the same decimals, so that "2,32" never stands beside "2,3200".
        EXPECT_EQ(line["Základní cena"].section(',', 1).size(), 4);
        EXPECT_EQ(line["Upravená cena"].section(',', 1).size(), 4);
        // On land of kind 13 the entries whose code starts with 1 make a factor of their own: −10
        // and −20 in different stages give 0.9 × 0.8 = 0.72, not 0.7. On other land no entry
        // passes, so the first factor is 1 and the second takes the whole sum.
        const auto isFirstStage = [&](const QString& entry) {
            return line["Druh poz."] == "13" && entry.startsWith('1');
        };
        const double adjusted = line.number("Základní cena") * line.number("Kn", 1) *
                                line.adjustment(isFirstStage) * line.adjustment(std::not_fn(isFirstStage));
        const double printed = line.number("Upravená cena");
        // The least price is 1: a product of, say, 0.3 may be printed as 1, and the comparison is
        // then skipped. Otherwise the two must agree to half of the fourth decimal.
        if (adjusted >= 1 || printed != 1) {
            EXPECT_NEAR(adjusted, printed, 0.00005);
        }
        // K and Ki count as 1 when blank, but a blank Kp would make the product 0. Half of the
        // second decimal is allowed as the difference.
        EXPECT_NEAR(printed * line.number("Výměra") * line.number("K", 1) * line.number("Ki", 1) *
                        line.number("Kp"),
                    line.number("Cena pozemku"), 0.005);
    }
}

TEST_F(Annexes, AWholeNumberBeyondAnyRangeKeepsItsSign)
{
    Record record = forestRecord();
    record.psp = -777;
    const QString path = write("#Les.dbf", {record}).path();
    // Four bytes replace four, so the record keeps its length. 9e9 is beyond 2,147,483,647, the
    // largest 32-bit int; it must be read as the limit 2000000000 with its plus sign and not wrap
    // round to a negative number.
    saveFile(path, readFile(path).replace("-777", " 9e9"));

    EXPECT_EQ(detailsOf(opened("#Les.dbf"), Annex::Stands).at(0)["Srážky a přirážky"], "+2000000000");
}

} // namespace
} // namespace orvela
