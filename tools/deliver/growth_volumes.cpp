/*
 * Turns a printed table of timber stock into polynomials of the age, at most one for a species
 * group and relative site class. fitGrowthVolumes reads the rows, has relativeClass place each
 * one, and pools the rows of different absolute indices that meet in one class. For each pool with
 * enough ages, fit solves the least squares and grows judges the curve, from degree 4 down to 2
 * until one passes. The points are laid out in steps of five years, while grows takes its steps
 * from growthTableStep, so the two scales have to agree.
 */
#include "deliver/growth_volumes.h"

#include "engine/growth_tables.h"
#include "platform/tables/table.h"

#include <QStringList>

#include <cmath>
#include <map>
#include <optional>

namespace orvela {
namespace {

// The stock of the main stand, m3 over bark a hectare, by species, absolute site index and age, as the Czech
// growth tables of 1996 (Černý, Pařez and Malík) print it; the last column marks the two values that stand
// out of sequence, probably misprints of the copy, which the fit leaves out.
constexpr const char* publishedStock = R"(
SM,36,20,178,0
SM,36,30,323,0
SM,36,40,454,0
SM,36,50,568,0
SM,36,60,665,0
SM,36,70,756,0
SM,36,80,826,0
SM,36,90,890,0
SM,36,100,944,0
SM,36,110,986,0
SM,36,120,1026,0
SM,34,20,150,0
SM,34,30,288,0
SM,34,40,411,0
SM,34,50,521,0
SM,34,60,613,0
SM,34,70,697,0
SM,34,80,762,0
SM,34,90,821,0
SM,34,100,869,0
SM,34,110,906,0
SM,34,120,937,0
SM,32,20,120,0
SM,32,30,248,0
SM,32,40,369,0
SM,32,50,475,0
SM,32,60,562,0
SM,32,70,639,0
SM,32,80,698,0
SM,32,90,753,0
SM,32,100,794,0
SM,32,110,828,0
SM,32,120,856,0
SM,30,20,91,0
SM,30,30,207,0
SM,30,40,326,0
SM,30,50,426,0
SM,30,60,513,0
SM,30,70,583,0
SM,30,80,640,0
SM,30,90,686,0
SM,30,100,722,0
SM,30,110,750,0
SM,30,120,774,0
SM,28,20,65,0
SM,28,30,169,0
SM,28,40,281,0
SM,28,50,380,0
SM,28,60,464,0
SM,28,70,526,0
SM,28,80,580,0
SM,28,90,623,0
SM,28,100,655,0
SM,28,110,680,0
SM,28,120,698,0
SM,26,20,49,0
SM,26,30,134,0
SM,26,40,238,0
SM,26,50,334,0
SM,26,60,412,0
SM,26,70,476,0
SM,26,80,523,0
SM,26,90,560,0
SM,26,100,590,0
SM,26,110,610,0
SM,26,120,625,0
SM,24,30,106,0
SM,24,40,197,0
SM,24,50,289,0
SM,24,60,364,0
SM,24,70,423,0
SM,24,80,468,0
SM,24,90,502,0
SM,24,100,527,0
SM,24,110,543,0
SM,24,120,557,0
SM,22,30,84,0
SM,22,40,163,0
SM,22,50,246,0
SM,22,60,318,0
SM,22,70,373,0
SM,22,80,415,0
SM,22,90,445,0
SM,22,100,464,0
SM,22,110,479,0
SM,22,120,489,0
SM,20,30,68,0
SM,20,40,133,0
SM,20,50,207,0
SM,20,60,276,0
SM,20,70,326,0
SM,20,80,362,0
SM,20,90,388,0
SM,20,100,405,0
SM,20,110,417,0
SM,20,120,423,0
SM,18,30,53,0
SM,18,40,109,0
SM,18,50,173,0
SM,18,60,234,0
SM,18,70,279,0
SM,18,80,312,0
SM,18,90,331,0
SM,18,100,347,0
SM,18,110,354,0
SM,18,120,359,0
SM,16,40,86,0
SM,16,50,143,0
SM,16,60,195,0
SM,16,70,234,0
SM,16,80,262,0
SM,16,90,278,0
SM,16,100,289,0
SM,16,110,294,0
SM,16,120,299,0
BO,32,10,81,0
BO,32,20,194,0
BO,32,30,300,0
BO,32,40,391,0
BO,32,50,464,0
BO,32,60,522,0
BO,32,70,565,0
BO,32,80,603,0
BO,32,90,629,0
BO,32,100,650,0
BO,32,110,665,0
BO,32,120,680,0
BO,30,10,67,0
BO,30,20,170,0
BO,30,30,269,0
BO,30,40,352,0
BO,30,50,421,0
BO,30,60,478,0
BO,30,70,522,0
BO,30,80,554,0
BO,30,90,582,0
BO,30,100,599,0
BO,30,110,615,0
BO,30,120,628,0
BO,28,20,145,0
BO,28,30,237,0
BO,28,40,315,0
BO,28,50,382,0
BO,28,60,433,0
BO,28,70,476,0
BO,28,80,506,0
BO,28,90,530,0
BO,28,100,548,0
BO,28,110,562,0
BO,28,120,572,0
BO,26,20,120,0
BO,26,30,203,0
BO,26,40,279,0
BO,26,50,341,0
BO,26,60,391,0
BO,26,70,429,0
BO,26,80,458,0
BO,26,90,482,0
BO,26,100,498,0
BO,26,110,511,0
BO,26,120,520,0
BO,24,20,95,0
BO,24,30,173,0
BO,24,40,242,0
BO,24,50,303,0
BO,24,60,348,0
BO,24,70,385,0
BO,24,80,411,0
BO,24,90,432,0
BO,24,100,449,0
BO,24,110,458,0
BO,24,120,465,0
BO,22,20,74,0
BO,22,30,142,0
BO,22,40,208,0
BO,22,50,264,0
BO,22,60,309,0
BO,22,70,342,0
BO,22,80,368,0
BO,22,90,385,0
BO,22,100,399,0
BO,22,110,410,0
BO,22,120,415,0
BO,20,30,114,0
BO,20,40,177,0
BO,20,50,229,0
BO,20,60,270,0
BO,20,70,301,0
BO,20,80,325,0
BO,20,90,340,0
BO,20,100,251,1
BO,20,110,359,0
BO,20,120,364,0
BO,18,30,90,0
BO,18,40,148,0
BO,18,50,196,0
BO,18,60,235,0
BO,18,70,263,0
BO,18,80,282,0
BO,18,90,297,0
BO,18,100,306,0
BO,18,110,313,0
BO,18,120,315,0
BO,16,30,70,0
BO,16,40,120,0
BO,16,50,167,0
BO,16,60,200,0
BO,16,70,226,0
BO,16,80,243,0
BO,16,90,255,0
BO,16,100,261,0
BO,16,110,265,0
BO,16,120,268,0
BO,14,40,98,0
BO,14,50,138,0
BO,14,60,169,0
BO,14,70,190,0
BO,14,80,204,0
BO,14,90,213,0
BO,14,100,219,0
BO,14,110,222,0
BO,14,120,224,0
BO,12,40,77,0
BO,12,50,114,0
BO,12,60,140,0
BO,12,70,157,0
BO,12,80,168,0
BO,12,90,174,0
BO,12,100,178,0
BO,12,110,180,0
BO,12,120,181,0
BK,36,20,191,0
BK,36,30,270,0
BK,36,40,346,0
BK,36,50,426,0
BK,36,60,503,0
BK,36,70,582,0
BK,36,80,653,0
BK,36,90,725,0
BK,36,100,787,0
BK,36,110,842,0
BK,36,120,891,0
BK,34,20,176,0
BK,34,30,253,0
BK,34,40,323,0
BK,34,50,396,0
BK,34,60,464,0
BK,34,70,535,0
BK,34,80,601,0
BK,34,90,661,0
BK,34,100,715,0
BK,34,110,762,0
BK,34,120,802,0
BK,32,20,157,0
BK,32,30,229,0
BK,32,40,298,0
BK,32,50,362,0
BK,32,60,429,0
BK,32,70,489,0
BK,32,80,547,0
BK,32,90,600,0
BK,32,100,645,0
BK,32,110,686,0
BK,32,120,721,0
BK,30,20,134,0
BK,30,30,207,0
BK,30,40,271,0
BK,30,50,332,0
BK,30,60,392,0
BK,30,70,447,0
BK,30,80,498,0
BK,30,90,542,0
BK,30,100,585,0
BK,30,110,619,0
BK,30,120,649,0
BK,28,30,180,0
BK,28,40,244,0
BK,28,50,302,0
BK,28,60,356,0
BK,28,70,408,0
BK,28,80,452,0
BK,28,90,493,0
BK,28,100,529,0
BK,28,110,555,0
BK,28,120,581,0
BK,26,30,153,0
BK,26,40,215,0
BK,26,50,272,0
BK,26,60,323,0
BK,26,70,371,0
BK,26,80,412,0
BK,26,90,447,0
BK,26,100,476,0
BK,26,110,500,0
BK,26,120,521,0
BK,24,30,127,0
BK,24,40,189,0
BK,24,50,244,0
BK,24,60,294,0
BK,24,70,338,0
BK,24,80,374,0
BK,24,90,405,0
BK,24,100,431,0
BK,24,110,449,0
BK,24,120,463,0
BK,22,40,163,0
BK,22,50,219,0
BK,22,60,267,0
BK,22,70,307,0
BK,22,80,342,0
BK,22,90,367,0
BK,22,100,386,0
BK,22,110,401,0
BK,22,120,413,0
BK,20,40,141,0
BK,20,50,197,0
BK,20,60,243,0
BK,20,70,282,0
BK,20,80,309,0
BK,20,90,332,0
BK,20,100,346,0
BK,20,110,357,0
BK,20,120,364,0
BK,18,40,121,0
BK,18,50,177,0
BK,18,60,223,0
BK,18,70,256,0
BK,18,80,280,0
BK,18,90,298,0
BK,18,100,307,0
BK,18,110,315,0
BK,18,120,320,0
BK,16,40,102,0
BK,16,50,156,0
BK,16,60,202,0
BK,16,70,232,0
BK,16,80,251,0
BK,16,90,263,0
BK,16,100,270,0
BK,16,110,276,0
BK,16,120,278,0
DB,32,20,146,0
DB,32,30,234,0
DB,32,40,323,0
DB,32,50,403,0
DB,32,60,475,0
DB,32,70,536,0
DB,32,80,589,0
DB,32,90,633,0
DB,32,100,673,0
DB,32,110,704,0
DB,32,120,734,0
DB,30,20,131,0
DB,30,30,208,0
DB,30,40,288,0
DB,30,50,362,0
DB,30,60,427,0
DB,30,70,285,1
DB,30,80,534,0
DB,30,90,573,0
DB,30,100,607,0
DB,30,110,638,0
DB,30,120,663,0
DB,28,20,116,0
DB,28,30,182,0
DB,28,40,255,0
DB,28,50,324,0
DB,28,60,384,0
DB,28,70,436,0
DB,28,80,480,0
DB,28,90,518,0
DB,28,100,546,0
DB,28,110,573,0
DB,28,120,596,0
DB,26,20,102,0
DB,26,30,157,0
DB,26,40,223,0
DB,26,50,286,0
DB,26,60,340,0
DB,26,70,387,0
DB,26,80,425,0
DB,26,90,460,0
DB,26,100,487,0
DB,26,110,510,0
DB,26,120,530,0
DB,24,30,136,0
DB,24,40,192,0
DB,24,50,248,0
DB,24,60,299,0
DB,24,70,343,0
DB,24,80,378,0
DB,24,90,405,0
DB,24,100,430,0
DB,24,110,449,0
DB,24,120,467,0
DB,22,30,116,0
DB,22,40,165,0
DB,22,50,216,0
DB,22,60,262,0
DB,22,70,301,0
DB,22,80,331,0
DB,22,90,358,0
DB,22,100,377,0
DB,22,110,395,0
DB,22,120,408,0
DB,20,30,100,0
DB,20,40,142,0
DB,20,50,186,0
DB,20,60,228,0
DB,20,70,263,0
DB,20,80,289,0
DB,20,90,312,0
DB,20,100,329,0
DB,20,110,341,0
DB,20,120,353,0
DB,18,30,88,0
DB,18,40,122,0
DB,18,50,162,0
DB,18,60,198,0
DB,18,70,229,0
DB,18,80,252,0
DB,18,90,268,0
DB,18,100,283,0
DB,18,110,291,0
DB,18,120,299,0
DB,16,40,106,0
DB,16,50,140,0
DB,16,60,172,0
DB,16,70,199,0
DB,16,80,218,0
DB,16,90,230,0
DB,16,100,241,0
DB,16,110,247,0
DB,16,120,253,0
DB,14,40,91,0
DB,14,50,121,0
DB,14,60,149,0
DB,14,70,170,0
DB,14,80,185,0
DB,14,90,196,0
DB,14,100,203,0
DB,14,110,208,0
DB,14,120,212,0
DB,12,40,81,0
DB,12,50,104,0
DB,12,60,127,0
DB,12,70,144,0
DB,12,80,156,0
DB,12,90,163,0
DB,12,100,168,0
DB,12,110,171,0
DB,12,120,173,0)";

// Ties the species mark, which is used both in the stock rows and in the skup column of the
// conversion, to the group number that the growth tables go by.
struct StockSpecies {
    const char* skup;
    int group;
};

// The order here does not reach the result, which comes out sorted by group and then by class.
constexpr StockSpecies fittedSpecies[] = {{"SM", 1}, {"BO", 3}, {"DB", 6}, {"BK", 7}};

struct Point {
    double iv;
    double stock;
};

/// The relative site class of the conversion for an absolute site index at an age; 0 where it has none.
int relativeClass(const Table& conversion, const QString& skup, int avb, int age)
{
    // Each absolute index has a column of its own, so an index of 34 is looked up in v34.
    const QString column = "v" + QString::number(avb);
    // An index that the conversion does not know ends like an age outside its bands: 0 comes back,
    // and the caller passes over the row.
    if (!conversion.findField(column))
        return 0;
    for (int row = 0; row < conversion.count(); ++row) {
        const Row band = conversion[row];
        // Both ends of an age band belong to it, and the first band that fits decides. The text is
        // trimmed because padding around the species mark would defeat the comparison.
        if (band.text("skup").trimmed() == skup && band.number("vek_od") <= age &&
            age <= band.number("vek_do"))
            return static_cast<int>(band.number(column));
    }
    return 0;
}

/// The polynomial of least squares of a degree up to 4, coefficients from the power 0 up; none when the
/// points don't fix it.
std::optional<std::array<double, 5>> fit(const std::vector<Point>& points, int degree)
{
    constexpr double scale = 10; // keeps the normal equations well conditioned
    const int size = degree + 1;
    // The normal equations with their right side in one array, large enough for degree 4: five
    // rows and six columns. A lower degree uses the upper left part, with the right side in column
    // size, so for degree 2 that is column 3. It has to start from zeros because the points are
    // summed into it.
    std::array<std::array<double, 6>, 5> system{};
    for (const Point& point : points) {
        // At the age of 120 the step is 21, whose eighth power, about 3.8e10, would enter the sums
        // for degree 4. Scaled to 2.1 it adds about 378, which stays comparable with the other
        // entries.
        const double x = point.iv / scale;
        std::array<double, 5> powers{1, x, x * x, x * x * x, x * x * x * x};
        // Entry i, j gathers the sum of x to the power i + j, and the last column the sum of x to
        // the power i times the stock. Solving this system gives the coefficients with the least
        // squared error.
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j)
                system[i][j] += powers[i] * powers[j];
            system[i][size] += powers[i] * point.stock;
        }
    }
    // Gauss-Jordan elimination: each column is cleared above and below its pivot, so the system
    // ends up diagonal and needs no back substitution. The largest remaining entry becomes the
    // pivot, which keeps rounding errors from growing.
    for (int column = 0; column < size; ++column) {
        int pivot = column;
        for (int row = column + 1; row < size; ++row) {
            if (std::abs(system[row][column]) > std::abs(system[pivot][column]))
                pivot = row;
        }
        // A pivot this close to zero means that the points do not determine the polynomial. Four
        // different ages, for instance, cannot fix the five coefficients of degree 4. Stopping
        // here also avoids a division by almost zero below.
        if (std::abs(system[pivot][column]) < 1e-9)
            return std::nullopt;
        std::swap(system[column], system[pivot]);
        for (int row = 0; row < size; ++row) {
            if (row == column)
                continue;
            const double factor = system[row][column] / system[column][column];
            // Entries of the pivot row left of this column are already zero, so the subtraction
            // can begin here; it must run up to and including size to carry the right side along.
            for (int k = column; k <= size; ++k)
                system[row][k] -= factor * system[column][k];
        }
    }
    // Coefficients above the chosen degree stay 0, so a caller can evaluate five of them whatever
    // the degree. Dividing by the power of the scale turns a polynomial in x back into one in the
    // unscaled step: the quadratic coefficient, for example, is divided by 100.
    std::array<double, 5> coefficients{};
    for (int i = 0; i < size; ++i)
        coefficients[i] = system[i][size] / system[i][i] / std::pow(scale, i);
    return coefficients;
}

/// Whether the volume grows with the age over the printed ages, from 20 on, where the tables begin, and
/// holds up past them as far as the program reads the tables.
bool grows(const std::array<double, 5>& n, int group)
{
    constexpr int lastPrinted = 120;
    // Evaluates the curve through the same functions as the growth tables, so it is judged by the
    // volumes that those would give.
    const auto volume = [&](int age) { return growthPolynomial(n, growthTableStep(group, age)); };
    // Compares neighbours five years apart, the last pair being 115 and 120. Equal volumes pass,
    // but a fall or a volume that is not positive rejects the curve.
    for (int age = 20; age < lastPrinted; age += 5) {
        if (volume(age) <= 0 || volume(age + 5) < volume(age))
            return false;
    }
    // Beyond the printed ages nothing holds the polynomial, and it may bend down steeply. A loss
    // of up to 5 % against the age of 120 is accepted: a curve with 700 m3 there may sink to 665
    // at any later age up to 250.
    for (int age = lastPrinted; age <= 250; age += 5) {
        if (volume(age) < 0.95 * volume(lastPrinted))
            return false;
    }
    return true;
}

} // namespace

std::vector<FittedVolumes> fitGrowthVolumes(const Table& conversion)
{
    constexpr std::size_t leastAges = 9; // fewer leave the ends of the curve to guesswork
    std::map<std::pair<int, int>, std::vector<Point>> points; // by group and relative class
    std::map<std::pair<int, int>, std::vector<int>> ages;
    // Trimming removes the line break that the raw string opens with. Without it the first line
    // would be empty, and cells[4] would reach past the end of its list.
    for (const QString& line : QString(publishedStock).trimmed().split('\n')) {
        const QStringList cells = line.split(',');
        // A marked row is dropped before anything is counted, so it adds neither a point nor an
        // age to its class.
        if (cells[4] == "1")
            continue;
        for (const StockSpecies& species : fittedSpecies) {
            if (cells[0] != species.skup)
                continue;
            const int age = cells[2].toInt();
            // The age takes part in the choice of the class, so the rows of one absolute index may
            // be spread over several relative classes, and a class may see just a part of the
            // ages.
            const int siteClass = relativeClass(conversion, species.skup, cells[1].toInt(), age);
            if (siteClass == 0)
                continue;
            // The age becomes a step of five years: 20 gives 20 / 5 - 3 = 1 and 120 gives 21. The
            // pine rows for the age of 10 give -1.
            points[{species.group, siteClass}].push_back({age / 5.0 - 3, cells[3].toDouble()});
            // Different ages are counted, not points: two absolute indices that meet in one class
            // at the age of 60 add two points but a single age, and so say no more about the ends
            // of the curve.
            auto& seen = ages[{species.group, siteClass}];
            if (std::find(seen.begin(), seen.end(), age) == seen.end())
                seen.push_back(age);
        }
    }
    std::vector<FittedVolumes> fitted;
    for (const auto& [key, classPoints] : points) {
        if (ages[key].size() < leastAges)
            continue;
        // The highest degree that passes is taken, as it can follow the points most closely. When
        // degree 4 has no solution or its curve falls, degree 3 and then 2 are tried; a class for
        // which none passes gets no entry in the result.
        for (int degree = 4; degree >= 2; --degree) {
            const auto n = fit(classPoints, degree);
            if (n && grows(*n, key.first)) {
                fitted.push_back({key.first, key.second, *n});
                break;
            }
        }
    }
    return fitted;
}

} // namespace orvela
