/*
 * Binds the texts of a report layout to a table, so that the report gets ready formulas, phrases
 * and filters. Definitions are bound first, in their written order, and the remaining texts can
 * then use them beside the caller's names. Each text starts with a fresh count of expanded
 * characters, and a failure on the way is rethrown with the layout's path.
 */
#include "platform/reports/bound_layout.h"

#include "platform/files/czech.h"
#include "platform/files/failure.h"

#include <map>

namespace orvela {
namespace {

/// How many characters the definitions that one text uses may have when they are written out in full. Names
/// defined by other names could otherwise double with every line, or nest until the stack runs out.
constexpr qsizetype longestExpansion = 2000;

/// Many columns of a line may ask for one name, so its value is kept until another record comes.
Expression::Name remembering(const Expression::Name& name)
{
    struct Memory {
        const Table* table = nullptr;
        int row = 0;
        Value value;
    };
    // Copies of this name share one Memory through the pointer, so columns that use it for the
    // same row compute it once. The table is part of the key because rows of two tables can have
    // the same index. If compute() throws, the old entry stays as it was.
    return {name.type,
            [compute = name.value, last = std::make_shared<Memory>()](Row row) {
                if (last->table != &row.table() || last->row != row.index())
                    *last = {&row.table(), row.index(), compute(row)};
                return last->value;
            },
            name.sources};
}

class Binder {
public:
    Binder(const Table& table, const Expression::Names& callers) : table_(table), callers_(callers) {}

    BoundLayout bind(const ReportLayout& layout)
    {
        // A definition is stored only after its own text is bound, so it can use earlier ones but
        // not itself, and no cycle can arise. A repeated name replaces the earlier meaning for the
        // texts that follow.
        for (const auto& definition : layout.definitions) {
            // This has to be a statement of its own: binding the text fills expansion_, which the
            // next line reads. If A has 10 characters and B is "A + A", with A looked up twice,
            // B's length is 5 + 20 = 25.
            Expression::Name meaning = remembering(meaningOf(definition));
            defined_[definition.name.toLower()] = {std::move(meaning), definition.text.size() + expansion_};
        }

        BoundLayout bound{phrase(layout.title), phrase(layout.subtitle), phrase(layout.running),
                          phrase(layout.footer), condition(layout.incomplete)};
        for (const auto& fact : layout.facts)
            bound.facts.push_back({fact.name, phrase(fact.text), condition(fact.when)});
        for (const auto& group : layout.groups)
            bound.groups.push_back(
                {phrase(group.key), phrase(group.heading), phrase(group.total), group.without});
        // The mark becomes an ordinary column without a heading, shown just for records that meet
        // the condition. It goes in before the layout's own columns.
        if (bound.incomplete)
            bound.columns.push_back(column({.text = incompleteMark.toString(), .when = layout.incomplete}));
        for (const auto& described : layout.columns)
            bound.columns.push_back(column(described));
        for (const auto& note : layout.notes)
            bound.notes.push_back({phrase(note.text), condition(note.when)});
        return bound;
    }

private:
    struct Defined {
        Expression::Name meaning;
        qsizetype length = 0; ///< written out in full
    };

    /// For the next text.
    Expression::Names names()
    {
        expansion_ = 0;
        return [this](const QString& name) -> std::optional<Expression::Name> {
            // Names are compared in lower case, and a definition hides a caller's name that is
            // spelt the same.
            const auto found = defined_.find(name.toLower());
            if (found == defined_.end())
                return callers_ ? callers_(name) : std::nullopt;
            expansion_ += found->second.length;
            if (expansion_ > longestExpansion)
                throw Failure(QString("Výraz s názvem „%1“ je po dosazení příliš dlouhý.").arg(name));
            return found->second.meaning;
        };
    }

    Expression::Name meaningOf(const ReportLayout::Definition& definition)
    {
        if (definition.isPhrase) {
            Phrase text = phrase(definition.text);
            // The sources are taken before the phrase is moved away.
            auto sources = text.sources();
            return {FieldType::Character, std::move(text), std::move(sources)};
        }
        const Expression formula(definition.text, table_, names());
        return {formula.type(), formula, formula.sources()};
    }

    Phrase phrase(const QString& text) { return {text, table_, names()}; }

    Filter condition(const QString& text)
    {
        // An empty text gives an empty Filter, not one that refuses every row; appliesTo() takes
        // that as a yes.
        return text.isEmpty() ? Filter() : filterOf(text, table_, names());
    }

    BoundLayout::Column column(const ReportLayout::Column& column)
    {
        std::optional<Expression> number;
        if (!column.number.isEmpty()) {
            number.emplace(column.number, table_, names());
            // Checked while binding, since numberOf() later takes a double out of the value
            // without asking.
            if (number->type() != FieldType::Numeric)
                throw Failure(QString("Výraz „%1“ nedává číslo.").arg(column.number));
        }
        // The values follow the order of the members of BoundLayout::Column, so a member added
        // there needs its place here too. The printed heading stays blank at this point, and the
        // written one goes last.
        return {phrase(column.heading), {},         column.unit,
                phrase(column.text),    number,     condition(column.when),
                column.decimals,        column.sum, column.heading};
    }

    const Table& table_;
    const Expression::Names& callers_;
    std::map<QString, Defined> defined_;
    qsizetype expansion_ = 0; ///< of the text that is being bound
};

} // namespace

QString BoundLayout::Column::shown(Row row) const
{
    // A column that doesn't apply gives an empty text, not a zero. Where a column has both a
    // number and a text, the number is shown.
    if (!appliesTo(row))
        return {};
    return number ? czechNumber(numberOf(row), decimals) : text(row);
}

BoundLayout bindLayout(const ReportLayout& layout, const Table& table, const Expression::Names& names)
{
    try {
        return Binder(table, names).bind(layout);
    } catch (const Failure& failure) {
        QString cause = failure.message();
        if (cause.endsWith('.'))
            cause.chop(1);
        throw FileFailure(layout.path, "má chybu: " + cause);
    }
}

} // namespace orvela
