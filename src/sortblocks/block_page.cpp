#include "sortblocks/block_page.h"

#include "editor/cards.h"
#include "editor/page_of.h"
#include "editor/pick_list.h"
#include "engine/codes.h"
#include "platform/forms/form.h"
#include "platform/forms/options.h"
#include "sortblocks/assortment_chart.h"
#include "sortblocks/block_copy.h"
#include "sortblocks/block_editor.h"
#include "sorttables/help_texts.h"
#include "workspace/workspace.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace orvela {
namespace {

using R = BlockRecord;
using Rule = WorkingRecord<R>::Rule;

const QColor planColour(128, 64, 0);
const QColor growthTablesColour(0, 64, 0);

/// The page's boxes, and what the status texts make of leaving them.
struct BlockPage : PageOf<R> {
    BlockPage(Form& form, BlockEditor& edited) : PageOf<R>{form, edited.current}, edited(edited) {}

    BlockEditor& edited;

    /// A box that sets the status texts as `trigger` says once it has been accepted.
    Box& input(auto R::*member, const Rule& rule, Trigger trigger, Leaving leaving = Leaving::Values) const
    {
        return PageOf<R>::input(member, rule, leaving).left([&edited = edited, trigger] {
            if (edited.current.record)
                edited.state.status.follow(trigger, *edited.current.record);
        });
    }
};

/// Writes a change of the current record without valuing it.
void store(WorkingRecord<R>& current, const std::function<void(R&)>& change)
{
    if (!current.isEditable())
        return;
    current.apply(
        [&change](R& r) {
            change(r);
            return accept();
        },
        Leaving::Stores);
}

Item captioned(const QString& caption, const Item& box)
{
    QLayout& both = down({caption, box});
    both.setSpacing(1);
    return both;
}

Items row(const QString& caption, Box& box, const Item& beside = stretch)
{
    return {caption, box.wide(inputWidth), beside};
}

bool pickSpecies(BlockEditor& edited, const Box& box, R& record)
{
    Cursor* rows = edited.lists.find(lists::naz_drv);
    if (!rows)
        return false;
    seekCode(*rows, "s55", QString::fromStdString(record.s55));
    PickList list{"Dřeviny",
                  {{"s55", "Kód"}, {"zkratka", "Zkratka"}, {"skup", "Skupina"}, {"nazev", "Název"}}};
    list.detail.columns = allColumns(rows->table());
    list.detail.window = edited.workspace.brw();
    list.detail.enterCloses = true;
    const auto picked = pickBeside(box, *rows, list);
    if (picked)
        record.s55 = picked->text("s55").toStdString();
    return picked.has_value();
}

/// The view of the methods, closed by Esc on the method to take; nothing in it can be changed.
bool browseMethods(BlockEditor& edited, R& record)
{
    Cursor* rows = edited.sortLists.find(metods);
    if (!rows)
        return false;
    seekCode(*rows, "m_z", QString::fromStdString(record.m_z));
    showTableView(*rows, {.title = "Metoda zjištění zásoby (nastav a dejte ESC)",
                          .columns = {{"m_z", "Kód"}, {"txt", "Metoda"}},
                          .window = edited.workspace.brw()});
    if (const auto row = rows->current())
        record.m_z = row->text("m_z").trimmed().toStdString();
    return rows->current().has_value();
}

Items speciesRow(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    const Rule rule = [&edited](R& r) {
        return checkSpecies(r, edited.regulation, edited.state, edited.flag(&R::t7));
    };
    Box& box = page.input(&R::s55, rule, Trigger::Stand).length(3).upper();
    box.onClick([&record = edited.current.record] {
        if (record && withoutBlanksAround(record->s55).empty())
            record->s55 = "00";
    });
    // Leaving the list writes the record's completeness, whether or not a species was picked.
    box.onMenu([&edited, &box, rule] {
        if (!edited.current.isEditable())
            return false;
        const bool picked = pickSpecies(edited, box, *edited.current.record);
        if (picked && edited.current.apply(rule).announce())
            edited.state.status.follow(Trigger::Stand, *edited.current.record);
        store(edited.current, [&edited](R& r) { writeCompleteness(r, edited.flags()); });
        return picked;
    });
    box.setStatusTip("         Pravým tlačítkem myši \"Seznam dřevin\"");
    const auto abbreviation = [&edited](const R& r) {
        const Species* found = edited.regulation.findSpecies(r.s55);
        return found ? QString::fromStdString(found->zkratka) : QString();
    };
    return {"Dřevina (kód / zkratka):", box.wide(inputWidth), page.shownText("zkratka", abbreviation, 6)};
}

QWidget& identification(const BlockPage& page)
{
    const auto stored = [&page](auto R::*member, int width) -> Box& {
        return page.PageOf<R>::input(member, {}, Leaving::Stores).wide(width);
    };
    QLayout& stand =
        across({captioned("Oddělení", stored(&R::x40, 5)), captioned("Porost", stored(&R::x41, 4)),
                captioned("Skupina", stored(&R::y39, 10)), captioned("Etáž", stored(&R::x411, 4)), stretch});
    return card("Identifikační údaje", down({stand, aligned({speciesRow(page)})}));
}

Items siteRow(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    Box& index = page.input(
        &R::p28,
        [&edited](R& r) { return checkSiteIndex(r, edited.regulation, edited.state, edited.flag(&R::t8)); },
        Trigger::Stand);
    Box& siteClass = page.input(
        &R::bos,
        [&edited](R& r) {
            return checkSiteClass(r, edited.current.stored().bos, edited.regulation, edited.flag(&R::t8));
        },
        Trigger::Stand);
    siteClass.readOnlyWhen(
        [&edited] { return !edited.current.isEditable() || edited.state.siteClassLocked; });
    return {"Absolutní výšková bonita / Relativní bonitní stupeň:", index.wide(inputWidth),
            across({"/", siteClass.wide(3), stretch})};
}

/// The volume, the diameter class and the method can be typed only while the data are entered by hand.
std::vector<Items> dataSourceRows(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    Form& form = page.form;
    const auto typing = [&edited] { return edited.state.dataSource == 0; };
    const auto locked = [&edited, typing] { return !edited.current.isEditable() || !typing(); };
    const auto sortimenting = [&edited](void (*sortiment)(R&, const BlockModels&, const Regulation&)) {
        return [&edited, sortiment](R& r) {
            sortiment(r, edited.models, edited.regulation);
            return accept();
        };
    };
    // Made first, so that Tab reaches the choice before the boxes that it opens.
    Options& source = form.make<Options>(QStringList{"Vstup dat  ", " Data dle \"zdroje\""},
                                         edited.state.dataSource, Qt::Horizontal);
    Box& volume = page.input(&R::celk, sortimenting(sortimentVolume), Trigger::Volume, Leaving::Stores);
    Box& diameter =
        page.input(&R::vyc, sortimenting(sortimentDiameter), Trigger::Diameter, Leaving::Stores).length(3);
    Box& method = page.PageOf<R>::input(&R::m_z, {}, Leaving::Stores).length(1);
    method.left([&edited] {
        if (edited.current.record)
            edited.state.status.unsortable = !edited.current.record->ts;
    });
    method.onMenu([&edited] {
        if (!edited.current.isEditable() || edited.state.dataSource != 0)
            return false;
        R record = *edited.current.record;
        if (!browseMethods(edited, record))
            return false;
        store(edited.current, [&record](R& r) { r.m_z = record.m_z; });
        return true;
    });
    for (Box* box : {&volume, &diameter, &method})
        box->readOnlyWhen(locked);

    QLabel& volumeCaption = label("Hmota dle zdroje:");
    QLabel& diameterCaption = label("Výčetní tloušťka (d1,3):");
    QLabel& methodCaption = label("Metoda :");
    for (QWidget* caption : {&volumeCaption, &diameterCaption, &methodCaption})
        form.enabledWhen(*caption, typing);

    const auto methodText = [&edited](const R& r) { return edited.methodText(r.m_z); };
    return {
        {"Zdroj dat:", source},
        {volumeCaption, volume.wide(inputWidth), hint("m3 b.k.")},
        {diameterCaption, diameter.wide(inputWidth), hint("cm")},
        {"Porostní zásoba:", page.shown(&R::dr_zas_cel).bare().wide(inputWidth),
         hint("(z LHP b.k., z RT s k.)")},
        {methodCaption, method.wide(inputWidth),
         across({page.shownText("metoda", methodText, 16), hint("(metoda měření)")})},
    };
}

Items qualityRow(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    Box& quality = page.input(&R::kval, {}, Trigger::Quality).length(1);
    quality.onMenu([&edited] {
        const QString s55 =
            edited.current.record ? QString::fromStdString(edited.current.record->s55) : QString();
        kvalita(edited.workspace, s55);
        return false;
    });
    quality.setStatusTip("          Pravým tlačítkem myši zvolte nápovědu...");
    return row("Definice kvality (kód) :", quality);
}

QWidget& inputs(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    const auto flagging = [&edited](Verdict (*check)(R&, bool&), bool R::*flag) {
        return [&edited, check, flag](R& r) { return check(r, edited.flag(flag)); };
    };
    std::vector<Items> rows{
        row("Výměra PS:",
            page.input(&R::p17, flagging(checkGroupArea, &R::t1), Trigger::Stand, Leaving::Stores).grouped(),
            hint("m2")),
        row("Výměra dřeviny:",
            page.input(&R::p25, flagging(checkSpeciesArea, &R::t2), Trigger::Stand).grouped(), hint("m2")),
        row("Zastoupení dřeviny :", page.input(&R::zast, flagging(checkShare, &R::t2), Trigger::Stand),
            hint("%")),
        row("Zakmenění:", page.input(&R::p22, flagging(checkStocking, &R::t6), Trigger::Stand)),
        siteRow(page),
        row("Věk:", page.input(&R::veku, {}, Trigger::Stand)),
        qualityRow(page),
    };
    for (Items typed : dataSourceRows(page))
        rows.push_back(std::move(typed));

    QPushButton& copy = page.form.button(Picture::Disk, "Kopie dat",
                                         [&edited] { copyBlockAs(edited.block, edited.current.cursor()); });
    QPushButton& growthTables = page.form.button("Dle RT", [] {});
    growthTables.setEnabled(false);
    const QString source = edited.block.file.name();
    rows.push_back({"Zdroj Sortimentace (PZ, TO, TV, TE, RT)",
                    page.form.box(shownText(source, 24)).named("rfil"), stretch});
    rows.push_back({across({copy, "Kopie dat"}), stretch, growthTables});
    return card("Výpočetní veličiny", weighted(down({airy(rows, 3), stretch}), {1, 0}));
}

QWidget& assortments(const BlockPage& page)
{
    std::vector<Items> rows{{"", heading("Sortiment"), heading("m3 b.k."), heading("Kč/m3"),
                             heading("Kč/sortiment"), heading("%")}};
    for (int n = 0; n < assortmentCount; ++n) {
        const auto name = [n](const R& r) { return QString::fromStdString(r.*assortmentNames[n]); };
        const auto volume = [n](const R& r) { return r.*assortmentVolumes[n]; };
        const auto price = [n](const R& r) { return r.*assortmentPrices[n]; };
        const auto money = [n](const R& r) { return moneyOf(r, n); };
        const auto share = [n](const R& r) { return shareOf(r, n); };
        const QString number = QString::number(n + 1);
        rows.push_back({number + ".", page.shownText("name" + number, name, 12).bare(),
                        page.shown("m" + number, volume, 2).bare().blankWhenZero().wide(9),
                        page.shown("c" + number, price, 0).bare().grouped().blankWhenZero().wide(7),
                        page.shown("pcc" + number, money, 0).bare().grouped().blankWhenZero().wide(10),
                        page.shown("prc" + number, share, 2).bare().blankWhenZero().wide(6)});
    }
    // Shown values need no air between them; without it the page fits a screen that has a task bar.
    auto& grid = static_cast<QGridLayout&>(aligned(rows)); // aligned lays its rows out in a grid
    grid.setVerticalSpacing(0);
    return card("SORTIMENTACE HMOTY", grid, Tint::Results);
}

QWidget& totals(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    Form& form = page.form;
    const auto ofRecord = [&edited](auto condition) {
        return [&edited, condition] { return edited.current.isEditable() && condition(edited.state.status); };
    };
    QLabel& unsortable = heading("NESORTIMENTOVATELNÉ");
    QLabel& unsorted = heading("NESORTIMENTOVÁNO");
    QLabel& source = heading({});
    source.setObjectName("zdroj");
    form.visibleWhen(unsortable, ofRecord([](const BlockStatus& s) { return s.unsortable; }));
    form.visibleWhen(unsorted, ofRecord([](const BlockStatus& s) { return s.unsorted; }));
    form.onRefresh([&edited, &source] {
        const BlockStatus& status = edited.state.status;
        source.setText(status.source());
        QPalette palette = source.palette();
        palette.setColor(QPalette::WindowText, status.fromPlan ? planColour : growthTablesColour);
        source.setPalette(palette);
    });
    for (QLabel* text : {&unsortable, &unsorted, &source})
        keepRoomWhenHidden(*text);
    unsortable.setStyleSheet("color: rgb(160, 0, 0)");
    unsorted.setStyleSheet("color: rgb(160, 0, 0)");

    const std::vector<Items> rows{
        {"Hmota:",
         page.shown(
                 "hmotbk", [](const R& r) { return r.celk; }, 2)
             .bare(),
         hint("m3")},
        {"Tržby:",
         page.shown(
                 "sum", [](const R& r) { return r.sum; }, 0)
             .bare()
             .grouped()
             .blankWhenZero(),
         hint("Kč")},
        {"Zpeněžení:",
         page.shown(
                 "zpen", [](const R& r) { return r.zpen; }, 0)
             .bare()
             .grouped()
             .blankWhenZero(),
         hint("Kč/m3")},
    };
    return card({}, down({aligned(rows), source, unsortable, unsorted, stretch}), Tint::Results);
}

/// The owner, and the tables by which the results were reckoned.
QWidget& models(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    const auto owner = [&edited](const R& r) {
        return QString::fromStdString(edited.block.owners.of(r.ico).nazev);
    };
    const auto bare = [](const QString& path) { return QFileInfo(path).completeBaseName().mid(2); };
    const QString models = bare(edited.workspace.filsort) + " / " + bare(edited.workspace.filpod);
    return card({}, aligned({{"Uživatel/vlastník", page.shownText("nazev", owner, 30), stretch},
                             {"Sortimentační a cenový model (sazby)",
                              page.form.box(shownText(models, 30)).named("modely"), stretch}}));
}

QWidget& chart(const BlockPage& page)
{
    auto& bars = *new AssortmentChart(page.edited.current.record);
    page.form.onRefresh([&bars] { bars.update(); });
    return card("Podíl sortimentů graficky (orientačně)", down({bars, stretch}), Tint::Results);
}

} // namespace

Item blockPage(Form& form, BlockEditor& edited)
{
    const BlockPage page(form, edited);
    QLayout& typed = weighted(down({identification(page), inputs(page), models(page)}), {0, 1, 0});
    QLayout& results = weighted(down({assortments(page), across({totals(page), chart(page)})}), {0, 1});
    return weighted(across({typed, results}), {1, 1});
}

Item blockHeader(Form& form, BlockEditor& edited)
{
    const auto ofOwner = [&](const QString& name, std::string Owner::*member, int length) -> Box& {
        const auto text = [&edited, member] {
            const auto& record = edited.current.record;
            return record ? QString::fromStdString(edited.block.owners.of(record->ico).*member) : QString();
        };
        return form.box(shownText(text, length)).named(name);
    };
    const auto count = [&](const QString& name, const int& number) -> Box& {
        return form.box(shownNumber([&number] { return double(number); }, 8)).named(name);
    };
    const QString plan = QString::fromStdString(edited.block.header.lhc);
    return card({}, aligned({
                        {"Název souboru:", form.box(shownText(edited.block.file.name(), 36)).named("rfil"),
                         "Jméno vlastníka:", ofOwner("nazev", &Owner::nazev, 40),
                         "Celkem vět:", count("reccp", edited.state.reccp)},
                        {"LHP / LHC:", form.box(shownText(plan, 36)).named("lhc"),
                         "IČ:", ofOwner("ico", &Owner::ico, 10),
                         "Sortimentovaných  vět: ", count("reccs", edited.state.reccs)},
                    }));
}

} // namespace orvela
