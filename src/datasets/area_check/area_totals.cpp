/*
 * Adds up the species areas of forest records by parcel or by stand group and writes a text table
 * that sets each sum against the stated area. A description of the check names the keys, the
 * stated area and the labels, so the same code serves both units. Records are sorted and grouped,
 * the groups are totalled, and only then is the output table made, because the totals decide its
 * column widths. The output borrows fields of the valuation record, so a column's name doesn't
 * tell what it holds here.
 */
#include "datasets/area_check/area_totals.h"

#include "engine/record.h"
#include "platform/files/czech.h"
#include "platform/tables/fixed_width.h"
#include "platform/tables/order.h"
#include "platform/tables/records.h"

#include <QStringList>

// The columns of the file are fields of the valuation record; those that hold its texts only lend their
// width.

namespace orvela {
namespace {

// `tag` names the order in which the records are read. It must bring records with equal `keys`
// together, as only neighbours are joined into a group.
struct Check {
    QString tag;
    QStringList keys;
    QStringList dashes; ///< one follows each of the first keys
    QString area;
    QString label;    ///< of the area
    QString sumLabel; ///< of the sum of the species areas
};

Check checkOf(AreaUnit unit)
{
    if (unit == AreaUnit::Parcel)
        return {"prt1", {"parcela", "podlomeni", "dil"}, {"x41", "x40"}, "parc_m2", "    PARC:", "POR:"};
    return {"prt2", {"x40", "x41", "y39", "x411"}, {"podlomeni", "dil"}, "p17", "    POR:", "DRV:"};
}

struct Areas {
    double stated = 0;
    double species = 0;
};

struct Group {
    Row first; ///< gives the keys and the stated area
    Areas areas;
};

// Walks through the forest records in order and opens a new group whenever a key differs from that
// of the group's first record.
std::vector<Group> groupsOf(const Table& records, const Check& check)
{
    std::vector<int> keys;
    for (const QString& key : check.keys)
        keys.push_back(records.fieldIndex(key));
    // Blanks around a key don't count in the order either.
    const auto haveSameKeys = [&](Row first, Row second) {
        return std::ranges::all_of(
            keys, [&](int key) { return first.text(key).trimmed() == second.text(key).trimmed(); });
    };
    const Filter isForest = [dr_p = records.fieldIndex("dr_p")](Row row) {
        return row.number(dr_p) == forestLand;
    };
    const int p25 = records.fieldIndex("p25");

    std::vector<Group> groups;
    for (const int index : orderedRows(records, check.tag, isForest)) {
        const Row row = records[index];
        // The stated area is taken from the first record alone, because adding it for every
        // species would count it repeatedly. A parcel of 5000 with species areas of 3000 and 2000
        // gives 5000 on both sides.
        if (groups.empty() || !haveSameKeys(groups.back().first, row))
            groups.push_back({row, {row.number(check.area)}});
        groups.back().areas.species += row.number(p25);
    }
    return groups;
}

QStringList columnsOf(const Check& check)
{
    QStringList columns{"obec"};
    // Past the last dash `mid` gives an empty list, so the remaining keys follow without one. For
    // parcels this makes parcela, x41, podlomeni, x40, dil.
    for (qsizetype key = 0; key < check.keys.size(); ++key)
        columns << check.keys[key] << check.dashes.mid(key, 1);
    return columns << "ico" << check.area << "ckat"
                   << "p25"
                   << "kcs_ha";
}

/// The totals of an estate above 10,000 ha need wider columns than the areas of a record.
Table emptyLines(const Check& check, const Areas& total)
{
    // A total of 123456789 has nine digits, so every numeric column becomes at least nine wide.
    // Widths are never reduced.
    const auto digits = czechNumber(std::max(total.stated, total.species), 0, Groups::None).size();
    const QStringList columns = columnsOf(check);
    Fields fields = fieldsOf<Record>();
    // The fields stay in the order of the record here; the order of the columns is given when the
    // file is saved.
    std::erase_if(fields, [&](const Field& field) { return !columns.contains(field.name); });
    for (Field& field : fields) {
        if (field.type == FieldType::Numeric)
            field.width = std::max(field.width, static_cast<int>(digits));
    }
    return Table(fields);
}

int appendLine(Table& lines, const Check& check, const QString& mark, const Areas& areas)
{
    // A positive difference means that the species areas fall short of the stated area: 5000
    // against 4800 gives " >  " and 200.
    const double difference = areas.stated - areas.species;
    const QString relation = difference == 0 ? " =  " : difference > 0 ? " >  " : " <  ";
    const int line = lines.append();
    lines.set(line, "obec", mark);
    lines.set(line, "ico", check.label);
    lines.set(line, check.area, areas.stated);
    lines.set(line, "ckat", relation + check.sumLabel);
    lines.set(line, "p25", areas.species);
    lines.set(line, "kcs_ha", difference);
    return line;
}

} // namespace

void ktot(const Table& records, AreaUnit unit, const QString& path)
{
    const Check check = checkOf(unit);
    const std::vector<Group> groups = groupsOf(records, check);
    Areas total;
    // The totals are needed before the first line is appended, as the table's widths are fixed
    // when it is made.
    for (const Group& group : groups) {
        total.stated += group.areas.stated;
        total.species += group.areas.species;
    }

    Table lines = emptyLines(check, total);
    for (const auto& [first, areas] : groups) {
        const int line =
            appendLine(lines, check, areas.stated == areas.species ? "" : "Chyba vým. m2", areas);
        for (const QString& key : check.keys)
            lines.set(line, key, first.value(key));
        for (const QString& dash : check.dashes)
            lines.set(line, dash, QString("-"));
    }
    // The line of totals gets no keys or dashes, and is left out when there are no groups, so that
    // the file stays empty.
    if (!groups.empty())
        appendLine(lines, check, "CELKEM VÝMĚRY", total);
    saveFixedWidth(lines, orderedRows(lines), columnsOf(check), path);
}

} // namespace orvela
