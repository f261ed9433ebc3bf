/*
 * Turns code list tables and saved parameter arrays into the Regulation that valuations use, and
 * yield model tables into a YieldModel. Required sources go through readRequired and
 * requiredArray, which throw rather than leave a gap, while readOptional leaves the target
 * untouched. The variables must already be loaded into the workspace when readRegulation runs,
 * because arrays and constants are taken from there and not from their files.
 */
#include "workspace/regulation_files.h"

#include "engine/site_class.h"
#include "platform/files/file_names.h"
#include "platform/tables/order.h"
#include "records/code_lists.h"
#include "workspace/workspace.h"

#include <algorithm>
#include <limits>

namespace orvela {
namespace {

std::string textOf(Row row, const QString& field)
{
    return row.text(field).toStdString();
}

int wholeNumberOf(Row row, const QString& field)
{
    // Converting a double outside the range of int is undefined, so the value is limited first.
    // The fraction is cut off: 2.9 gives 2, and 1e9 gives 1000000.
    return static_cast<int>(std::clamp(row.number(field), -1e6, 1e6));
}

/// The fields from <prefix><first> on, as "n3" to "n7".
template <std::size_t count>
std::array<double, count> numbersOf(Row row, const QString& prefix, int first)
{
    std::array<double, count> numbers;
    for (double& number : numbers)
        number = row.number(prefix + QString::number(first++));
    return numbers;
}

BySiteClass classFiguresOf(Row row)
{
    return numbersOf<siteClassCount>(row, "b", 1);
}

using RowReader = std::function<void(Row)>;

// Calls the reader once for each row in the table's order. A table without rows is a failure,
// since it would leave the regulation without values and nobody would notice.
void readRequired(const QString& path, const RowReader& read)
{
    const Table table = Table::read(path);
    const Rows rows = orderedRows(table);
    if (rows.empty())
        throw FileFailure(path, "neobsahuje žádné záznamy");
    for (const int row : rows)
        read(table[row]);
}

void readOptional(const QString& path, const RowReader& read)
{
    if (const auto table = Table::readIfPresent(path)) {
        for (const int row : orderedRows(*table))
            read((*table)[row]);
    }
}

void readLand(Regulation& regulation, const QString& folder)
{
    readRequired(folder + lists::slt_540.file,
                 [&](Row row) { regulation.slt.set(textOf(row, "kod_slt"), row.number("cena_m2")); });

    std::optional<double> kof;
    readRequired(folder + lists::dr_poz.file, [&](Row row) {
        // The first forest land row decides; later ones are ignored.
        if (!kof && row.number("dr_p") == forestLand)
            kof = row.number("kof");
    });
    if (!kof)
        throw FileFailure(folder + lists::dr_poz.file, "neobsahuje lesní pozemek (kód 10)");
    regulation.kof = *kof;
}

// Reads the groups before the species, because a species names its group by text and needs the
// number found in the first pass.
void readSpecies(Regulation& regulation, const QString& folder)
{
    std::map<std::string, int> groupNumbers;
    readRequired(folder + lists::skup_drv.file, [&](Row row) {
        const int number = wholeNumberOf(row, "c_sk");
        // The number is used as an index below, so rows outside 1 to groupCount are skipped.
        if (number < 1 || number > groupCount)
            return;
        regulation.groups[number] = {
            .skup = textOf(row, "skup"),
            .f = row.number("f"),
            .youngValues = {row.number("b"), row.number("c"), row.number("d"), row.number("e")},
            .obmyti = wholeNumberOf(row, "obmyti"),
            .o_d = wholeNumberOf(row, "o_d")};
        // If two rows share a group name, the first number is kept; if two share a number, the
        // later row replaces the group's figures.
        groupNumbers.emplace(textOf(row, "skup"), number);
    });
    readRequired(folder + lists::naz_drv.file, [&](Row row) {
        // A group name that isn't in the map yields 0, which no group has. A repeated species code
        // keeps its first row.
        const Species species{textOf(row, "s55"), textOf(row, "zkratka"), textOf(row, "nazev"),
                              groupNumbers[textOf(row, "skup")]};
        regulation.species.emplace(species.s55, species);
    });
}

/// Names the file from which the start-up should have restored a variable.
[[noreturn]] void reportMissing(const Workspace& workspace, const char* file, const QString& variable)
{
    const QString path = workspace.pthc + file;
    throw FileFailure(path,
                      fileExists(path) ? "je poškozen: chybí v něm hodnoty " + variable : "nebyl nalezen");
}

// The sizes are minimums: a larger array passes. Every row must have the columns, even those
// beyond the required number.
Matrix requiredArray(const Workspace& workspace, const char* file, const QString& name, int rows, int columns)
{
    const Matrix matrix = workspace.variables.array(name);
    const auto isShort = [&](const std::vector<double>& row) { return std::ssize(row) < columns; };
    if (std::ssize(matrix) < rows || std::ranges::any_of(matrix, isShort))
        reportMissing(workspace, file, name);
    return matrix;
}

void takeParameters(Regulation& regulation, const Workspace& workspace)
{
    regulation.th = requiredArray(workspace, valueCurvesFile, "th", group::TP * siteClassCount, 4);
    for (int number = 1; number <= groupCount; ++number) {
        // The row that siteClassRow gives for the largest possible class serves as the number of
        // rows this group's array must have.
        const int rows = siteClassRow(number, std::numeric_limits<int>::max());
        // Here group 1 is at index 0, while regulation.groups is indexed by the group number
        // itself.
        regulation.s[number - 1] =
            requiredArray(workspace, siteClassesFile, "s" + QString::number(number), rows, 16);
    }
    regulation.ksJ = requiredArray(workspace, nonForestRatesFile, "__ksJ", 12, siteClassCount);
    regulation.ksL = requiredArray(workspace, nonForestRatesFile, "__ksL", 16, siteClassCount);
    regulation.ksb = requiredArray(workspace, nonForestRatesFile, "__ksb", 1, group::TP);

    // Without its rate the age coefficient would be 1, and every young stand too dear.
    regulation.czkp = workspace.settings.czkp.value_or(-1);
    // An unset rate became -1 above, so unset and negative end alike; a rate of 0 is accepted.
    if (regulation.czkp < 0)
        reportMissing(workspace, configFile, nameOf(&Settings::czkp));
    // Anything but "A", an unset value included, gives false.
    regulation.czak = workspace.settings.czak == "A";
}

} // namespace

Regulation readRegulation(const Workspace& workspace)
{
    Regulation regulation;
    readLand(regulation, workspace.pthc);
    readSpecies(regulation, workspace.pthc);
    takeParameters(regulation, workspace);
    readRequired(workspace.pthc + lists::saz37a.file, [&](Row row) {
        // Keyed by group and class; insert keeps the first of two rows with the same key.
        regulation.saz37a.insert(
            {{wholeNumberOf(row, "skup"), wholeNumberOf(row, "vt")}, classFiguresOf(row)});
    });
    readOptional(workspace.pthsr + growthTablesFile, [&](Row row) {
        // The key is n1 and n2; the values are two runs of five, n3 to n7 and n8 to n12.
        regulation.polyrt.insert({{wholeNumberOf(row, "n1"), wholeNumberOf(row, "n2")},
                                  {numbersOf<5>(row, "n", 3), numbersOf<5>(row, "n", 8)}});
    });
    readOptional(workspace.pthc + lists::predpis.file,
                 [&](Row row) { regulation.edition = textOf(row, "vydani"); });
    return regulation;
}

YieldModel readYieldModel(const QString& path)
{
    YieldModel model;
    const auto table = Table::readIfPresent(path);
    // The loop also tests the table, so a missing file skips it and the empty model is returned.
    for (int group = 1; table && group <= groupCount; ++group) {
        for (const int row : yieldRowsOf(*table, group))
            model.insert({{group, wholeNumberOf((*table)[row], "vs")}, classFiguresOf((*table)[row])});
    }
    return model;
}

Rows yieldRowsOf(const Table& model, int group)
{
    // Without this check a lost index file would offer every group the rows of the first.
    const QString name = "S" + QString::number(group);
    const auto isNamed = [&](const Tag& tag) { return tag.name.compare(name, Qt::CaseInsensitive) == 0; };
    // The tag name is matched without regard to case, so group 3 finds "S3" or "s3". An unknown
    // tag gives no rows, and orderedRows is not asked.
    return std::ranges::any_of(model.tags(), isNamed) ? orderedRows(model, name) : Rows();
}

} // namespace orvela
