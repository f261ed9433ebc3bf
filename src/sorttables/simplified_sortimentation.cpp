/*
 * Splits the volumes of a data set into assortments by age and prints the result. The user picks
 * the source, its rows are gathered into plain structures, `sortimentByAge` does the split with
 * the rates of `zsortd.dbf`, and `fill` joins the result with values of the source rows. The
 * output is saved before the user is asked about printing, and the report is made from the saved
 * file. Leaving one of the later dialogs therefore cancels the printout, not the calculation.
 */
#include "sorttables/simplified_sortimentation.h"

#include "datasets/data_set.h"
#include "datasets/pickers.h"
#include "platform/files/file_names.h"
#include "platform/forms/choice.h"
#include "platform/forms/messages.h"
#include "platform/forms/notices.h"
#include "platform/reports/names.h"
#include "platform/tables/lookup.h"
#include "printing/routing.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

struct VolumeText {
    const char* progress;
    const char* code; ///< of the message on an empty result
};

// `GrowthTables` leaves the switch and shares the last return, so the function returns a text on
// every path, even for a value outside the enumeration.
VolumeText textOf(SplitVolume volume)
{
    switch (volume) {
    case SplitVolume::Stock:
        return {"ZS Porostní zásoby (PZ)", "PZ "};
    case SplitVolume::Regeneration:
        return {"ZS Těžby obnovní (TO)", "TO "};
    case SplitVolume::Thinning:
        return {"ZS Těžby výchovné (TV)", "TV "};
    case SplitVolume::Fellings:
        return {"ZS Těžebního etátu (TV+TO)", "TE "};
    case SplitVolume::GrowthTables:
        break;
    }
    return {"ZS Objemu m3 dle RT", "RT "};
}

/// The source dialog: true for a valuation data set, false for a sortimentation block.
bool blok()
{
    // The answer is the index of the choice, so the comparison depends on the valuation block
    // staying first in the list.
    return choose("Volba zdroje dat zjednodušené sortimentace",
                  {{"Z oceňovacího bloku (vlastní nebo importovaná data LHP)"},
                   {"Ze sortimentačního bloku d1,3  (vlastní nebo importovaná data LHP)"}}) == 0;
}

std::optional<DataSetFile> filzjd(const Workspace& workspace)
{
    return pick(workspace,
                {.title = "Otevírání souboru ocenění pro zjednodušenou sortimentaci",
                 .hint = "Vyberte jeden soubor v adresáři. Chcete-li soubor otevřít, zvolte OK, jinak Zpět.",
                 .options = {{ownData.caption, &ownData},
                             {importedData.caption, &importedData},
                             {nonForestStands.caption, &nonForestStands},
                             {simplifiedData.caption, &simplifiedData}},
                 .start = &ownData,
                 .backgroundGoesBack = true});
}

// The layout is the name under which the report is read from `pthc`; the tag goes to `send`
// together with the table.
struct Order {
    const char* tag;
    const char* layout;
};

/// The printout dialog; none for "Netiskni nic".
std::optional<Order> zs_jak()
{
    static constexpr std::pair<const char*, std::optional<Order>> options[] = {
        {"Dle \"&Katastru, porostu, dřeviny a sortimentu\"  - Detail", Order{"katastr", "orvela_srtzpx"}},
        {"&Netiskni nic", std::nullopt},
        {"Dle \"&Sortimentů\" - Rekapitulace", Order{"sort", "orvela_srtzc"}},
        {"Dle \"&Dřeviny a sortimentu\" - Sumář", Order{"s55", "orvela_srtz"}},
        {"Dle \"&Porostu , dřeviny a sortimentu\" - Detail", Order{"porost", "orvela_srtzpp"}},
    };
    // Built from `options` in the same order, so the index that comes back can be used on
    // `options` directly. An entry added there needs no change here.
    std::vector<Choice> choices;
    for (const auto& option : options)
        choices.push_back({option.first});
    return options[choose("Vyberte typ pro tiskový výstup zjednodušené sortimentace", choices, 1)].second;
}

// The counterpart of `rateTable`, which writes these same fields. The values are given by
// position, so their order must follow the members of `SortimentRate`. Rows marked deleted don't
// take part in the split.
std::vector<SortimentRate> ratesOf(const Table& table)
{
    std::vector<SortimentRate> rates;
    for (int row = 0; row < table.count(); ++row) {
        const Row rate = table[row];
        if (!rate.isDeleted()) {
            rates.push_back({rate.number("vek"), rate.number("prc"),
                             rate.text("sort").trimmed().toStdString(), rate.number("n1"), rate.number("n2"),
                             rate.number("n3"), rate.number("trz")});
        }
    }
    return rates;
}

// Copied under the same name from the source to the output, so a field listed here must exist in
// both tables.
const QStringList copiedFields{"ico", "x40", "katastr", "x41", "y39", "p21_p21ch", "x411", "hs",
                               "obm", "p18", "p22",     "s55", "p28", "bos",       "zast"};

/// The rows of the output: the stands' own values, then the split.
void fill(Table& output, const Table& source, const Rows& stands, const std::vector<SortimentRow>& split)
{
    // Field positions are looked up once, before the loop, as the split can give many rows for one
    // stand.
    std::vector<std::pair<int, int>> copied;
    for (const QString& field : copiedFields)
        copied.emplace_back(source.fieldIndex(field), output.fieldIndex(field));
    for (const SortimentRow& each : split) {
        // `each.stand` is a position in `stands`, not a row number. With row 1 of three deleted,
        // `stands` is {0, 2}, and stand 1 is source row 2.
        const Row stand = source[stands[each.stand]];
        const int row = output.append();
        for (const auto& [from, to] : copied)
            output.set(row, to, stand.value(from));
        output.set(row, "veku", static_cast<double>(each.veku));
        output.set(row, "p25", each.p25);
        output.set(row, "p1", each.p1);
        output.set(row, "i1", QString::fromStdString(each.i1));
        // Keeps the volume of the whole stand, because `dr_zas_cel` in the output takes the volume
        // of the split row instead.
        output.set(row, "celk", stand.number("dr_zas_cel"));
        output.set(row, "m1", each.m1);
        output.set(row, "dr_zas_cel", each.dr_zas_cel);
        output.set(row, "n1", each.n1);
        output.set(row, "c1", each.c1);
    }
}

Expression::Names lookups(const Workspace& workspace, const Table& output, const QString& plan,
                          const QString& file)
{
    // Both tables may be missing. Their lookups then stay empty, each search finds nothing, and
    // the report shows the species code itself and an empty owner.
    auto species =
        std::make_shared<std::optional<Table>>(Table::readIfPresent(workspace.pthc + "naz_drv.dbf"));
    auto owners =
        std::make_shared<std::optional<Table>>(Table::readIfPresent(workspace.pthc + "majitele.dbf"));
    auto bySpecies = std::make_shared<std::optional<Lookup>>();
    if (*species)
        bySpecies->emplace(**species, "s55");
    auto byOwner = std::make_shared<std::optional<Lookup>>();
    if (*owners)
        byOwner->emplace(**owners, "UPPER(ico)");
    const int s55 = output.fieldIndex("s55");
    const int ico = output.fieldIndex("ico");
    // Gives an empty text both when there is no lookup and when the key isn't found, so the
    // callers have one case to handle.
    const auto found = [](const std::optional<Lookup>& lookup, const QString& key, const char* field) {
        const auto row = lookup ? lookup->find(key) : std::nullopt;
        return row ? row->text(field).trimmed() : QString();
    };
    return namesFrom({
        {"lhp", constant(plan)},
        {"file", constant(file)},
        // Each lookup keeps the table that it reads alive for as long as the report may ask it.
        {"species", computedText([=, keep = species](Row row) {
             // The key is the first two characters, padded to two, and a space: "SM1" gives "SM ".
             // If no abbreviation is found, the two-character code is printed.
             const QString code = row.text(s55).left(2);
             const QString abbreviation = found(*bySpecies, code.leftJustified(2) + ' ', "zkratka");
             return abbreviation.isEmpty() ? code : abbreviation;
         })},
        {"owner", computedText([=, keep = owners](Row row) {
             // The lookup is built on `UPPER(ico)`, so the key is put in capitals too; " ab12 "
             // becomes "AB12 ".
             return found(*byOwner, row.text(ico).toUpper().trimmed() + ' ', "nazev");
         })},
    });
}

} // namespace

// Ends without a trace if no file is picked. From `saveAs` on, the output on disk is the new one,
// whatever the user answers later.
void zs_vyp(Workspace& workspace, SplitVolume volume)
{
    const bool fromValuation = blok();
    const auto file = fromValuation ? filzjd(workspace) : fils(workspace);
    if (!file)
        return;
    // A block is read as it is: it has no layout to bring up to date.
    const Table table = fromValuation ? std::move(openForReading(workspace, *file).table)
                                      : Table::read(file->path(), file->kind().layout().tags);
    const PlanHeader header = readHeader(file->headerPath());
    const QString plan = QString::fromStdString(header.lhc).trimmed();
    // These are the rates that `z_sazby` last saved, not those of the rate file itself.
    const std::vector<SortimentRate> rates = ratesOf(Table::read(workspace.pthc + "zsortd.dbf"));
    const QString outputPath = workspace.pthsr + "orvela_srtz.dbf";
    // The earlier output lends its structure alone, so the file must already exist; its rows are
    // replaced on every run.
    Table output = Table::read(outputPath).copyStructure();

    const VolumeText text = textOf(volume);
    Rows stands;
    std::vector<StandVolumes> volumes;
    {
        // Stands in a block of its own, so the progress display is gone before the messages and
        // dialogs that follow.
        Progress progress("Z ocenění: " + file->name() + " do:", text.progress);
        for (int row = 0; row < table.count(); ++row) {
            progress.ind(table.count(), row + 1);
            const Row record = table[row];
            if (record.isDeleted())
                continue;
            // `stands` and `volumes` grow together, so position `i` means the same stand in both.
            // `fill` depends on this to find the way back to the source row.
            stands.push_back(row);
            // The stock, both fellings and `objem` are all handed over, whichever is wanted;
            // `volume` goes to `sortimentByAge` separately.
            volumes.push_back({static_cast<int>(record.number("veku")), record.number("dr_zas_cel"),
                               record.number("dr_to"), record.number("dr_tv"), record.number("objem"),
                               record.number("p25")});
        }
    }
    fill(output, table, stands, sortimentByAge(volumes, volume, rates));
    output.saveAs(outputPath);

    // Comes after the save, so an empty result also replaces the earlier output and old rows can't
    // be taken for new ones.
    if (output.count() == 0)
        return tell(QString("Soubor neobsahuje data ") + text.code, "Prázdný soubor dat");
    const auto order = zs_jak();
    if (!order)
        return;
    // A missing layout ends the command without a message; the saved output stays.
    const auto layout = readLayoutIfPresent(workspace.pthc, order->layout);
    if (!layout)
        return;
    const auto destination = prts(file->name());
    if (!destination)
        return;
    // Read again from disk, and the lookups take their field positions from this table, the one
    // that is printed.
    const Table printed = Table::read(outputPath);
    send(workspace, {*layout, printed, order->tag, {}, lookups(workspace, printed, plan, file->name())},
         *destination, file->path());
}

} // namespace orvela
