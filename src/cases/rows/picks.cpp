/*
 * Lets the user choose codes from lists and copies the chosen row into the record. Picks that work
 * on a code list pass through pickFrom, which finds and shows it, and those that store a text code
 * go through pickCode on top of that. The functions returning a Pick build one for a given member,
 * so the same list can serve several boxes. A pick only changes the record; Page::offer applies
 * the rule afterwards, and only when the pick returned true.
 */
#include "cases/rows/picks.h"

#include "datasets/code_lists/descriptions.h"
#include "editor/pick_list.h"
#include "engine/codes.h"
#include "stands/stand_boxes.h"
#include "workspace/workspace.h"

namespace orvela {
namespace {

using Menu = PickList::Menu;

/// Opens the list on the row of the present code, if it has one; without a present code, where it was left.
std::optional<Row> pickFrom(OpenCase& opened, const Box& box, const CodeList& codes,
                            const std::optional<Value>& present, PickList list)
{
    Cursor* rows = opened.lists.find(codes);
    if (!rows)
        return std::nullopt;
    // The seek uses the first column of the list, so that column must be the code and `present`
    // must be of its type.
    if (present)
        seekCode(*rows, list.columns.front().field, *present);
    // `list` is a copy, so these defaults don't reach the caller. A pick that names no columns for
    // the detail gets all those of the table.
    if (list.detail.columns.empty())
        list.detail.columns = allColumns(rows->table());
    list.detail.window = opened.workspace.brw();
    list.detail.enterCloses = true;
    return pickBeside(box, *rows, list);
}

/// The same for a list whose first column is the text that goes into `code`.
bool pickCode(OpenCase& opened, const Box& box, const CodeList& codes, std::string& code,
              const PickList& list, bool opensOnCode = true)
{
    // With `opensOnCode` false no code is passed on, so pickFrom skips the seek. The code is
    // overwritten only when a row was chosen.
    const auto present = opensOnCode ? std::optional<Value>(QString::fromStdString(code)) : std::nullopt;
    const auto row = pickFrom(opened, box, codes, present, list);
    if (row)
        code = row->text(list.columns.front().field).toStdString();
    return row.has_value();
}

/// A list of codes and their texts, with the whole view as its detail.
PickList withDetail(const QString& title, const CodeListView& view, const QString& detailTitle)
{
    // The view needs at least two columns, as the heading of the second one is used for the text.
    // The table itself must have the fields `kod` and `txt`.
    const Columns columns{{"kod", "Kód"}, {"txt", view.columns[1].heading}};
    return {title, columns, Menu::OpensDetail, {detailTitle, view.columns}};
}

// Set and rotation come from the same row, so they always match after a pick. Without a row, both
// keep their values.
bool takeManagementSet(const std::optional<Row>& row, Record& record)
{
    if (row) {
        record.hs = static_cast<int>(row->number("hs"));
        record.obm = static_cast<int>(row->number("obmyt"));
    }
    return row.has_value();
}

constexpr CodeList managementSets{"hs.dbf", "hs"};

Columns managementSetColumns()
{
    return {{"hs", "HS"},
            {.field = "nazev", .heading = "Cílový hospodářský soubor"},
            {.field = "pt", .heading = "Por.typ", .width = 10},
            {"obmyt", "Obmýtí"}};
}

// True when the change crosses forest land, which is kind 10, in either direction, or goes between
// 14 and one of 11 and 13. From 2 to 13 the first test holds, from 14 to 11 the last, and from 2
// to 5 none does, so the price code stays. Crossing upwards counts only from kinds above 1.
bool changesPriceList(int before, int after)
{
    const auto isWaterOrBuilt = [](int kind) { return kind == 11 || kind == 13; };
    return (before > 1 && before <= forestLand && after > forestLand) ||
           (before > forestLand && after <= forestLand) || (isWaterOrBuilt(before) && after == 14) ||
           (before == 14 && isWaterOrBuilt(after));
}

} // namespace

bool pickSpecies(OpenCase& opened, const Box& box, Record& record)
{
    return pickSpeciesCode(opened.lists, opened.workspace, box, record.s55);
}

bool pickSiteType(OpenCase& opened, const Box& box, Record& record)
{
    const Columns columns{{"kod_slt", "SLT"},
                          {"cena_m2", "Kč/m2"},
                          {.field = "renta", .heading = "Renta", .blankWhenZero = true},
                          {"nazev", "Název"}};
    // The list is searched by the first two characters of the trimmed code: " 4K1" is looked up as
    // "4K". A pick then replaces the whole code with that of the row.
    const QString present = QString::fromStdString(record.p21_p21ch).trimmed().left(2);
    const auto row = pickFrom(opened, box, lists::slt_540, present, {"Soubory lesních typů", columns});
    if (row)
        record.p21_p21ch = row->text("kod_slt").toStdString();
    return row.has_value();
}

bool pickManagementSet(OpenCase& opened, const Box& box, Record& record)
{
    const PickList list{"Hospodářské soubory", managementSetColumns()};
    return takeManagementSet(pickFrom(opened, box, managementSets, double(record.hs), list), record);
}

bool browseManagementSets(OpenCase& opened, const Box&, Record& record)
{
    Cursor* rows = opened.lists.find(managementSets);
    if (!rows)
        return false;
    // The view has no way to cancel: the row that is current when it closes is taken. Seeking the
    // present set first lets a user who only looks close it again without changing the record.
    seekCode(*rows, "hs", double(record.hs));
    showTableView(*rows, {.title = "Nabídka existujících HS v číselníku ([Ctrl+W]/[ESC] Přenes )",
                          .columns = managementSetColumns(),
                          .window = opened.workspace.brw1(),
                          .enterCloses = true});
    return takeManagementSet(rows->current(), record);
}

bool pickLandKind(OpenCase& opened, const Box& box, Record& record)
{
    // landParcelLine offers this pick without a rule, so checkLandKind doesn't run on the picked
    // kind. The check in the list is what turns forest land down here.
    const PickList list{
        .title = "Druhy pozemků",
        .columns = {{"dr_p", "Kód"}, {"dr_poz", "Druh pozemku"}},
        .menu = Menu::Picks,
        .check = [](Row row) { return row.number("dr_p") == forestLand ? refuseForestLand() : accept(); }};
    // The stored kind is the starting point, because the one in the record may already have been
    // typed over. It serves both to open the list and to decide whether the price code still fits.
    const int before = opened.current.stored().dr_p;
    const auto row = pickFrom(opened, box, lists::dr_poz, double(before), list);
    if (!row)
        return false;
    record.dr_p = static_cast<int>(row->number("dr_p"));
    if (changesPriceList(before, record.dr_p))
        record.p21_p21ch.clear();
    return true;
}

// Uses the same priceListOf as checkPriceCode, so a picked code comes from the very list that the
// rule then searches. The detail names no columns, so pickFrom shows the whole table.
bool pickPriceCode(OpenCase& opened, const Box& box, Record& record)
{
    const PriceList prices = priceListOf(record.dr_p);
    return pickCode(
        opened, box, prices.list, record.p21_p21ch,
        {"Cenové kódy", prices.columns, Menu::OpensDetail, {"Srážky a přirážky z cen pozemků (ESC)"}});
}

Pick pickForestDeduction(Code code, const QString& detailTitle)
{
    // Captures by value, since the returned pick is called long after `code` and `detailTitle`
    // have gone out of scope.
    return [=](OpenCase& opened, const Box& box, Record& record) {
        const CodeListView view = views::ps_19();
        return pickCode(opened, box, view.list, record.*code,
                        withDetail("Srážky u pozemku", view, detailTitle));
    };
}

Pick pickStandAdjustment(Code code)
{
    return [=](OpenCase& opened, const Box& box, Record& record) {
        const QStringList options{"Dle kategorizace lesů", "Dle kvalitativních znaků porostu",
                                  "Dle vlivu polohy "};
        const auto chosen = chooseBeside(box, "Srážky u porostu", options);
        if (!chosen)
            return false;
        // The order must match that of `options`, because the chosen position indexes both: the
        // third option gives 2, and so the table by location. A new option needs its table at the
        // same place.
        CodeListView tables[] = {views::ps1_25(), views::ps2_25(), views::ps3_25()};
        // Has to come before withDetail, which takes the view's title as the heading of the
        // detail.
        tables[2].title = "Srážky z cen lesních porostů podle vlivu polohy (ESC)";
        const CodeListView& view = tables[*chosen];
        return pickCode(opened, box, view.list, record.*code, withDetail(options[*chosen], view, view.title));
    };
}

Pick pickLandAdjustment(Code code, LandAdjustments adjustments)
{
    return [=](OpenCase& opened, const Box& box, Record& record) {
        // Only agricultural land has a table of its own here; building land and the other classes
        // share the second one. The kind is read when the list is opened, so a change of kind
        // takes effect at the next pick.
        const bool agricultural = landClassOf(record.dr_p) == LandClass::Agricultural;
        const CodeListView view = agricultural ? views::ps_17() : views::ps_15();
        PickList list{"Srážky a přirážky", view.columns, Menu::Picks};
        // Replaces the list by one with the same title and columns, whose menu key opens the
        // detail instead of picking.
        if (adjustments.menuOpensDetail)
            list = {list.title,
                    list.columns,
                    Menu::OpensDetail,
                    {"Srážky a přirážky z cen pozemků (ESC)", view.columns}};
        return pickCode(opened, box, view.list, record.*code, list, adjustments.opensOnCode);
    };
}

// The first column does double duty: checkPriceCode searches by its field and pickPriceCode stores
// its text, so it must stay the code. The field `sazba` must be in each table, as the rate is read
// from there.
PriceList priceListOf(int dr_p)
{
    const Column rate{"sazba", "Kč/m2"};
    switch (landClassOf(dr_p)) {
    case LandClass::Other:
        // Land of this class shares one file, and the second value tells kind 11 from the others.
        return {{lists::ost_poz.file, dr_p == 11 ? "O1" : "O2"},
                {{"kod_ost", "Kód"}, {"txt", "Název"}, rate},
                " Neexistující kód ostatních pozemků"};
    case LandClass::Building:
        return {lists::st_poz,
                {{"dr_p", "Kód"}, {"dr_poz", "Název"}, rate},
                " Neexistující kód stavebních pozemků"};
    // Takes agricultural land and any class without a case above, so a result always has a list
    // and a first column.
    default:
        return {
            lists::bpej540, {{"b", "BPEJ"}, rate, {"hpj", "HPJ"}}, " Neexistující kód zemědělských pozemků"};
    }
}

// Typing and picking share this refusal, so the user reads the same words either way.
Verdict refuseForestLand()
{
    return refuse(R"( V "nelesních" nesmí být kód = 10 ! )", "Chyba vstupu - zadat znovu");
}

} // namespace orvela
