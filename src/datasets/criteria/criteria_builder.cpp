/*
 * Builds a selection criterion as text from clicks in a form: a field is picked from the list,
 * then a comparison, then a typed value, and the handlers append their tokens to one shared
 * string. The flag `takesValue` guides the order: a comparison opens the value box and "Přenes",
 * and picking a field or transferring a value closes them again. fieldToken and valueToken write
 * the syntax that Criterion::parse reads, and a criterion that isn't blank must pass it before OK
 * closes the form.
 */
#include "datasets/criteria/criteria_builder.h"

#include "datasets/criteria/criterion.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "workspace/workspace.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>

namespace orvela {
namespace {

// blockFields picks from this list by index, so a row inserted, dropped or moved here shifts its
// choice: index 9 has to stay the land kind and 28 the last row.
constexpr CriteriaField valuationFields[] = {
    {" Obec", "obec"},
    {" Číslo katastru", "ckat"},
    {" Katastr", "katastr"},
    {" List vlastnictví", "lv"},
    {" Parcela", "parcela"},
    {" Podlomení", "podlomeni"},
    {" Díl", "dil"},
    {" Část", "cast"},
    {" Identifikace vlastníka", "ico"},
    {" Druh pozemku", "dr_p"},
    {" Oddělení", "x40"},
    {" Porost", "x41"},
    {" Porostní skupina", "y39"},
    {" Etáž", "x411"},
    {" Plocha PS", "p17"},
    {" Plocha dřeviny", "p25"},
    {" Kód/zkratka dřeviny ", "s55"},
    {" Věk počátku LHP", "p18"},
    {" Upravený věk k počátku LHP", "veku"},
    {" Hospodářský soubor", "hs"},
    {" Soubor lesních typů", "p21_p21ch"},
    {" Zakmenění", "p22"},
    {" Absolutní výšková bonita", "p28"},
    {" Relativní bonitní stupeň", "bos"},
    {" Obmýtí", "obm"},
    {" Porostní zásoba", "dr_zas_cel"},
    {" Těžba obnovní ", "dr_to"},
    {" Těžba výchovná", "dr_tv"},
    {" Tlouštka", "tloustka"},
};

// A block has no parcel: its list starts with the land kind, then the owner, then the stand as above.
constexpr CriteriaField blockFields[] = {
    valuationFields[9],  valuationFields[8],  valuationFields[10], valuationFields[11], valuationFields[12],
    valuationFields[13], valuationFields[14], valuationFields[15], valuationFields[16], valuationFields[17],
    valuationFields[18], valuationFields[19], valuationFields[20], valuationFields[21], valuationFields[22],
    valuationFields[23], valuationFields[24], valuationFields[25], valuationFields[26], valuationFields[27],
    valuationFields[28],
};

constexpr int longestValue = 60;   ///< that can be typed
constexpr int longestShown = 1000; ///< of the criterion as it grows; the box scrolls

const QString speciesField = "s55";
const QString siteTypeField = "p21_p21ch";
// What the value box starts with for a text field; the blank between the quotes is selected on
// entry, so typing replaces it.
const QString quoted = "\" \"";

/// The species codes by their abbreviations, from the species list.
class Abbreviations {
public:
    explicit Abbreviations(const Workspace& workspace) : table_(Table::read(workspace.pthc + "naz_drv.dbf"))
    {}

    // Expects the abbreviation trimmed and in capitals, since only the stored side is brought to
    // that form here. Rows marked deleted are skipped, the first match wins, and a code of one
    // character is filled up to two with a blank behind it.
    std::optional<QString> codeOf(const QString& abbreviation) const
    {
        for (int row = 0; row < table_.count(); ++row) {
            if (!table_[row].isDeleted() && table_[row].text("zkratka").trimmed().toUpper() == abbreviation)
                return table_[row].text("s55").leftJustified(2);
        }
        return std::nullopt;
    }

private:
    Table table_;
};

/// The text between the first double quote and the next one, or the end.
QString betweenQuotes(const QString& value)
{
    // Callers pass a value that has its opening quote. Without a closing one the rest of the text
    // counts.
    const qsizetype opening = value.indexOf(u'"');
    const qsizetype closing = value.indexOf(u'"', opening + 1);
    return closing < 0 ? value.mid(opening + 1) : value.mid(opening + 1, closing - opening - 1);
}

/// The token of a value typed for `field`: a quoted text in allt(, a species code of one character after
/// a blank, or a number as typed.
QString valueToken(QString value, const QString& field, const Abbreviations& abbreviations)
{
    // For a field that isn't text the box starts filled with blanks, so these go first. A value
    // without a leading quote is then passed on as typed, except that a site type gets capitals.
    value = value.trimmed();
    if (!value.startsWith(u'"'))
        return field == siteTypeField ? value.toUpper() : value;
    if (field == speciesField) {
        const QString inside = betweenQuotes(value);
        const QString typed = inside.trimmed();
        // A letter in front means an abbreviation instead of a code. One that isn't in the list
        // stays as typed and is compared as plain text.
        if (!typed.isEmpty() && typed.front().isLetter()) {
            if (const auto code = abbreviations.codeOf(typed.toUpper()))
                value = '"' + *code + '"';
        }
        // A one-digit code is stored after a blank, so " 1" and "1" both mean spruce, not 10 to 19.
        const QString code = betweenQuotes(value).trimmed();
        if (code.size() == 1)
            return "\" " + code + '"';
    }
    // A species code of two characters ends here as well, "10" as allt("10"). If the closing quote
    // is missing it stays missing, and the parser refuses the criterion at OK.
    return "allt(" + (field == siteTypeField ? value.toUpper() : value) + ")";
}

bool hasType(const QString& field, const Fields& fields, FieldType type)
{
    const auto found = std::ranges::find(fields, field, &Field::name);
    return found != fields.end() && found->type == type;
}

bool isText(const QString& field, const Fields& fields)
{
    return hasType(field, fields, FieldType::Character);
}

/// The token of a field: allt( of a text, the species code as it stands, a number by its name.
QString fieldToken(const QString& field, const Fields& fields)
{
    // The species field keeps its blanks, because the value of a one-digit code begins with one:
    // with allt( around the field, a stored " 1" would be cut to "1" and no longer equal " 1".
    if (field == speciesField || hasType(field, fields, FieldType::Numeric))
        return field.toUpper();
    return "allt(" + field.toUpper() + ")";
}

} // namespace

std::span<const CriteriaField> sql_tab()
{
    return valuationFields;
}

std::span<const CriteriaField> sql_tabs()
{
    return blockFields;
}

std::optional<QString> fild(const Workspace& workspace, const QString& fileName, const Fields& fields,
                            std::span<const CriteriaField> offered)
{
    const Abbreviations abbreviations(workspace);
    // The boxes and handlers below refer to these locals, which holds because form.run() returns
    // before they go out of scope.
    QString criterion;
    QString value;
    std::optional<int> current; ///< the row of the field last chosen
    bool takesValue = false;    ///< the value box and "Přenes" are open
    // Empty until a row has been chosen, since the comparison buttons can be pressed before that.
    const auto currentField = [&] { return current ? QString(offered[*current].field) : QString(); };
    const auto append = [&](const QString& token) { criterion += ' ' + token; };

    // One row per offered field, in the same order, so the position of the cursor is also the
    // index into `offered`.
    Table captions({{.name = "pole", .width = 34}});
    for (const CriteriaField& field : offered)
        captions.set(captions.append(), 0, QString(field.caption));
    Cursor rows(captions);

    Form form("Zadání kritérií výběru  (SQL) pro vytvoření podmnožiny dat ze souboru ");
    Grid& list = form.make<Grid>(rows, Columns{{.field = "pole"}}); // headed by a label above it
    // Runs on a move in the list as well as on a click, so a value that was typed but not
    // transferred gives way to a fresh blank.
    const auto choose = [&] {
        current = rows.position();
        value = isText(currentField(), fields) ? quoted : QString(20, u' ');
    };
    list.sized(std::min(int(offered.size()), 16), 34).onMoved(choose).onClicked(choose).onActivated([&] {
        choose();
        takesValue = false;
        append(fieldToken(currentField(), fields));
    });
    list.setObjectName("pole");
    list.horizontalHeader()->setVisible(false);

    Box& source = form.box(shownText(fileName, 40)).named("soubor");
    source.setEnabled(false);
    // The pair is a start and a length: the untouched `" "` gives 1 and 1, while `"SM"` gives 1
    // and 0, which puts the cursor behind the quote and selects nothing.
    Box& valueBox =
        form.box(bound(value, longestValue)).named("hodnota").selectsOnEntry([](const QString& text) {
            // Into the quotes, in place of the blank between them.
            return text.startsWith(u'"') ? std::pair(1, text.size() > 2 && text[1] == u' ' ? 1 : 0)
                                         : std::pair(0, int(text.size()));
        });
    form.enabledWhen(valueBox, [&] { return takesValue; });

    const auto comparing = [&](const char* token) {
        // `token` is copied because the handler outlives this call; the rest are locals of fild
        // and may be held by reference.
        return [&, token] {
            criterion += token;
            takesValue = true;
            // The value box stays disabled until a refresh, and a disabled widget can't take the
            // focus, so the refresh has to come first.
            form.refresh();
            form.focus(valueBox);
        };
    };
    // After AND, OR or an opening bracket a field comes next, so the focus goes to the list; a
    // closing bracket leaves the focus alone.
    const auto joining = [&](const char* token, bool nextIsField) {
        return [&, token, nextIsField] {
            criterion += token;
            if (nextIsField)
                form.focus(list);
        };
    };
    QPushButton& equal = form.button("&ROVNO", comparing(" ="));
    QPushButton& notEqual = form.button("&NEROVNO", comparing(" <>"));
    QPushButton& greater = form.button("&VĚTŠÍ", comparing(" >"));
    QPushButton& less = form.button("&MENŠÍ", comparing(" <"));
    QPushButton& greaterOrEqual = form.button("VĚ&TŠÍ NEBO ROVNO", comparing(" >="));
    QPushButton& lessOrEqual = form.button("M&ENŠÍ NEBO ROVNO", comparing(" <="));
    QPushButton& both = form.button("&A SOUČASNĚ", joining(" AND", true));
    QPushButton& either = form.button("NE&BO", joining(" OR", true));
    QPushButton& open = form.button("&L.ZÁVORKA", joining(" (", true));
    QPushButton& close = form.button("&P.ZÁVORKA", joining(" )", false));
    QPushButton& undo = form.button("&Zrušit operaci", [&] {
        takesValue = false;
        const qsizetype blank = criterion.lastIndexOf(u' ');
        criterion = blank < 0 ? QString() : criterion.left(blank);
    });
    QPushButton& transfer = form.button("Přene&s", [&] {
        takesValue = false;
        append(valueToken(value, currentField(), abbreviations));
    });
    form.enabledWhen(transfer, [&] { return takesValue; });
    // A criterion that can't be used is refused here, and stays to be mended.
    QPushButton& accept = form.button("&OK - Akceptovat", [&] {
        // parse is called for its check alone, and its result is dropped. When it throws, finish
        // isn't reached and the form stays open. A blank criterion skips the check and is returned
        // as it is.
        if (!criterion.trimmed().isEmpty())
            Criterion::parse(criterion, fields);
        form.finish(true);
    });
    QPushButton& back = form.button("Zpět - Nea&kceptovat", [&] { form.finish(false); });
    form.onEscape([&] { form.finish(false); });

    Box& built = form.box(shownText([&] { return criterion; }, longestShown)).named("dotaz");
    built.setEnabled(false);
    // As wide as the buttons, and the form.
    for (Box* box : {&source, &built})
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    QLabel& caption = label({});
    caption.setObjectName("nazev");
    QLabel& quoteHint = hint({});
    quoteHint.setObjectName("uvozovky");
    form.onRefresh([&] {
        caption.setText(current ? QString(offered[*current].caption).trimmed() : QString());
        quoteHint.setText(current && isText(currentField(), fields) ? "Hodnotu vepište mezi uvozovky" : "");
    });

    form.add(across({down({heading("Kriteriální pole (název - význam)"), list,
                           hint("Dvojí kliknutí myši  - vyberte"), hint("Enter - vyberte")}),
                     down({source, caption, aligned({{"Hodnota výběru:", valueBox}}), quoteHint,
                           across({down({equal, notEqual, greater, less, greaterOrEqual, lessOrEqual}),
                                   down({both, either, open, close, undo, transfer})}),
                           stretch})}));
    form.add(down({"Vytvořený výběr", built}));
    form.addButtons({accept, back});
    form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (!form.run())
        return std::nullopt;
    return criterion;
}

} // namespace orvela
