/*
 * Imports stands from XML and FST files into blocks through the program's own menus and compares
 * the blocks' records with records worked out by hand. The fixture first writes small tables of
 * shares, prices and names, on which the expected volumes and proceeds rest. A test then prepares
 * a source file or an existing block, lets a script work the dialogs, and reads the block back
 * from disk. Scripts are put together from newBlock or existingBlock, which choose the target, and
 * takeStands, which chooses the source and has to follow them.
 */
#include "datasets/data_set.h"
#include "engine/block_record.h"
#include "imports.h"

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

} // namespace

/// The fields that a record holds, by name.
void PrintTo(const BlockRecord& record, std::ostream* out)
{
    // A field without a member holds std::monostate, which can't be applied to a record, so that
    // case has to be excluded at compile time. Members that still have their default value are
    // left out, which keeps the message of a failed comparison short.
    for (const RecordField<BlockRecord>& field : BlockRecord::fields()) {
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                    if (record.*member != decltype(record.*member){})
                        *out << field.name << '=' << record.*member << ' ';
                }
            },
            field.member);
    }
}

namespace {

// The order has to be that of assortmentNames, because sortimented pairs the two by index. The
// fixture also writes the names to sortim.dbf in this order, one in each row.
const std::array<std::string, assortmentCount> assortmentNamesTyped{
    "Kmen", "Sloup", "K6", "K5", "K4", "K3", "K2", "K1", "Vláknina", "Tyč", "Palivo"};

/// Stands into blocks, with tables small enough to work by hand: spruce of quality 3 and 24 cm goes 60 % to
/// the first assortment at 1,000 Kč/m3 and 40 % to fuel at 200 Kč/m3; beech of quality 2 and 30 cm 25 % at
/// 2,000 Kč/m3 and 75 % at 300 Kč/m3.
class BlockImports : public Imports {
protected:
    BlockImports()
    {
        Fields shareFields{{"n1", FieldType::Character, 3}};
        for (int n = 2; n <= 12; ++n)
            shareFields.push_back({QString("n%1").arg(n), FieldType::Numeric, 4});
        shareFields.push_back({"n13", FieldType::Character, 3});
        Table shares(shareFields);
        // Shares are in thousandths: 600 in n2 is the 60 % of the first assortment, and 1000 - 600
        // = 400 in n12 is the 40 % of fuel. The row is known by group with quality in n13, such as
        // "SM3", and by diameter in n1.
        for (const auto& [model, diameter, first] : {std::tuple("SM3", "24", 600.0), {"BK2", "30", 250.0}}) {
            const int row = shares.append();
            shares.set(row, "n13", QString(model));
            shares.set(row, "n1", QString(diameter));
            shares.set(row, "n2", first);
            shares.set(row, "n12", 1000 - first);
        }
        shares.saveAs(workspace->pthsr + workspace->filpod);

        Fields priceFields{{"skup", FieldType::Character, 2}, {"drevina", FieldType::Character, 2}};
        for (const char* price :
             {"j12", "sl", "j3_6", "j3_5", "j3_4", "j3_3", "j3_2", "j3_1", "tyc", "vl", "pal"})
            priceFields.push_back({price, FieldType::Numeric, 8, 2});
        Table prices(priceFields);
        // Prices depend on the group and the species but not on quality, so spruce keeps its
        // prices even at a quality for which there is no row of shares.
        for (const auto& [group, species, first, fuel] :
             {std::tuple("SM", "01", 1000.0, 200.0), {"BK", "50", 2000.0, 300.0}}) {
            const int row = prices.append();
            prices.set(row, "skup", QString(group));
            prices.set(row, "drevina", QString(species));
            prices.set(row, "j12", first);
            prices.set(row, "pal", fuel);
        }
        prices.saveAs(workspace->pthsr + workspace->filsort);

        Table names({{"sortim", FieldType::Character, 10}});
        for (const std::string& name : assortmentNamesTyped)
            names.set(names.append(), 0, QString::fromStdString(name));
        names.saveAs(workspace->pthsr + "sortim.dbf");
    }

    std::vector<BlockRecord> readBlock(const QString& name) const
    {
        // The qualification is needed, because the member hides the free function of the same name
        // and would call itself.
        return orvela::readBlock(*workspace, name);
    }

    // The numbers in `deleted` are rows counted from 0 in the order of `records`. These rows are
    // only marked and stay in the file, so they still count when the block is read back.
    void writeBlock(const QString& name, const std::vector<BlockRecord>& records, const Rows& deleted = {})
    {
        Table table = emptyRecords(importedBlocks);
        for (const BlockRecord& record : records)
            Records<BlockRecord>(table).append(table, record);
        for (const int row : deleted)
            table.setDeleted(row, true);
        // The header's "Starý plán" lets a test tell whether an existing block has kept its own
        // header.
        saveDataSet({*workspace, importedBlocks, name}, table, {.lhc = "Starý plán"});
    }

    /// The new block's name, its owner and its plan.
    void newBlock(User& user, const QString& name) const
    {
        newTarget(user, name);
        user.sees("Změna údajů LHP");
        // The empty fourth text only moves past the last box, so four boxes are passed before
        // Enter.
        user.fill({"LHO Křtiny", "Habrůvka", QString::number(year - 4), ""});
        user.press("Enter");
    }

    /// The first imported block of the picker.
    static void existingBlock(User& user)
    {
        user.sees("Založení nového souboru pro IMPORT dat sortimentace");
        user.press("Alt+I");
        user.sees("Otevírání souboru sortimentačního bloku");
        user.press("Down Enter");
    }

    /// The FST file, the selection and the qualities, by the keys given.
    static void takeStands(User& user, const QString& selection = "Enter",
                           const std::function<void(User&)>& qualities = {})
    {
        // The window for the qualities is expected whichever key leaves the selection, Esc
        // included. `qualities` runs while that window is open, before Enter confirms it.
        pickFst(user, "pp.fst", "lesPP.FST");
        user.sees("Výběr / separace záznamů pro sortimentaci dříví");
        user.press(selection);
        user.sees("Stanovení kvality");
        if (qualities)
            qualities(user);
        user.press("Enter");
    }

    /// What a sortimented record holds beside its volume and proceeds.
    static void sortimented(BlockRecord& record, int quality, double first, double fuel, double firstPrice,
                            double fuelPrice)
    {
        // `celk` has to be set before the call, because the mean price divides by it. For 9 m3 at
        // 1,000 and 6 m3 at 200 the sum is 10,200, and with a `celk` of 15 the mean price is 680.
        record.kval = quality;
        record.ts = record.tv = true;
        record.m_i = first;
        record.m_vi = fuel;
        record.c_i = firstPrice;
        record.c_vi = fuelPrice;
        record.sum = first * firstPrice + fuel * fuelPrice;
        record.zpen = record.sum / record.celk;
        for (int n = 0; n < assortmentCount; ++n)
            record.*assortmentNames[n] = assortmentNamesTyped[n];
    }
};

/// The fixture's plan with volumes: the beech of the first stand group has thinning, and the second stand
/// group (juniper, "35") only a growing stock.
QString plannedWithVolumes()
{
    // A replacement that doesn't find its text changes nothing and reports nothing. If
    // twoStandGroups changes, these patterns have to change with it, or the volumes are missing
    // and the expected records no longer match.
    QString xml = twoStandGroups;
    xml.replace(R"(<DRV DR_ZKR="sm" ZAST="60")", R"(<DRV DR_ZKR="sm" M_Z_ZASOBY="1" ZAST="60")");
    xml.replace(R"(<DRV DR_ZKR="BK" ZAST="40" BON_A="7">)",
                R"(<DRV DR_ZKR="BK" ZAST="40" BON_A="7" BON_R="4" DR_ZAS_CEL="50" DR_TV="8" TLOUSTKA="30" )"
                R"(M_Z_ZASOBY="2">)");
    xml.replace(R"(<DRV DR_ZKR="35" ZAST="100" BON_A="5")",
                R"(<DRV DR_ZKR="35" ZAST="100" BON_A="5" DR_ZAS_CEL="200" TLOUSTKA="36")");
    return xml;
}

TEST_F(BlockImports, XmlPlanBecomesRecordsOfANewBlockAndThenOfAnExistingOne)
{
    const QString xml = source("les.xml", plannedWithVolumes());
    // This has to run first: it makes the lesPP.FST that takeStands picks in both imports below.
    menu("3.1.2", [&](User& user) {
        chooseFile(user, "Vyberte XML soubor pro import do ISLH:", xml);
        user.answers("proběhl OK");
    });
    menu("3.1.1.4.2", [&](User& user) { // felling budget
        newBlock(user, "Les");
        takeStands(user);
    });

    // Worked by hand. The storey without species and the juniper have nothing to fell, so they stay out.
    BlockRecord spruce{.dr_p = 10, .ico = "00123", .x40 = "  7", .x411 = "1", .x41 = "a1", .y39 = "1"};
    spruce.p18 = spruce.veku = 60; // the plan's age, whenever the plan began
    spruce.p22 = 9;
    spruce.p17 = 3500;
    spruce.obm = 100;
    // Copied while only the values of the whole stand group are set, so the beech gets none of the
    // spruce's own.
    BlockRecord beech = spruce;
    spruce.s55 = " 1";
    spruce.zast = 60;
    // The species' part of the area: 60 % of 3500 is 2100, and the beech's 40 % is 1400.
    spruce.p25 = 2100;
    spruce.p28 = 28;
    spruce.bos = 3; // of spruce to 60 years at AVB 28
    spruce.m_z = "1";
    spruce.dr_zas_cel = 121; // the field holds whole m3
    spruce.dr_to = 10;
    spruce.dr_tv = 5;
    spruce.tloustka = 24;
    spruce.vyc = "24";
    // Copied before the volume and the assortments are filled in, because the second import takes
    // the same stand with another volume.
    BlockRecord sprucePz = spruce;
    // Renewal and thinning together, 10 + 5 = 15, of which 60 % is 9 and 40 % is 6. The beech has
    // only its thinning of 8, which gives 2 and 6.
    spruce.celk = 15;
    sortimented(spruce, 3, 9, 6, 1000, 200);
    beech.s55 = "50";
    beech.zast = 40;
    beech.p25 = 1400;
    beech.bos = 7; // given as a site index below 10, in place of the relative class 4
    beech.m_z = "2";
    beech.dr_zas_cel = 50;
    beech.dr_tv = 8;
    beech.tloustka = 30;
    beech.vyc = "30";
    BlockRecord beechPz = beech;
    beech.celk = 8;
    sortimented(beech, 2, 2, 6, 2000, 300);
    EXPECT_THAT(readBlock("SI_Les.dbf"), ElementsAre(spruce, beech));
    EXPECT_EQ(readHeader(workspace->path + "2SI_Les.dbf"), (PlanHeader{"LHO Křtiny", "Habrůvka", year - 4}));
    EXPECT_TRUE(fileExists(workspace->path + "SI_Les.CDX"));

    menu("3.1.1.4.1", [&](User& user) { // growing stock, with spruce of quality 9
        existingBlock(user);
        takeStands(user, "Enter", [](User& user) {
            // Ctrl+A selects the old quality, so the 9 replaces it instead of being added to it.
            // Only the spruce's box is changed; the beech keeps quality 2.
            user.press("Ctrl+A");
            user.type("9");
        });
    });
    // The growing stock counts here, not the felling: 121 for the spruce and 50 for the beech,
    // whose 25 % and 75 % are 12.5 and 37.5.
    sprucePz.celk = 121;
    sortimented(sprucePz, 9, 0, 121, 1000, 200); // all of it fuel
    beechPz.celk = 50;
    sortimented(beechPz, 2, 12.5, 37.5, 2000, 300);
    BlockRecord juniper{.dr_p = 10, .ico = "00123", .x40 = "  7", .x411 = "1", .x41 = "a1", .y39 = "2"};
    juniper.s55 = "96";
    juniper.p18 = juniper.veku = 90;
    juniper.p22 = 10;
    // The only species of its group, with 100 %, so its area equals that of the whole group.
    juniper.p17 = juniper.p25 = 12000;
    juniper.zast = 100;
    juniper.obm = 110;
    juniper.bos = 5;
    juniper.dr_zas_cel = juniper.celk = 200;
    juniper.tloustka = 36;
    juniper.vyc = "36";
    juniper.ts = true; // it has a diameter class, but no group of qualities, shares or prices
    for (int n = 0; n < assortmentCount; ++n)
        juniper.*assortmentNames[n] = assortmentNamesTyped[n];
    // The first two records are those of the first import, unchanged and still in front: an import
    // into an existing block appends.
    EXPECT_THAT(readBlock("SI_Les.dbf"), ElementsAreArray({spruce, beech, sprucePz, beechPz, juniper}));
}

TEST_F(BlockImports, EarlierRecordsStayAndTheOwnerIsThatOfTheFirstOne)
{
    // An earlier record marked deleted doesn't make the first new one pass for an old one.
    const BlockRecord deleted{.dr_p = 10, .ico = "555", .s55 = "00"};
    const BlockRecord earlier{.dr_p = 10, .ico = "777", .x40 = "  1", .s55 = " 1", .celk = 10};
    writeBlock("SI_Stary.dbf", {deleted, earlier}, {0});
    source("lesPP.FST", standFile({{"DR_TV", "12"}, {"DR_TO", "0"}, {"TLOUSTKA", "24"}}));
    for (const char* bar : {"3.1.1.4.3", "3.1.1.4.4"}) // nothing to fell for renewal, 12 m3 to thin
        menu(bar, [&](User& user) {
            existingBlock(user);
            takeStands(user);
        });
    // Left without a transfer, this run must add nothing, although the same source gave a record
    // just before.
    menu("3.1.1.4.4", [&](User& user) {
        existingBlock(user);
        takeStands(user, "Esc"); // "Zpět bez převodu"
    });

    const auto records = readBlock("SI_Stary.dbf");
    // Two earlier records and one from the thinning run; the renewal run and the abandoned one add
    // none.
    ASSERT_EQ(records.size(), 3);
    EXPECT_TRUE(Table::read(workspace->path + "SI_Stary.dbf")[0].isDeleted());
    EXPECT_EQ(records[0], deleted);
    EXPECT_EQ(records[1], earlier);
    const BlockRecord& thinned = records[2];
    EXPECT_EQ(std::tuple(thinned.x40, thinned.x41, thinned.y39), std::tuple(" 12", "b2", "3"));
    // 40 % of the group's 15000 is 6000.
    EXPECT_EQ(std::tuple(thinned.p17, thinned.p25, thinned.zast), std::tuple(15000, 6000, 40));
    EXPECT_EQ(std::tuple(thinned.celk, thinned.sum, thinned.bos),
              std::tuple(12, 8160, 3)); // 7.2 m3 at 1,000 Kč and 4.8 at 200
    EXPECT_EQ(std::tuple(thinned.m_i, thinned.m_vi), std::tuple(7.2, 4.8));
    // The owner comes from the first record that isn't marked deleted, so it is neither the "555"
    // of the deleted one nor a new choice.
    EXPECT_EQ(thinned.ico, "777");
}

TEST_F(BlockImports, EmptyExistingBlockAsksForTheOwnerAndAMissingConversionChangesNothing)
{
    writeBlock("SI_Prazdny.dbf", {});
    source("lesPP.FST", standFile({{"DR_ZAS_CEL", "30"}}));
    menu("3.1.1.4.1", [&](User& user) {
        // The block has no record to take an owner from, so the register of owners opens. The
        // owner entered there must appear in the imported record.
        existingBlock(user);
        user.sees("Registr majitelů");
        user.press("Alt+P");
        user.fill({"4455", "Lesy"});
        user.press("Alt+O");
        takeStands(user);
    });
    EXPECT_EQ(readBlock("SI_Prazdny.dbf").at(0).ico, "4455");

    source("lesPP.FST", "@\r\n&\r\n1\r\nODD\r\n2\r\n7\r\n");
    // The block now holds a record, so the register isn't expected again and the script goes
    // straight to the file. The record of the first import must be the only one afterwards.
    menu("3.1.1.4.1", [&](User& user) {
        existingBlock(user);
        pickFst(user, "pp.fst", "lesPP.FST");
        user.answers("lesPP.FST není ve tvaru FST");
    });
    EXPECT_EQ(readBlock("SI_Prazdny.dbf").size(), 1);
}

TEST_F(BlockImports, ValueTooWideForItsFieldLeavesTheRecordUnsortimented)
{
    writeBlock("SI_Les.dbf", {});
    // Only the age is too wide. Without it, the diameter of 24 would find its shares and the stand
    // would be sortimented.
    source("lesPP.FST", standFile({{"VEK", "1000"}, {"DR_ZAS_CEL", "30"}, {"TLOUSTKA", "24"}}));
    menu("3.1.1.4.1", [&](User& user) {
        existingBlock(user);
        user.sees("Registr majitelů");
        user.click("OK / Vyber");
        takeStands(user);
    });
    const BlockRecord record = readBlock("SI_Les.dbf").at(0);
    // The age stays 0 and there are no proceeds, but the record is still written with its volume
    // of 30.
    EXPECT_EQ(std::tuple(record.p18, record.celk, record.tv, record.sum), std::tuple(0, 30, false, 0));
}

TEST_F(BlockImports, ReplacedBlockStaysUntilTheImportWritesAndNamesStayInTheirFolder)
{
    const BlockRecord kept{.dr_p = 10, .ico = "777", .s55 = " 1", .celk = 10};
    writeBlock("SI_Les.dbf", {kept});
    menu("3.1.1.4.1", [&](User& user) {
        user.sees("Založení nového souboru pro IMPORT dat sortimentace");
        typeSafeName(user, "Les");
        // Agreeing to replace the block must not touch it yet: the script goes on to the choice of
        // the source file and leaves there with Esc, before anything is imported.
        user.answers("Soubor SI_Les.dbf již existuje", "Ano");
        user.sees("Registr majitelů");
        user.click("OK / Vyber");
        user.sees("Změna údajů LHP");
        user.press("Enter");
        user.sees("Otevírání souboru pro IMPORT dat");
        user.press("Esc");
    });
    menu("3.1.1.4.1", [&](User& user) {
        user.sees("Založení nového souboru pro IMPORT dat sortimentace");
        user.type("Les");
        user.press("Enter");
        user.answers("Soubor SI_Les.dbf již existuje", "Ne");
    });
    // Checked after both runs, the one that agreed and gave up later and the one that refused. The
    // header has to survive as well, although the first run confirmed the window with the plan's
    // details.
    EXPECT_THAT(readBlock("SI_Les.dbf"), ElementsAre(kept));
    EXPECT_EQ(readHeader(workspace->path + "2SI_Les.dbf").lhc, "Starý plán");
}

} // namespace
} // namespace orvela
