/*
 * Adds up one data set in a single pass over its records and lays the sums out twice, as lines of
 * positioned text and as a table that becomes a worksheet. summed fills a Sums; report and
 * sheetAreas read it and change nothing. char_ hands both results to one JointSave, which is
 * prepared before it is committed. Areas stay in m² inside the sums and are divided into hectares
 * on the way out. Numbers reach the report through pictured, whose result may be wider than its
 * picture, and PositionedText moves text aside for that.
 */
#include "datasets/enumerations/characteristics.h"

#include "datasets/data_set.h"
#include "datasets/pickers.h"
#include "datasets/yield_kinds.h"
#include "engine/regulation.h"
#include "engine/storing.h"
#include "platform/basics/rounding.h"
#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/notices.h"
#include "platform/forms/system_dialogs.h"
#include "platform/tables/lookup.h"
#include "platform/tables/records.h"
#include "platform/tables/worksheet.h"
#include "records/characteristics_sheet.h"
#include "records/code_lists.h"
#include "workspace/office.h"
#include "workspace/workspace.h"

#include <map>
#include <numeric>

namespace orvela {
namespace {

// A zero whole gives 0, so that an empty group, or a data set without forest, prints zeros instead
// of dividing by zero.
double ratio(double part, double whole)
{
    return whole == 0 ? 0 : part / whole;
}

/// What a group of forest records adds up to. Areas in m².
struct Figures {
    double area = 0;
    double siteClasses = 0; ///< site class × area
    double stockings = 0;   ///< stocking × area
    double stock = 0;       ///< m3
    double thinning = 0;    ///< m3
    double regeneration = 0;

    // The age classes are added without felling, so their thinning and regeneration stay 0; the
    // report takes felling from the species groups and the total.
    void add(const Record& record, bool withFelling)
    {
        area += record.p25;
        siteClasses += record.bos * record.p25;
        stockings += record.p22 * record.p25;
        stock += record.dr_zas_cel;
        if (withFelling) {
            thinning += record.dr_tv;
            regeneration += record.dr_to;
        }
    }

    double hectares() const { return area / squareMetresPerHectare; }
    // The mean weighted by area: 1 ha of class 2 and 3 ha of class 4 give (2 × 10 000 + 4 × 30
    // 000) / 40 000 = 3.5.
    double siteClass() const { return ratio(siteClasses, area); }
    double stocking() const { return ratio(stockings, area); }
};

/// Species codes that mean no stand: the codes of bare land and a blank one.
bool isBare(const std::string& s55)
{
    // Judged by two characters, padded on the right: an empty code becomes two blanks, "0" becomes
    // "0 ", and a longer code such as "961" counts as "96".
    const QString code = QString::fromStdString(s55).left(2).leftJustified(2);
    return code == "  " || code == "96" || code == "00" || code == "0 " || code == " 0";
}

/// The tenths of the age before it, so that age 0 is a clearing and ages 1 to 10 are the first decade.
double decadesOf(const Record& record)
{
    // Age 0 gives -0.1, age 1 gives 0, age 10 gives 0.9 and age 11 gives 1.
    return (record.veku - 1) / 10.0;
}

/// The age class of the report, 1 to 14.
int fvst(const Record& record)
{
    const double k = decadesOf(record);
    // Tested before the cast below, which cuts towards zero: the -0.1 of age 0 would become 0 and
    // land in class 2.
    if (k < 0 || isBare(record.s55))
        return 1;
    // Ages 1 to 10 give class 2 and age 120 gives 11 + 2 = 13; from age 121 on it is class 14.
    return k >= 12 ? 14 : static_cast<int>(k) + 2;
}

/// The decade of the age-by-group table, 1 to 13; 0 for what counts in none.
int fvstx(const Record& record)
{
    const double k = decadesOf(record);
    if (k < 0 || isBare(record.s55))
        return 0;
    // Age 120 gives 11 + 1 = 12 and age 121 gives 13; age 131 would give 14 and is held at the
    // last decade.
    return std::min(static_cast<int>(k) + 1, decadeCount);
}

/// A site type of the forest records: its area, and its code and price in the land prices, if listed.
struct SiteType {
    double area = 0;
    QString code;
    double price = 0; ///< Kč/m2
};

// The sums of one data set. The last species group collects what belongs to no other, and byDecade
// has no column for it. Non-forest land is kept apart from total, so shares, means and values per
// area refer to forest alone.
struct Sums {
    QString owner;
    std::array<Figures, speciesGroupCount> groups;
    std::array<Figures, ageClassCount> ageClasses;
    Figures total;
    double nonForest = 0;                                                          ///< m²
    std::array<std::array<double, speciesGroupCount - 1>, decadeCount> byDecade{}; ///< m²
    std::map<QString, SiteType> siteTypes; ///< by the first two characters of the site type
    double standValue = 0;
    double landValue = 0;

    double hectares() const { return total.hectares(); }
};

Sums summed(Workspace& workspace, const DataSetFile& file)
{
    const Table table = recordsOf(file);
    const Records<Record> records(table);
    const Regulation& regulation = workspace.regulation();
    const Owners owners(workspace);

    Sums sums;
    bool ownerKnown = false;
    for (int row = 0; row < table.count(); ++row) {
        if (table[row].isDeleted())
            continue;
        const Record record = records.read(table[row]);
        // exchange returns the old flag, so the owner is looked up once, for the first record that
        // is not deleted, even if that one is not forest.
        if (!std::exchange(ownerKnown, true))
            sums.owner = QString::fromStdString(owners.of(record.ico).nazev);
        if (!record.isForest()) {
            sums.nonForest += record.p25;
            continue;
        }
        int group = regulation.groupOf(record);
        // Groups count from 1. A number outside the range, or that of the last group itself, ends
        // in the last group, which keeps the index below inside the array.
        if (group < 1 || group >= speciesGroupCount)
            group = speciesGroupCount;
        sums.groups[group - 1].add(record, true);
        sums.ageClasses[fvst(record) - 1].add(record, false);
        sums.total.add(record, true);
        // Decade 0 must be skipped, as it would index before the table, and the last group has no
        // column in it. The table can therefore add up to less than the forest area.
        if (const int decade = fvstx(record); decade > 0 && group < speciesGroupCount)
            sums.byDecade[decade - 1][group - 1] += record.p25;
        // Padded to two characters, so that blank and one-character site types get keys of the
        // same width as the others.
        sums.siteTypes[QString::fromStdString(record.p21_p21ch).left(2).leftJustified(2)].area += record.p25;
        sums.standValue += record.kcs_ha;
        sums.landValue += record.cena_p;
    }

    // Without the price list, or for a site type it lacks, the code stays empty and the price 0,
    // while the area still counts.
    if (const auto prices = Table::readIfPresent(workspace.pthc + lists::slt_540.file)) {
        const Lookup sites(*prices, "kod_slt");
        for (auto& [key, site] : sums.siteTypes) {
            if (const auto found = sites.find(key)) {
                site.code = found->text("kod_slt");
                site.price = found->number("cena_m2");
            }
        }
    }
    return sums;
}

/// Rows of text in which each piece stands at its column. A piece that would overwrite another goes after
/// it instead, so that a widened number hides nothing; its blanks overwrite nothing.
class PositionedText {
public:
    void put(int row, int column, const QString& text)
    {
        // Rows that are skipped stay empty and come out as blank lines.
        if (std::ssize(rows_) <= row)
            rows_.resize(static_cast<std::size_t>(row) + 1);
        QString& line = rows_[static_cast<std::size_t>(row)];
        // A clash needs a character that is not blank on both sides, so text may be laid over
        // blanks, and blanks over text.
        const auto overwrites = [&](qsizetype at) {
            for (qsizetype i = 0; i < text.size() && at + i < line.size(); ++i) {
                if (text[i] != u' ' && line[at + i] != u' ')
                    return true;
            }
            return false;
        };
        qsizetype at = column;
        if (overwrites(at)) {
            // Goes behind the last visible character of the whole line, not just of the piece it
            // hits, with one blank between: if the line ends at column 8, the piece starts at
            // column 10. Nothing can be overwritten there.
            qsizetype end = line.size();
            while (end > 0 && line[end - 1] == u' ')
                --end;
            at = end + 1;
        }
        if (line.size() < at + text.size())
            line = line.leftJustified(at + text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u' ')
                line[at + i] = text[i];
        }
    }

    /// Right-aligned in the picture's place; a wider number reaches further left.
    void put(int row, int column, double number, QStringView picture)
    {
        const QString text = pictured(number, picture);
        // Keeps the right edge at column + picture.size(): 123.45 in the picture "99.99" at column
        // 10 is one character too wide and starts at column 9. Column 0 is the limit on the left.
        put(row, static_cast<int>(std::max<qsizetype>(0, column + picture.size() - text.size())), text);
    }

    /// Windows-1250, each line ending in CR LF.
    QByteArray bytes() const
    {
        QString text;
        // Each line is a copy, so cutting its trailing blanks leaves rows_ as it was.
        for (QString line : rows_) {
            while (line.endsWith(u' '))
                line.chop(1);
            text += line + "\r\n";
        }
        return encoded(text);
    }

private:
    std::vector<QString> rows_;
};

QString reportLabel(const char* label)
{
    // Nine characters and a colon, the same width as the literal labels of the total and the
    // non-forest line, so the colons stand below each other. A longer label is not cut.
    return QString::fromUtf8(label).leftJustified(9) + ':';
}

const QString total = "CELKEM   :";

/// The figures of a line of the species or the age section.
void putFigures(PositionedText& text, int row, const QString& label, const Figures& figures, const Sums& sums,
                QStringView areaPicture)
{
    text.put(row, 1, label);
    text.put(row, 12, figures.hectares(), areaPicture);
    text.put(row, 25, 100 * ratio(figures.area, sums.total.area), u"999.99");
    text.put(row, 32, figures.siteClass(), u"999.99");
    // Rounded to six decimals before the picture rounds to two: a mean of 0.7249999 reaches the
    // picture as 0.725.
    text.put(row, 49, rounded(figures.stocking(), 6), u"99.99");
    text.put(row, 60, figures.stock, u"99 999 999");
    text.put(row, 72, 100 * ratio(figures.stock, sums.total.stock), u"(999.99)");
}

void putTotal(PositionedText& text, int row, const Sums& sums, QStringView areaPicture)
{
    text.put(row, 1, total);
    text.put(row, 12, sums.hectares(), areaPicture);
    // A constant, not the sum of the lines above, whose rounded shares may add up to 99.99.
    text.put(row, 25, 100, u"999.99");
    text.put(row, 32, sums.total.siteClass(), u"999.99");
    text.put(row, 49, rounded(sums.total.stocking(), 2), u"99.99");
    text.put(row, 60, sums.total.stock, u"99 999 999");
}

// Fills two rows, row and row + 1; callers must start their figures below them.
void putHeads(PositionedText& text, int row, const QString& share)
{
    text.put(row, 12, share);
    text.put(row, 32, "  Průměrná");
    text.put(row, 49, " Průměrné     Por.zás.");
    text.put(row + 1, 12, "       ha     proc.");
    text.put(row + 1, 32, "  bonita");
    text.put(row + 1, 49, " zakmenění    m3 b.k.    (%)");
}

// Builds the report from top to bottom. Rows and columns count from 0, and from the species
// section on row carries the position, because the number of lines depends on the data. Each
// section must leave row where the next one expects it.
PositionedText report(const Sums& sums, const QString& name)
{
    PositionedText text;
    text.put(1, 25, "CHARAKTERISTIKA LESNÍHO MAJETKU");
    text.put(3, 1, "Vlastník: " + sums.owner);
    text.put(3, 40, "Soubor: " + name);

    text.put(5, 1, "Dřevinná skladba majetku");
    putHeads(text, 6, "         Zastoupení");
    int row = 9;
    for (int group = 0; group < speciesGroupCount; ++group) {
        // Groups without area get no line, unlike the age classes further down, which are all
        // listed.
        if (sums.groups[group].area > 0)
            putFigures(text, row++, reportLabel(speciesGroupLabels[group]), sums.groups[group], sums,
                       u"999 999.9999");
    }
    putTotal(text, row++, sums, u"999 999.9999");
    text.put(row, 1, "NELESNÍ  :");
    text.put(row, 12, sums.nonForest / squareMetresPerHectare, u"999 999.9999");

    row += 3;
    text.put(row, 1, "Těžební etát");
    text.put(row, 13, "         Etát TV");
    text.put(row, 42, "Etát TO");
    const auto putFelling = [&](const QString& label, const Figures& figures) {
        // Moves on before writing, since row stands on the heading at first; after the last call
        // it stands on the total, from which the next section counts.
        ++row;
        text.put(row, 1, label);
        text.put(row, 22, figures.thinning, u"999 999");
        text.put(row, 39, figures.regeneration, u"99 999 999");
    };
    for (int group = 0; group < speciesGroupCount; ++group) {
        const Figures& figures = sums.groups[group];
        if (figures.thinning > 0 || figures.regeneration > 0)
            putFelling(reportLabel(speciesGroupLabels[group]), figures);
    }
    putFelling(total, sums.total);

    row += 2;
    text.put(row, 1, "Věková skladba majetku (bez ohledu na dřeviny)");
    putHeads(text, row + 1, "        Zastoupení");
    row += 3;
    for (int ageClass = 0; ageClass < ageClassCount; ++ageClass)
        putFigures(text, row++, reportLabel(ageClassLabels[ageClass]), sums.ageClasses[ageClass], sums,
                   u"99 999.9999");
    putTotal(text, row, sums, u"99 999.9999");

    row += 2;
    text.put(row, 1, "SLT");
    text.put(row, 10, " Cena");
    text.put(row, 20, "Plocha v ha");
    row += 1;
    double priced = 0; // Kč/m2 × ha
    for (const auto& [key, site] : sums.siteTypes) {
        ++row;
        text.put(row, 1, site.code);
        text.put(row, 10, site.price, u"99.99");
        text.put(row, 20, site.area / squareMetresPerHectare, u"99 999.9999");
        // A site type without a price adds 0 here but its area counts in the divisor below: 3 ha
        // at 2 Kč/m2 and 1 ha unlisted give 6 / 4 = 1.5.
        priced += site.price * site.area / squareMetresPerHectare;
    }
    row += 2;
    text.put(row, 1, "Vážený aritm.průměr sazby SLT Kč/m2 :");
    text.put(row, 40, ratio(priced, sums.hectares()), u"999.9999");

    const auto putValue = [&](const QString& label, double value, int column, QStringView picture) {
        text.put(row, 1, label);
        text.put(row, 15, value, u"999 999 999 999");
        text.put(row, 35, "Průměr (Kč/plocha) v Kč:");
        // Divided by hectares and then by the m² in one, which gives Kč per m²: 5 000 000 Kč over
        // 50 ha is 10.
        text.put(row, column, ratio(value, sums.hectares()) / squareMetresPerHectare, picture);
    };
    row += 2;
    putValue("Ocenění (Kč):", sums.standValue + sums.landValue, 61, u"999 999.9999");
    row += 2;
    putValue("Lesní pozemek:", sums.landValue, 61, u"999 999.9999");
    row += 1;
    // This picture is three characters wider than the two above, so it starts three columns
    // earlier and ends at the same edge.
    putValue("Lesní porost:", sums.standValue, 58, u"99 999 999.9999");
    return text;
}

SheetAreas sheetAreas(const Sums& sums, const DataSetFile& file)
{
    SheetAreas areas{.owner = sums.owner, .dataSet = stemOf(file.name())};
    for (int group = 0; group < speciesGroupCount; ++group)
        areas.groups[group] = sums.groups[group].hectares();
    for (int ageClass = 0; ageClass < ageClassCount; ++ageClass)
        areas.ageClasses[ageClass] = sums.ageClasses[ageClass].hectares();
    for (int decade = 0; decade < decadeCount; ++decade) {
        for (int group = 0; group < speciesGroupCount - 1; ++group)
            areas.byDecade[decade][group] = sums.byDecade[decade][group] / squareMetresPerHectare;
    }
    return areas;
}

} // namespace

std::optional<DataSetFile> filvc(const Workspace& workspace)
{
    std::vector<Picker::Option> options;
    for (const DataSetKind* kind : {&ownData, &importedData, &nonForestStands, &simplifiedData, &yieldOwn,
                                    &yieldImported, &yieldTimeWindow, &yieldTimeWindowImport})
        options.push_back({kind->caption, kind});
    // Index 2 is nonForestStands by its place in the list above; a change of that order must
    // change this index too. The kind keeps its own caption.
    options[2].caption = "Data NP ";
    return pick(workspace, {.title = "Otevírání souboru pro výpočet charakteristik",
                            .hint = "Vyberte jeden soubor v adresáři. Chcete-li soubor otevřít, zvolte OK, "
                                    "jinak Zpět.",
                            .options = options,
                            .start = &ownData,
                            .restartsWhenActive = true});
}

QString reportName(const DataSetFile& file)
{
    // Cuts three characters and keeps the dot, so the name must end in a three-letter extension;
    // worksheetName cuts the dot as well.
    return file.name().chopped(3) + "chr";
}

QString worksheetName(const DataSetFile& file)
{
    return file.name().chopped(4) + "_char.xls";
}

void char_(Workspace& workspace, const DataSetFile& file)
{
    // Summed once for both outputs, so the report and the worksheet agree.
    const Sums sums = summed(workspace, file);
    const QString sheetPath = workspace.pthc + characteristicsTable;
    const Table sheet = characteristicsSheet(Table::read(sheetPath), sheetAreas(sums, file));

    JointSave save;
    save.add(file.folder() + reportName(file)).write(report(sums, reportName(file)).bytes());
    sheet.addTo(save, sheetPath);
    // The numbers 0 to count - 1, so the worksheet takes all rows in the order of the table.
    Rows rows(static_cast<std::size_t>(sheet.count()));
    std::iota(rows.begin(), rows.end(), 0);
    addWorksheetTo(save, sheet, rows, fieldNames(sheet), file.folder() + worksheetName(file));
    save.prepare();
    save.commit();
}

void computeCharacteristics(Workspace& workspace)
{
    const auto file = filvc(workspace);
    if (!file)
        return;
    {
        // The inner block ends the notice before wt is called. If char_ throws, wt is not reached.
        const BusyNotice busy = wtx();
        char_(workspace, *file);
    }
    wt();
}

void printCharacteristics(Workspace& workspace)
{
    if (const auto file = chooseFile("Vyberte soubor pro zobrazení", workspace.path, {"CHR", "PRN", "PRS"}))
        openInOffice(workspace, "WinWord.exe", *file);
}

void showCharacteristicsChart(Workspace& workspace)
{
    openInOffice(workspace, "Excel.exe", workspace.pthc + characteristicsWorkbook);
}

// Splits the picture into the part from its first to its last 9, which takes the number, and the
// text around it, which is kept: 12.5 in "(999.99)" gives "( 12.50)".
QString pictured(double number, QStringView picture)
{
    const qsizetype first = picture.indexOf(u'9');
    if (first < 0)
        return picture.toString();
    const qsizetype last = picture.lastIndexOf(u'9');
    const QStringView digits = picture.sliced(first, last - first + 1);
    const qsizetype point = digits.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
    const QStringView whole = point < 0 ? digits : digits.first(point);

    const double value = rounded(number, decimals);
    // The sign is taken after rounding, so -0.001 with two decimals shows no minus.
    const bool negative = value < 0;
    const QString text = QString::number(std::abs(value), 'f', decimals);
    const QString integer = text.section(u'.', 0, 0);
    const QString fraction = decimals > 0 ? text.sliced(integer.size()) : QString();

    QString placed;
    qsizetype left = integer.size(); // digits still to place, from the right
    bool signPlaced = !negative;
    // Fills the whole part from the right; the minus takes the first 9 left free. In "99 999",
    // 1234 gives " 1 234" and -12 gives "   -12".
    for (qsizetype at = whole.size() - 1; at >= 0; --at) {
        if (whole[at] != u'9')
            placed.prepend(left > 0 ? whole[at] : u' ');
        else if (left > 0)
            placed.prepend(integer[--left]);
        else if (!std::exchange(signPlaced, true))
            placed.prepend(u'-');
        else
            placed.prepend(u' ');
    }
    // Also taken when the digits fit but leave no place for the minus: -12345 in "99 999" becomes
    // "-12 345".
    if (left > 0 || !signPlaced) {
        // Too wide: all the digits, grouped as the picture groups them.
        placed.clear();
        const bool groups = whole.contains(u' ');
        // Cuts groups of three from the right, with a blank between them if the picture has one:
        // 1234567 gives "1 234 567" for "99 999".
        for (qsizetype end = integer.size(); end > 0; end -= 3) {
            const qsizetype start = std::max<qsizetype>(0, end - 3);
            placed.prepend(integer.sliced(start, end - start) + (groups && !placed.isEmpty() ? " " : ""));
        }
        if (negative)
            placed.prepend(u'-');
    }
    return picture.first(first).toString() + placed + fraction + picture.sliced(last + 1).toString();
}

} // namespace orvela
