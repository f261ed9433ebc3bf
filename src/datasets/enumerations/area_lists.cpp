/*
 * Lists what a valuation data set holds by management set, by site code or by cadastral area, each
 * checked against its register or price list. Every list follows the same path: the records are
 * grouped by a key, each group is looked up, and a table in memory with a mark for the missing
 * ones is shown. The records come through `recordsOf`, so the data set itself is never rewritten.
 * Only the list of management sets can write, and then to its register.
 */
#include "datasets/enumerations/area_lists.h"

#include "datasets/data_set.h"
#include "datasets/pickers.h"
#include "datasets/registers/register.h"
#include "engine/storing.h"
#include "platform/forms/notices.h"
#include "platform/forms/table_view.h"
#include "platform/tables/lookup.h"
#include "records/code_lists.h"
#include "workspace/workspace.h"

#include <map>

namespace orvela {
namespace {

/// The area in m² of each key, in the order of the keys, and of the first record of each the row.
template <class Key>
struct Groups {
    // The areas here stay in m² while the total below ends in hectares, so the lists divide each
    // group's area themselves.
    std::map<Key, std::pair<double, int>> byKey;
    double hectares = 0;
};

// Goes through the records once and skips the deleted ones. Two records of 6000 and 4000 m² with
// the same key make one group of 10000 m², and the total becomes 1 ha.
template <class Key>
Groups<Key> grouped(const Table& records, const std::function<Key(Row)>& keyOf)
{
    Groups<Key> groups;
    for (int row = 0; row < records.count(); ++row) {
        if (records[row].isDeleted())
            continue;
        const double area = records[row].number("p25");
        // An existing key is left alone, so the row stays that of the first record, and the area
        // is added to the zero or to the sum so far.
        auto [group, isNew] = groups.byKey.try_emplace(keyOf(records[row]), 0.0, row);
        group->second.first += area;
        groups.hectares += area;
    }
    // Converted once after the loop, as the sum is gathered in m².
    groups.hectares /= squareMetresPerHectare;
    return groups;
}

/// A number as a title shows it: with a decimal point, right-aligned in `width`, widened when it is wider.
QString titled(double number, int width)
{
    // 12.5 in a width of 10 becomes "12.5000" with three blanks before it.
    return QString::number(number, 'f', 4).rightJustified(width);
}

QString titleEnd(const DataSetFile& file)
{
    return " (" + file.name() + ") ";
}

Column hectares(const QString& heading)
{
    return {.field = "plocha", .heading = heading, .width = 10};
}

} // namespace

// Lists the management sets of the data with their rotations and areas, and offers to add the
// missing ones to the register. The list is both the view and the state of the transfer: the mark
// in `chyba` tells which rows are still to be added.
void vyc_hs(const Workspace& workspace, const DataSetFile& file)
{
    const Table records = recordsOf(file);
    const auto groups = grouped<double>(records, [](Row row) { return row.number("hs"); });
    const auto stored =
        Table::readIfPresent(workspace.pthc + managementSetRegister.file, managementSetRegister.tags);

    Table list({{"hs", FieldType::Numeric, 4},
                {"hs_dat", FieldType::Numeric, 4},
                {"obmyt", FieldType::Numeric, 3},
                {"plocha", FieldType::Numeric, 10, 4},
                {"chyba", FieldType::Character, 2}});
    {
        // Without a register file there is no lookup, and every set is listed as missing.
        const std::optional<Lookup> sets = stored ? std::optional(Lookup(*stored, "hs")) : std::nullopt;
        for (const auto& [hs, group] : groups.byKey) {
            const auto set = sets ? sets->find(hs) : std::nullopt;
            const int row = list.append();
            // A missing set shows 0 here, while `hs_dat` keeps the number from the data for the
            // transfer.
            list.set(row, "hs", set ? hs : 0.0);
            list.set(row, "hs_dat", hs);
            // The register's rotation wins. For a missing set it is that of the first record in
            // the group, even if later records have others.
            list.set(row, "obmyt", set ? set->number("obmyt") : records[group.second].number("obm"));
            list.set(row, "plocha", group.first / squareMetresPerHectare);
            list.set(row, "chyba", set ? " " : "* ");
        }
    }
    Cursor cursor(list);

    // The transfer: the sets that the register lacks join it, with the data's rotation, and are then found.
    // Bare and other land carry no set, 0, which no register holds.
    const auto pren_hs = [&] {
        std::vector<int> missing;
        for (int row = 0; row < list.count(); ++row) {
            // Rows already transferred have lost their mark, so pressing F5 again adds no
            // duplicates.
            if (list[row].text("chyba").startsWith('*') && list[row].number("hs_dat") != 0)
                missing.push_back(row);
        }
        // Leaves before the register is opened, so nothing is written or backed up without need.
        if (missing.empty())
            return;
        Table sets = managementSetRegister.open(workspace);
        for (const int row : missing) {
            const int added = sets.append();
            sets.set(added, "hs", list[row].number("hs_dat"));
            sets.set(added, "obmyt", list[row].number("obmyt"));
        }
        // The register is closed before the marks are cleared: if this throws, the rows stay
        // marked as missing.
        managementSetRegister.closeAndBackUp(workspace, sets);
        for (const int row : missing) {
            list.set(row, "hs", list[row].number("hs_dat"));
            list.set(row, "chyba", " ");
        }
    };
    showTableView(cursor,
                  {"Plocha: " + titled(groups.hectares, 10) + titleEnd(file) + " F5 - Přenos, ESC-Konec",
                   {{"hs", "HS"},
                    {"hs_dat", "\"HS\" v datech"},
                    {"obmyt", "Obmýtí"},
                    hectares("Plocha HS v ha"),
                    {"chyba", "Není v registu HS (*)"}},
                   workspace.brw(),
                   {{Qt::Key_F5, pren_hs}}});
}

// Lists the site codes with their price per m², area and value. A code counts as faulty both when
// the price list lacks it and when its price there is 0.
void vyc_sl(const Workspace& workspace, const DataSetFile& file)
{
    std::optional<BusyNotice> busy;
    // Held in an optional so that it can be taken down before the table view opens, not at the end
    // of the function.
    busy.emplace();
    const Table records = recordsOf(file);
    // Only the first two characters count, and shorter codes are filled up with blanks: "5"
    // becomes "5 ". This gives keys of the same width as the `kod_slt` field of the list.
    const auto groups =
        grouped<QString>(records, [](Row row) { return row.text("p21_p21ch").left(2).leftJustified(2); });
    const auto prices = Table::readIfPresent(workspace.pthc + lists::slt_540.file);

    Table list({{"kod_slt", FieldType::Character, 2},
                {"cena_m2", FieldType::Numeric, 8, 2},
                {"plocha", FieldType::Numeric, 10, 4},
                {"chyba", FieldType::Character, 1}});
    std::vector<double> values; // of each row, in full: the field of the list would round it
    {
        const std::optional<Lookup> sites = prices ? std::optional(Lookup(*prices, "kod_slt")) : std::nullopt;
        for (const auto& [code, group] : groups.byKey) {
            const auto site = sites ? sites->find(code) : std::nullopt;
            const double price = site ? site->number("cena_m2") : 0;
            const int row = list.append();
            // Blank for a code that the price list lacks; its area is still listed.
            list.set(row, "kod_slt", site ? site->text("kod_slt") : QString());
            list.set(row, "cena_m2", price);
            list.set(row, "plocha", group.first / squareMetresPerHectare);
            list.set(row, "chyba", price == 0 ? "*" : " ");
            // Price per m² times the area in m², not in hectares: 8.50 over 2000 m² gives 17000.
            // One value goes in for each appended row, which keeps the two in step.
            values.push_back(price * group.first);
        }
    }
    Cursor cursor(list);
    // Finds the value by the row's index, so the rows of the list must not be removed or reordered
    // while the view is open.
    const auto value = [&](Row row) { return values[static_cast<std::size_t>(row.index())]; };
    busy.reset();
    showTableView(cursor,
                  {.title = "Celkem plocha: " + titled(groups.hectares, 8) + titleEnd(file) + " ESC-Konec",
                   .columns = {{"kod_slt", "Název SLT"},
                               {"cena_m2", "Cena SLT v Kč/m2"},
                               hectares("Plocha SLT v ha"),
                               {.heading = "Cena za SLT", .value = value, .width = 10, .grouped = true},
                               {"chyba", "Příznak chyby (*)"}},
                   .window = workspace.brw(),
                   .status = [](Row row) {
                       return row.number("cena_m2") == 0 ? QString("Chybi cena u SLT") : QString();
                   }});
}

// Lists the cadastral areas of the data with their municipality and district. The areas in m²
// serve only the total in the title, as the list has no column for them.
void vycet_ka(const Workspace& workspace, const DataSetFile& file)
{
    std::optional<BusyNotice> busy;
    busy.emplace();
    const Table records = recordsOf(file);
    // Taken from the layout of the records, so that the names fit the list and the keys are padded
    // to the full field.
    const int width = records.fields().at(static_cast<std::size_t>(records.fieldIndex("katastr"))).width;
    const auto groups =
        grouped<QString>(records, [&](Row row) { return row.text("katastr").leftJustified(width); });
    const auto stored = Table::readIfPresent(workspace.pthc + cadastralRegister.file, cadastralRegister.tags);

    Table list({{"katastr", FieldType::Character, width},
                {"obec", FieldType::Character, 30},
                {"okres", FieldType::Character, 30},
                {"chyba", FieldType::Character, 15}});
    {
        const std::optional<Lookup> areas = stored ? std::optional(Lookup(*stored, "katastr")) : std::nullopt;
        for (const auto& [name, group] : groups.byKey) {
            const auto area = areas ? areas->find(name) : std::nullopt;
            const int row = list.append();
            // The name comes from the data, so an area that the register lacks can still be
            // recognised.
            list.set(row, "katastr", name);
            list.set(row, "obec", area ? area->text("obec") : QString());
            list.set(row, "okres", area ? area->text("okres") : QString());
            // The message is exactly 15 characters long, the width of the field; a longer one
            // needs a wider field.
            list.set(row, "chyba", area ? QString(15, ' ') : QString("Neni v registru"));
        }
    }
    Cursor cursor(list);
    // Taken down here so that it doesn't stay up while the user looks at the list.
    busy.reset();
    showTableView(cursor, {"Celkem plocha: " + titled(groups.hectares, 8) + titleEnd(file) + " ESC-Konec",
                           {{"katastr", "Katastrální území"}, {"obec"}, {"okres"}, {"chyba"}},
                           workspace.brw()});
}

// Runs any of the lists above on a file that the user picks; without a pick nothing happens.
void showAreaList(const Workspace& workspace, void (*list)(const Workspace&, const DataSetFile&))
{
    if (const auto file = fil(workspace))
        list(workspace, *file);
}

} // namespace orvela
