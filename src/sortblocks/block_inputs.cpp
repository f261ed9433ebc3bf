#include "sortblocks/block_inputs.h"

#include "editor/cards.h"
#include "editor/pick_list.h"
#include "engine/site_class.h"
#include "platform/forms/form.h"
#include "platform/forms/look.h"
#include "platform/forms/options.h"
#include "sortblocks/block_copy.h"
#include "sorttables/help_texts.h"
#include "stands/stand_boxes.h"
#include "stands/stand_rules.h"
#include "workspace/workspace.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace orvela {
namespace {

using R = BlockRecord;
using Rule = WorkingRecord<R>::Rule;

// Where the block's stand boxes differ from those of the case editor. The flags are the editor's until the
// species list is left.
const Areas areas{.groupCaption = "Výměra PS:",
                  .shareCaption = "Zastoupení dřeviny :",
                  .shareRefusal = " Zastoupení dřeviny musí být > 0 a <=100 ! ",
                  .takesNoShare = false,
                  .refusalClearsFlag = true,
                  .negativeGroupIsNone = false,
                  .sameShareKeepsAreas = false};
const SiteQuality quality{
    .refusesBadClass = false, .speciesSetsFlag = false, .indexSetsFlag = false, .refusalClearsFlag = true};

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

Items row(const QString& caption, Box& box, const Item& beside = stretch)
{
    return {caption, box.wide(inputWidth), beside};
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

/// An AVB that gives the site class locks the box of the class; a refused one frees it.
Rule siteIndexRule(BlockEditor& edited)
{
    return [&edited](R& r) {
        const Verdict verdict = checkSiteIndex(r, edited.flag(&R::t8), edited.regulation, quality);
        if (!verdict.accepted)
            edited.state.siteClassLocked = false;
        else if (r.p28 != 0)
            edited.state.siteClassLocked = true;
        return verdict;
    };
}

Rule speciesRule(BlockEditor& edited)
{
    return [&edited](R& r) {
        const Verdict verdict = checkSpecies(r, edited.flag(&R::t7), edited.regulation, quality);
        if (isSiteIndex(r.p28))
            edited.state.siteClassLocked = true;
        return verdict;
    };
}

Items speciesRow(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    const Rule rule = speciesRule(edited);
    Box& box = page.input(&R::s55, rule, Trigger::Stand).length(3).upper();
    // Leaving the list writes the record's completeness, whether or not a species was picked.
    box.onMenu([&edited, &box, rule] {
        if (!edited.current.isEditable())
            return false;
        const bool picked = pickSpeciesCode(edited.lists, edited.workspace, box, edited.current.record->s55);
        if (picked && edited.current.apply(rule).announce())
            edited.state.status.follow(Trigger::Stand, *edited.current.record);
        store(edited.current, [&edited](R& r) { writeCompleteness(r, edited.flags()); });
        return picked;
    });
    box.setStatusTip("         Pravým tlačítkem myši \"Seznam dřevin\"");
    return orvela::speciesRow(page, box, edited.regulation, {.abbreviationLength = 6, .paired = false});
}

Items siteRow(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    Box& index = page.input(&R::p28, siteIndexRule(edited), Trigger::Stand);
    Box& siteClass = page.input(
        &R::bos,
        [&edited](R& r) {
            return checkSiteClass(r, edited.flag(&R::t8), edited.current.stored().bos, edited.regulation,
                                  quality);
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
    // The name of every method of the table is shown whole.
    Box& methodName = page.shownText("metoda", methodText, 27);
    int longest = 0;
    for (char code = '0'; code <= '9'; ++code)
        longest = std::max(
            longest, methodName.fontMetrics().horizontalAdvance(edited.methodText(std::string(1, code))));
    methodName.setMinimumWidth(longest + widthOfCharacters(methodName, 2));
    return {
        {"Zdroj dat:", source},
        {volumeCaption, volume.wide(inputWidth), hint("m3 b.k.")},
        {diameterCaption, diameter.wide(inputWidth), hint("cm")},
        {"Porostní zásoba:", page.shown(&R::dr_zas_cel).bare().wide(inputWidth),
         hint("(z LHP b.k., z RT s k.)")},
        {methodCaption, method.wide(inputWidth), across({methodName, hint("(metoda měření)")})},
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

} // namespace

QWidget& blockIdentification(const BlockPage& page)
{
    Items stand = standBoxes(page, {.compartmentWidth = 5, .storeyWidth = 4, .leaving = Leaving::Stores});
    stand.push_back(stretch);
    return card("Identifikační údaje", down({across(stand), aligned({speciesRow(page)})}));
}

QWidget& blockInputs(const BlockPage& page)
{
    BlockEditor& edited = page.edited;
    const auto areaRule = [&edited](Verdict (*check)(R&, bool&, const Areas&), bool R::*flag) {
        return [&edited, check, flag](R& r) { return check(r, edited.flag(flag), areas); };
    };
    const Rule stocking = [&edited](R& r) { return checkStocking(r, edited.flag(&R::t6)); };
    std::vector<Items> rows{
        row(areas.groupCaption,
            page.input(&R::p17, areaRule(checkGroupArea, &R::t1), Trigger::Stand, Leaving::Stores).grouped(),
            hint("m2")),
        row("Výměra dřeviny:",
            page.input(&R::p25, areaRule(checkSpeciesArea, &R::t2), Trigger::Stand).grouped(), hint("m2")),
        row(areas.shareCaption, page.input(&R::zast, areaRule(checkShare, &R::t2), Trigger::Stand),
            hint("%")),
        row("Zakmenění:", page.input(&R::p22, stocking, Trigger::Stand)),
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

QWidget& blockModels(const BlockPage& page)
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

} // namespace orvela
