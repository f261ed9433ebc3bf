/*
 * Writes the sample tables of the sortimentation into `SORTIM/`, and the rate table with its
 * workbook into `CISEL/`. Shares and prices are computed from the constants and smooth curves
 * below and carry a warning in their texts; the rates come from a CSV file and the volumes from a
 * fit. The writers share nothing but the two folder paths. `polyrt.dbf` is changed in place, so it
 * must exist beforehand, like `naz_drv.dbf`, `avb_173.dbf` and `ZS_ZSort.DAT`.
 */
#include "deliver/sortimentation.h"

#include "deliver/growth_volumes.h"
#include "engine/sortiment_by_age.h"
#include "platform/files/safe_save.h"
#include "platform/tables/csv.h"
#include "platform/tables/worksheet.h"
#include "records/layouts.h"

#include <array>
#include <cmath>
#include <numeric>

namespace orvela {
namespace {

// Opens the description in each share and price row and closes each quality text, so that a reader
// of the tables meets it beside the figures.
const QString sampleWarning = "VZOROVÁ DATA: smyšlené, hladké a věrohodné hodnoty z žádného zveřejněného "
                              "zdroje. Žádné ocenění se o ně nesmí opírat; nahraďte je vlastními.\r\n";

// An index from 0 to 10 means the same assortment in sampleShares and in the price list: 2 to 7
// are the logs from III/6 to III/1, 9 is pulpwood and 10 is fuel. A change of order must be made
// in both.
constexpr int assortments = 11;

// The number of qualities must be at least 2, since the poorness divides by one less, and at most
// 8, the number of `k` fields and of quality words.
struct ShareGroup {
    const char* letters;
    int qualities;
    int thickest; ///< the largest diameter class
    bool coniferous;
};

constexpr ShareGroup shareGroups[] = {
    {"SM", 8, 58, true}, {"BO", 7, 50, true}, {"DB", 3, 70, false}, {"BK", 4, 50, false}};

// Is 1 at the centre and falls alike on both sides; one width away it is exp(-1), about 0.37.
double bell(double x, double centre, double width)
{
    return std::exp(-std::pow((x - centre) / width, 2));
}

double rise(double x, double middle, double width)
{
    // A smooth step from 0 to 1 that passes 0.5 at the middle; one width above the middle it has
    // reached about 0.73.
    return 1 / (1 + std::exp(-(x - middle) / width));
}

/// Whole per mille that add up to 1000, by the largest remainders.
std::array<int, assortments> perMille(const std::array<double, assortments>& weights)
{
    // The weights need no particular scale, but their sum must be above 0 because each is divided
    // by it.
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::array<int, assortments> shares{};
    std::array<double, assortments> remainders{};
    int given = 0;
    for (int i = 0; i < assortments; ++i) {
        const double exact = weights[i] / total * 1000;
        // The cast cuts the fraction off, so the shares never exceed 1000 together. Three equal
        // weights among zeros give 333 each, and the missing 1 goes to the first of them.
        shares[i] = static_cast<int>(exact);
        remainders[i] = exact - shares[i];
        given += shares[i];
    }
    for (; given < 1000; ++given) {
        const auto largest = std::max_element(remainders.begin(), remainders.end());
        ++shares[largest - remainders.begin()];
        *largest = -1;
    }
    return shares;
}

/// Sample shares of a diameter class: the thicker the stem, the more and the thicker logs; the poorer the
/// quality, the more pulpwood and fuel.
std::array<int, assortments> sampleShares(const ShareGroup& group, int quality, int diameter)
{
    std::array<double, assortments> weights{};
    // The diameter classes 2 and 4 go wholly to fuel, which perMille turns into a share of 1000.
    if (diameter <= 4) {
        weights[10] = 1;
        return perMille(weights);
    }
    const double d = diameter;
    // Runs from 0 for the best quality to 1 for the poorest; quality 3 of 7 gives 2/6, about 0.33.
    const double poorness = static_cast<double>(quality - 1) / (group.qualities - 1);
    // The weight of all six log classes together. The poorest quality keeps 40 % of what the best
    // has, and half of the full weight is reached at a diameter of 16.
    const double logs = (1 - 0.6 * poorness) * 800 * rise(d, 16, 3);
    const double top = 0.72 * d;                                // the mean top diameter of the logs
    constexpr double logCentres[] = {45, 34.5, 27, 22, 17, 12}; // III/6 to III/1
    double logWeights = 0;
    for (const double centre : logCentres)
        logWeights += bell(top, centre, 6);
    // Dividing by the sum of the bells makes the six weights add up to `logs`, so the top diameter
    // decides only how they are split. At a diameter of 50 the top is 36, nearest to 34.5, and
    // index 3 gets the most.
    for (int i = 0; i < 6; ++i)
        weights[2 + i] = logs * bell(top, logCentres[i], 6) / logWeights;
    // The square makes this assortment fade quickly with quality, down to 0 for the poorest. The
    // next one fades evenly, peaks at a diameter of 20 and is left out for broadleaves.
    weights[0] = std::pow(1 - poorness, 2) * (group.coniferous ? 150 : 250) * rise(d, 38, 4);
    weights[1] = group.coniferous ? 90 * (1 - poorness) * bell(d, 20, 5) : 0;
    weights[8] = 300 * bell(d, 9, 6);
    weights[9] = 250 * bell(d, 15, 10) + 80 + 150 * poorness;
    weights[10] = (group.coniferous ? 40 : 140) + 200 * poorness + 400 * bell(d, 4, 3);
    return perMille(weights);
}

QString qualityText(const ShareGroup& group, int quality)
{
    static const char* const words[] = {"výborná",     "velmi dobrá", "dobrá",  "průměrná",
                                        "podprůměrná", "slabá",       "špatná", "velmi špatná"};
    // Groups with fewer qualities are spread over the eight words by whole division, keeping the
    // first and the last: 3 qualities use the words 0, 3 and 7, and 4 qualities use 0, 2, 4 and 7.
    const int word = group.qualities == 8 ? quality - 1 : (quality - 1) * 7 / (group.qualities - 1);
    return QString("%1%2: kvalita %3 (%4). ").arg(group.letters).arg(quality).arg(quality).arg(words[word]) +
           sampleWarning;
}

// Lays out one row for each group, quality and even diameter class. The diameter is stored as text
// in `n1`, and `n13` joins group and quality, as in `SM1`.
void writeShareTable(const QString& sortim)
{
    Fields fields{{"n1", FieldType::Character, 3}};
    for (int i = 2; i <= 12; ++i)
        fields.push_back({"n" + QString::number(i), FieldType::Numeric, 4});
    fields.push_back({"n13", FieldType::Character, 3});
    for (int k = 1; k <= 8; ++k)
        fields.push_back({"k" + QString::number(k), FieldType::Memo, 10});
    fields.push_back({"txt", FieldType::Memo, 10});

    Table table(fields);
    const QString description =
        sampleWarning + "Podíly 11 sortimentů v promile podle skupiny dřevin, kvality a tloušťkového stupně.";
    for (const ShareGroup& group : shareGroups) {
        for (int quality = 1; quality <= group.qualities; ++quality) {
            for (int diameter = 2; diameter <= group.thickest; diameter += 2) {
                const int row = table.append();
                table.set(row, "n1", QString::number(diameter));
                const auto shares = sampleShares(group, quality, diameter);
                // The shares are set by field position: `n1` is at 0, so share 0 goes to `n2` and
                // share 10 to `n12`.
                for (int i = 0; i < assortments; ++i)
                    table.set(row, i + 1, static_cast<double>(shares[i]));
                table.set(row, "n13", group.letters + QString::number(quality));
                table.set(row, "txt", description);
                // Only the first row of each quality carries the quality texts, and it holds those
                // of the whole group. A group with 3 qualities leaves `k4` to `k8` unset.
                if (diameter == 2) {
                    for (int k = 1; k <= group.qualities; ++k)
                        table.set(row, "k" + QString::number(k), qualityText(group, k));
                }
            }
        }
    }
    table.saveAs(sortim + "P_ORVELA_SEBUN.dbf");
}

struct PriceGroup {
    const char* skup;
    double level; ///< against spruce
};

constexpr PriceGroup priceGroups[] = {{"SM", 1},    {"JD", 0.95}, {"BO", 0.9},  {"DG", 1},   {"MD", 1.1},
                                      {"DB", 1.5},  {"BK", 1.05}, {"JS", 1.15}, {"BR", 0.8}, {"AK", 0.9},
                                      {"OL", 0.75}, {"OS", 0.65}, {"TP", 0.6}};

// Points into the constant table, so the result stays valid and is not to be deleted. Null means a
// group without a price level, and the price list leaves its species out.
const PriceGroup* priceGroupOf(const QString& skup)
{
    for (const PriceGroup& group : priceGroups) {
        if (skup == group.skup)
            return &group;
    }
    return nullptr;
}

void writePriceList(const QString& cisel, const QString& sortim)
{
    constexpr const char* priceFields[] = {"j12",  "sl",   "j3_6", "j3_5", "j3_4", "j3_3",
                                           "j3_2", "j3_1", "tyc",  "vl",   "pal"};
    constexpr double sprucePrices[] = {3400, 2400, 2350, 2300, 2200, 2050, 1850, 1550, 1050, 800, 500};
    Fields fields{{"drevina", FieldType::Character, 2}, {"skup", FieldType::Character, 3}};
    for (const char* name : priceFields)
        fields.push_back({name, FieldType::Numeric, 7});
    fields.push_back({"txt", FieldType::Memo, 10});

    Table list(fields);
    const QString description = sampleWarning + "Ceny surového dříví v Kč/m3 b.k. podle dřevin.";
    const Table species = Table::read(cisel + "naz_drv.dbf");
    for (int each = 0; each < species.count(); ++each) {
        const QString code = species[each].text("s55").trimmed();
        const PriceGroup* group = priceGroupOf(species[each].text("skup").trimmed());
        if (!group || code.isEmpty())
            continue;
        const int row = list.append();
        // A code of one digit gets a leading zero, so 5 is stored as `05`.
        list.set(row, "drevina", code.rightJustified(2, '0'));
        list.set(row, "skup", group->skup);
        const bool coniferous = QStringList{"SM", "JD", "BO", "DG", "MD"}.contains(group->skup);
        for (int i = 0; i < assortments; ++i) {
            const bool fixedPrice = i >= 9; // pulpwood and fuel cost much the same of any species
            const double price = fixedPrice ? sprucePrices[i] : sprucePrices[i] * group->level;
            // Prices are rounded to whole tens: `j3_6` of BK is 2350 * 1.05 = 2467.5 and becomes
            // 2470. Broadleaves get 0 for `sl`, matching the zero weight that sampleShares gives
            // them there.
            list.set(row, priceFields[i], i == 1 && !coniferous ? 0 : std::round(price / 10) * 10);
        }
        list.set(row, "txt", description);
    }
    list.saveAs(sortim + "X_ORVELA_102009.dbf");
    copyFile(sortim + "X_ORVELA_102009.dbf", sortim + "cendrv.dbf");
}

void writeRates(const QString& cisel, const QString& sortim)
{
    // rateRows works on standard strings, so the cells are converted before it sees them.
    std::vector<std::vector<std::string>> lines;
    for (const QStringList& cells : readCsv(sortim + "ZS_ZSort.DAT")) {
        auto& line = lines.emplace_back();
        for (const QString& cell : cells)
            line.push_back(cell.toStdString());
    }
    Table rates({{"vek", FieldType::Numeric, 3},
                 {"prc", FieldType::Numeric, 6, 2},
                 {"sort", FieldType::Character, 10},
                 {"n1", FieldType::Numeric, 8, 2},
                 {"n2", FieldType::Numeric, 8, 2},
                 {"n3", FieldType::Numeric, 8, 2},
                 {"trz", FieldType::Numeric, 8, 2}});
    for (const SortimentRate& rate : rateRows(lines)) {
        const int row = rates.append();
        rates.set(row, "vek", rate.vek);
        rates.set(row, "prc", rate.prc);
        rates.set(row, "sort", QString::fromStdString(rate.sort));
        rates.set(row, "n1", rate.n1);
        rates.set(row, "n2", rate.n2);
        rates.set(row, "n3", rate.n3);
        rates.set(row, "trz", rate.trz);
    }
    rates.saveAs(cisel + "zsortd.dbf");
    // Lists the rows from 0 up, so the workbook keeps the order in which the rates were appended.
    Rows all(rates.count());
    std::iota(all.begin(), all.end(), 0);
    saveWorksheet(rates, all, {"vek", "prc", "sort", "n1", "n2", "n3", "trz"}, cisel + "zsortd.xls");
}

// Takes the definition from the record layout, so the output field has the type and width of the
// record's own. A name that the layout lacks gives a field with nothing but the name set.
Field recordField(const QString& name)
{
    for (const Field& field : orvela_def().fields) {
        if (field.name == name)
            return field;
    }
    return {name};
}

void writeSortimentOutput(const QString& sortim)
{
    Fields fields;
    for (const char* name : {"ico", "x40", "katastr", "x41", "y39", "p21_p21ch", "x411", "hs", "obm", "p18",
                             "p22", "s55", "p28", "bos", "zast", "veku", "p25"})
        fields.push_back(recordField(name));
    fields.push_back({"p1", FieldType::Numeric, 6, 2});
    fields.push_back({"i1", FieldType::Character, 10});
    for (const char* name : {"celk", "m1", "dr_zas_cel"})
        fields.push_back({name, FieldType::Numeric, 12, 2});
    fields.push_back({"n1", FieldType::Numeric, 14, 2});
    fields.push_back({"c1", FieldType::Numeric, 14, 2});
    // The part of the key that `porost` and `katastr` share; the second puts the field `katastr`
    // before it.
    const QString stand = "x40+x41+y39+x411";
    Table(fields, {{"porost", stand + "+s55+i1"},
                   {"s55", "s55+i1"},
                   {"sort", "i1"},
                   {"katastr", "katastr+" + stand + "+s55+i1"}})
        .saveAs(sortim + "orvela_srtz.dbf");
}

/// The volumes of the main stand of spruce, pine, oak and beech come from the published stock.
void fitVolumes(const QString& cisel, const QString& sortim)
{
    const QString path = sortim + "polyrt.dbf";
    Table polynomials = Table::read(path);
    for (const FittedVolumes& fitted : fitGrowthVolumes(Table::read(cisel + "avb_173.dbf"))) {
        for (int row = 0; row < polynomials.count(); ++row) {
            // Both group and site class must match. Rows without a fit keep their figures, and a
            // fit without a row is passed over without an error.
            if (polynomials[row].number("n1") == fitted.group &&
                polynomials[row].number("n2") == fitted.siteClass) {
                // The five fitted numbers replace the fields `n8` to `n12`.
                for (int i = 0; i < 5; ++i)
                    polynomials.set(row, "n" + QString::number(8 + i), fitted.n[i]);
            }
        }
    }
    polynomials.saveAs(path);
}

} // namespace

// The path must end in a separator, as the folder names are simply appended to it.
void deliverSortimentation(const QString& installation)
{
    const QString cisel = installation + "CISEL/";
    const QString sortim = installation + "SORTIM/";
    writeShareTable(sortim);
    writePriceList(cisel, sortim);
    writeRates(cisel, sortim);
    writeSortimentOutput(sortim);
    copyFile(cisel + "avb_173.dbf", sortim + "vysbon.dbf");
    fitVolumes(cisel, sortim);
}

} // namespace orvela
