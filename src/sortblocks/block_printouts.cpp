/*
 * Prints a picked block in two layouts, one after sortimenting it anew and one straight from the
 * stored results. Both ways meet in printBlock, which asks for the destination, joins the layout
 * with the block's table and a list of named values, and adapts the printout to the destination
 * before sending it. The totals among those values are summed here in a pass of their own over the
 * table.
 */
#include "sortblocks/block_printouts.h"

#include "platform/files/file_names.h"
#include "platform/reports/names.h"
#include "printing/destination.h"
#include "printing/document_dialog.h"
#include "printing/print_kind.h"
#include "records/plan_header.h"
#include "sortblocks/block_files.h"
#include "sortblocks/open_block.h"
#include "sorttables/assortments.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

QString text(const std::string& stored)
{
    return QString::fromStdString(stored).trimmed();
}

/// The proceeds and the volume of the records that can be sortimented, from what they hold. The volumes of
/// the assortments make the whole volume only where the shares split it whole.
struct BlockTotals {
    double blb = 0;
    double blb1 = 0; ///< of the assortments
    double celk = 0; ///< of the records, as the printouts' column sums it
    // The mean price per m3, weighted by volume: 10 m3 at 1500 and 5 m3 at 900 give 19500 / 15 =
    // 1300. Without any assortment volume it is 0 instead of a division by zero.
    double zpenezx() const { return blb1 != 0 ? blb / blb1 : 0; }
};

BlockTotals totalsOf(const OpenBlock& block)
{
    BlockTotals totals;
    for (int row = 0; row < block.table.count(); ++row) {
        if (block.table[row].isDeleted())
            continue;
        const BlockRecord record = block.read(row);
        // Only deletion and ts decide what is summed; the row condition given to the printout
        // plays no part here.
        if (!record.ts)
            continue;
        totals.celk += record.celk;
        for (int n = 0; n < assortmentCount; ++n) {
            totals.blb += record.*assortmentVolumes[n] * (record.*assortmentPrices[n]);
            totals.blb1 += record.*assortmentVolumes[n];
        }
    }
    return totals;
}

NameList blockNames(Workspace& workspace, const OpenBlock& block)
{
    // A pointer, because the species function copies it and is still needed after this one has
    // returned; the regulation has to outlive the printing.
    const Regulation* regulation = &workspace.regulation();
    const BlockTotals totals = totalsOf(block);
    return {
        {"blb", constant(totals.blb)},
        {"blb1", constant(totals.blb1)},
        {"blb_celk", constant(totals.celk)},
        {"_zpenezx", constant(totals.zpenezx())},
        {"owner", constant(text(block.owner.nazev))},
        {"report_number", constant(text(block.owner.cp))},
        {"plan", constant(planOf(block.header))},
        {"lhc", constant(text(block.header.lhc))},
        {"polesi", constant(text(block.header.polesi))},
        {"rokp", constant(static_cast<double>(block.header.rokp))},
        {"rokk", constant(static_cast<double>(block.header.rokk))},
        {"file", constant(block.file.name())},
        {"today", constant(QDate::currentDate())},
        {"_filpodx", constant(shownName(workspace.filpod))},
        {"_filsortx", constant(shownName(workspace.filsort))},
        {"species", computedText([regulation, s55 = block.table.fieldIndex("s55")](Row row) {
             const QString code = row.text(s55);
             const auto abbreviation = regulation->abbreviationOf(code.toStdString());
             return abbreviation ? text(*abbreviation) : code;
         })},
    };
}

enum class Summary { None, BySpecies };

/// Routes a printout of the open block to the destination that the user chooses.
void printBlock(Workspace& workspace, const OpenBlock& block, const QString& layoutName, const QString& tag,
                const QString& condition, Summary summary)
{
    const QString name = block.file.name();
    // Up to the first dot: a block A12.DBF gives "A12.", and so the text file PS_A12.PRN in
    // workspace.pth.
    const QString uptoDot = name.section('.', 0, 0) + ".";
    auto destination = prt(workspace, name, workspace.pth + "PS_" + uptoDot + "PRN");
    if (!destination)
        return;
    Printout printout{readLayout(workspace.pthc, layoutName), block.table, tag, condition,
                      namesFrom(blockNames(workspace, block))};
    switch (destination->kind) {
    case Destination::Document:
        // A document takes every record that can be sortimented.
        printout.condition = "ts";
        // Leaves at once, so a document never reaches send() and its details stay as they were,
        // also for the printout by species.
        return out_docs(printout, name, workspace.pthsr);
    case Destination::TextFile:
        destination->textFile += "1";
        if (summary == Summary::BySpecies)
            printout.details = Details::Hidden;
        break;
    case Destination::Printer:
    case Destination::Preview:
        // For the printer and the preview jakt() decides about the details; a text file by species
        // goes without them unasked.
        if (summary == Summary::BySpecies)
            printout.details = jakt();
        break;
    }
    send(workspace, printout, *destination, block.file.path());
}

} // namespace

void print_srt(Workspace& workspace)
{
    const auto file = fils(workspace);
    if (!file)
        return;
    const BlockModels models = sortimentingModels(workspace);
    OpenBlock block = opensrt(workspace, *file);
    sortimentAll(block, models, workspace.regulation());
    // The records are rewritten and the block closed before a destination is asked for, so giving
    // up there drops the printout but not the new results. printBlock then still reads
    // block.table.
    block.close();
    printBlock(workspace, block, "orvela_srt", "porost", "dr_p = 10 .AND. celk <> 0 .AND. ts", Summary::None);
}

void print_drv(Workspace& workspace)
{
    const auto file = fils(workspace);
    if (!file)
        return;
    // Opened for reading and not reckoned, so the figures are those last stored; records whose sum
    // is 0 are left out by the condition.
    const OpenBlock block = opensrtForReading(workspace, *file);
    printBlock(workspace, block, "orvela_drv", "s55", "dr_p = 10 .AND. ts .AND. sum <> 0",
               Summary::BySpecies);
}

} // namespace orvela
