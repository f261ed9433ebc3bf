/*
 * Invents an estate of a given number of records and saves it in shuffled order. `writeEstate` has
 * a `Surveyor` add parcels until the table is long enough; each parcel becomes one record of other
 * land, or one to three stand groups with a record for each species. Every choice is drawn from
 * one generator with the default seed, so an added, dropped or moved draw changes all the records
 * after it. The counters run on through the whole estate, except for the parcel number, which
 * starts again in each cadastral area.
 */
#include "estate.h"

#include "datasets/data_set.h"
#include "engine/land.h"
#include "workspace/workspace.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace orvela {
namespace {

constexpr std::array placeBeginnings{"Dolní ", "Horní ", "Česká ", "Nová ", "Stará ", "Velká ", "Černá ", ""};
constexpr std::array places{"Lhota", "Březina", "Chlumětín", "Ves", "Řásná", "Olešná", "Žďárná", "Bystřice"};
constexpr std::array placeEndings{"", " u Brna", " nad Sázavou", " pod Řípem", " u Telče", " na Moravě"};
// Repeated entries come up more often: " 1" in 3 of 14 draws, "20" and "50" in 2 of 14 each. The
// codes are two characters wide, so a single digit has a space before it.
constexpr std::array speciesCodes{" 1", " 1", " 1", "10", "18", "20", "20",
                                  "30", "40", "50", "50", "57", "64", "80"};
constexpr std::array siteTypes{"0K", "1L", "2C", "2S", "3B", "3H", "3K", "3S", "4A",
                               "4B", "4K", "4S", "5K", "5O", "5S", "6K", "6P", "7K"};
constexpr std::array otherLandKinds{2, 5, 7, 7, 11, 13, 14};

/// Walks through cadastral areas, their parcels, and the stand groups and species on each parcel.
class Surveyor {
public:
    // Both are kept by reference and have to outlive the surveyor.
    Surveyor(const Regulation& regulation, Table& table) : regulation_(regulation), table_(table) {}

    void addParcel()
    {
        // True for parcels 0, 600, 1200 and so on, so `area_` is filled before the first parcel
        // copies it.
        if (parcels_++ % parcelsInArea == 0)
            enterCadastralArea();
        Record parcel = area_;
        parcel.lv = std::to_string(between(1, 900));
        parcel.ico = std::to_string(45'000'000 + 1237 * between(1, 200));
        // The step is at least 1, so a number never repeats within an area, and at most 12, so it
        // ends at 7,200 or below.
        parcel.parcela = std::to_string(parcelNumber_ += between(1, 12));
        parcel.podlomeni = oneIn(2) ? std::to_string(between(1, 40)) : "";
        parcel.kn = oneIn(10) ? "PK" : "KN";
        parcel.parc_m2 = between(2'000, 200'000);
        parcel.kopr = parcel.kppr = parcel.ki = parcel.xx = parcel.k34 = 1;
        if (oneIn(3))
            return addOtherLand(parcel);
        // The area is split evenly and rounded down: 100,000 in three groups gives 33,333 each,
        // and 1 is left over.
        for (int groups = between(1, 3), group = 0; group < groups; ++group)
            addStandGroup(parcel, std::floor(parcel.parc_m2 / groups));
    }

private:
    static constexpr int parcelsInArea = 600;
    static constexpr int groupsInStand = 6;
    static constexpr int standsInCompartment = 8;
    static constexpr int compartments = 999; ///< all that the field can number

    // Both ends are included, and `greatest` mustn't be below `least`. The remainder is taken from
    // the generator itself, whose sequence the C++ standard fixes, while the results of its
    // distributions may differ between libraries.
    int between(int least, int greatest) { return least + int(random_() % (greatest - least + 1)); }
    bool oneIn(int cases) { return between(1, cases) == 1; }
    auto oneOf(const auto& choices) { return choices[between(0, std::ssize(choices) - 1)]; }

    void enterCadastralArea()
    {
        // The arrays hold character pointers, which can't be added to each other, so the name
        // grows in the field.
        area_.obec = oneOf(placeBeginnings);
        area_.obec += oneOf(places);
        area_.katastr = area_.obec + oneOf(placeEndings);
        area_.ckat = std::to_string(between(600'000, 799'999));
        parcelNumber_ = 0;
    }

    void addOtherLand(Record record)
    {
        record.dr_p = oneOf(otherLandKinds);
        record.p21_p21ch = std::to_string(between(10'000, 99'999));
        record.kcs_ha = between(100, 1'700) / 100.0;
        record.p25 = record.parc_m2;
        valueNonForestLand(record);
        add(record);
    }

    // Derives the names from the running number of the group, so it is called once for a group,
    // after p18 is set. Number 50 is in stand 8: x40 is 8 / 8 + 1 = 2, x41 is "A", and with a p18
    // of 73 y39 is "8c". After 999 * 8 * 6 = 47,952 groups x40 starts again at 1, and the round
    // added to x41, as in "A1", keeps the names apart.
    void nameStandGroup(Record& record)
    {
        const int stand = groups_ / groupsInStand;
        const int round = stand / standsInCompartment / compartments;
        record.x40 = std::to_string(stand / standsInCompartment % compartments + 1);
        record.x41 = char('A' + stand % standsInCompartment) + (round > 0 ? std::to_string(round) : "");
        record.y39 = std::to_string(record.p18 / 10 + 1) + char('a' + groups_ % groupsInStand);
        record.x411 = oneIn(8) ? "2" : "1";
        ++groups_;
    }

    void addStandGroup(Record record, double area)
    {
        record.dr_p = forestLand;
        record.p17 = area;
        record.p18 = record.veku = between(1, 150);
        record.p22 = between(6, 10);
        record.obm = 10 * between(8, 14);
        record.hs = 200 + 20 * between(1, 25) + between(1, 7);
        record.p21_p21ch = oneOf(siteTypes);
        nameStandGroup(record);
        if (oneIn(5)) {
            record.kd = record.kp = "1.2";
            record.psd = between(1, 40);
            record.psp = -between(1, 30);
        }
        // The shares of a group add up to exactly 100, as the last one is cut to what is left:
        // draws of 60 and 55 give 60 and 40. Each draw is at least 10, so a group has at most ten
        // records.
        for (int left = 100; left > 0; left -= int(record.zast)) {
            record.zast = std::min(left, 5 * between(2, 20));
            record.p25 = std::floor(area * record.zast / 100);
            record.s55 = oneOf(speciesCodes);
            record.p28 = 2 * between(9, 17);
            record.dr_zas_cel = std::floor(record.p25 * record.veku / 2'500);
            add(record);
        }
    }

    // Works on a copy, so neither the zeroed p22 nor what `prep` fills in gets into the next
    // species of the group, which reuses the caller's record.
    void add(Record record)
    {
        if (oneIn(100)) // left incomplete
            record.p22 = 0;
        prep(record, regulation_, {});
        records_.append(table_, record);
    }

    const Regulation& regulation_;
    Table& table_;
    // Has to stay below `table_`, since members are initialised in the order of their declaration.
    Records<Record> records_{table_};
    std::mt19937 random_;
    Record area_;
    int parcels_ = 0;
    int parcelNumber_ = 0;
    int groups_ = 0;
};

} // namespace

// The name comes from the size alone, so a process that is given only the number finds the file
// that another one wrote.
DataSetFile estateFile(const Workspace& workspace, int records)
{
    return DataSetFile::named(workspace, ownData, QString("Estate%1").arg(records));
}

void writeEstate(Workspace& workspace, int records)
{
    Table table = emptyRecords(ownData);
    // A parcel adds up to 3 * 10 = 30 records, so the table can end up to 29 too long. The rows
    // below take only the first `records` of them.
    for (Surveyor surveyor(workspace.regulation(), table); table.count() < records;)
        surveyor.addParcel();

    Rows rows(records);
    std::iota(rows.begin(), rows.end(), 0);
    std::ranges::shuffle(rows, std::mt19937());
    saveDataSet(estateFile(workspace, records), table.copyRows(rows), {.lhc = "Velkostatek"});
}

} // namespace orvela
