#include "sortblocks/block_editor.h"

#include "datasets/pickers.h"
#include "editor/editor_window.h"
#include "engine/codes.h"
#include "platform/forms/notices.h"
#include "sortblocks/block_page.h"
#include "stands/list_header.h"
#include "stands/stand_boxes.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

constexpr int inOrderOfEntry = 4;

/// The list takes typing into every column but the species' name. A typed cell is not checked, but the
/// record is sortimented again, so that its results never belong to other inputs.
Columns listColumns(BlockEditor& edited)
{
    const auto sortiment = [&edited](int row) {
        BlockRecord record = edited.block.read(row);
        vypsrt(record, edited.models.view(), edited.regulation);
        edited.block.write(row, record);
        edited.current.load();
        return accept();
    };
    const auto typed = [&sortiment](const QString& field, const QString& heading) {
        return Column{.field = field, .heading = heading, .editable = true, .check = sortiment};
    };
    return {typed("x40", "ODD"),
            typed("x41", "Porost"),
            typed("y39", "Skupina"),
            typed("x411", "Etáž"),
            speciesColumn(edited.regulation, "Dřevina"),
            typed("s55", "Kód"),
            typed("veku", "Věk")};
}

std::vector<Listing> blockListings(BlockEditor& edited)
{
    const Columns columns = listColumns(edited);
    const auto greyed = [&](const QString& caption) {
        return Listing{.caption = caption, .columns = columns, .enabled = false};
    };
    return {
        {.caption = "Pr&ostorové rozdělení lesa",
         .order = "porost",
         .columns = columns,
         .goesToFirstEntered = true},
        greyed("&Parcela"),
        greyed("Katastrální ú&zemí"),
        {.caption = "Kód dřevin&y", .order = "s55", .columns = columns, .goesToFirst = true},
        {.caption = "Po&řadí zápisu vět", .columns = columns, .goesToFirst = true},
        greyed("&Vlastník"),
        greyed("Druh pozemk&u"),
        greyed("Chy&bné / neúplné záznamy"),
        {.caption = "V&ěk porostu", .order = "vek", .columns = columns},
    };
}

Columns quickView(const Regulation& regulation)
{
    return {{"x40", "ODD"},
            {"x41", "POR"},
            {.field = "y39", .heading = "PS", .width = 6},
            {"x411", "ET"},
            speciesColumn(regulation, "DRV"),
            {"veku", "VĚK"},
            {.field = "celk", .heading = "HMOTA", .width = 9}};
}

DetailPage sortimentationPage(BlockEditor& edited)
{
    BlockState& state = edited.state;
    WorkingRecord<BlockRecord>& current = edited.current;
    // A new record starts with the site class free and the status texts of a move.
    const auto started = [&state, &current](Trigger trigger) {
        state.siteClassLocked = false;
        if (current.record)
            state.status.follow(trigger, *current.record);
    };
    return {
        .caption = "Detail - Sortimentace",
        .filter = [](Row) { return true; },
        .startsAtFirst = true,
        .blocks = [&edited](Form& form) { return blockPage(form, edited); },
        .add =
            [&edited, &current, started] {
                const std::string ico = current.record ? current.record->ico : std::string();
                current.add(newBlockRecord(ico, edited.models));
                started(Trigger::Move);
            },
        .copy =
            [&edited, &current, &state, started] {
                current.add(carriedOverBlock(*current.record, edited.models));
                state.dataSource = 0; // so that the volume can be typed
                started(Trigger::CarriedOver);
            },
        .entered = [&state] { state.pending = Trigger::DetailTab; },
    };
}

EditorDescription describe(BlockEditor& edited)
{
    return {
        .caption = "Výpočet sortimentace dříví těžby mýtní dle uživatele/vlastníka ",
        .listCaption = "SEZNAM - Identifikace",
        .header =
            [&edited](Form& form, Editor&) {
                const ListHead head{
                    .first = {"Celkem vět:", "reccp", [&edited] { return double(edited.state.reccp); }},
                    .second = {"Sortimentovaných  vět: ", "reccs",
                               [&edited] { return double(edited.state.reccs); }},
                    .showsReportNumber = false};
                return listHeader(form, edited.block, edited.current.record, head);
            },
        .listings = blockListings(edited),
        .firstListing = inOrderOfEntry,
        .quickViews = {quickView(edited.regulation)},
        .menuHidesQuickGrid = true,
        .pages = {sortimentationPage(edited)},
        .commands = {.revalues = false},
        .isAbandoned = [](Row) { return false; },
        .returnsToFirst = true,
        .revaluesAtStart = true,
        .revaluesOnOpening = true,
        .marksDeletion = true,
        .listEntered = [&edited] { edited.state.count(edited.block.table, true); },
    };
}

} // namespace

BlockEditor::BlockEditor(Workspace& workspace, OpenBlock& block, BlockModels models)
    : workspace(workspace), regulation(workspace.regulation()), block(block), models(std::move(models)),
      lists(workspace.pthc), sortLists(workspace.pthsr),
      current(
          block.table, [](Row) { return false; }, blockValuation(this->models, regulation, state)),
      editor(current, describe(*this))
{
    state.count(block.table, false);
    if (current.record)
        state.pending = Trigger::Opening;
}

bool& BlockEditor::flag(bool BlockRecord::*member)
{
    return state.flag(member, current.cursor().current()->index(), current.stored());
}

const Completeness& BlockEditor::flags()
{
    return state.flags(current.cursor().current()->index(), current.stored());
}

QString BlockEditor::methodText(const std::string& m_z)
{
    const std::string_view code = withoutBlanksAround(m_z);
    if (const Cursor* rows = sortLists.find(metods); rows && !code.empty()) {
        for (const int row : rows->rows()) {
            if (rows->table()[row].text("m_z").trimmed().toStdString() == code)
                return rows->table()[row].text("txt");
        }
    }
    return {};
}

void blbs(Workspace& workspace, const DataSetFile& file)
{
    BlockModels models = sortimentingModels(workspace);
    OpenBlock block = opensrt(workspace, file);
    {
        BlockEditor edited(workspace, block, std::move(models));
        runEditor(edited.editor);
    }
    const auto busy = busyWith(Work::Saving, block.table.count());
    block.table.pack();
    block.close();
}

void editBlock(Workspace& workspace)
{
    if (const auto file = fils(workspace))
        blbs(workspace, *file);
}

} // namespace orvela
