#include "platform/reports/bound_layout.h"

#include "platform/files/czech.h"
#include "platform/files/failure.h"

#include <map>

namespace orvela {
namespace {

/// Many columns of a line may ask for one name, so its value is kept until another record comes.
Expression::Name remembering(const Expression::Name& name)
{
    struct Memory {
        const Table* table = nullptr;
        int row = 0;
        Value value;
    };
    return {name.type, [compute = name.value, last = std::make_shared<Memory>()](Row row) {
                if (last->table != &row.table() || last->row != row.index())
                    *last = {&row.table(), row.index(), compute(row)};
                return last->value;
            }};
}

class Binder {
public:
    Binder(const Table& table, const Expression::Names& callers) : table_(table), callers_(callers) {}

    BoundLayout bind(const ReportLayout& layout)
    {
        for (const auto& definition : layout.definitions)
            defined_.insert_or_assign(definition.name.toLower(), remembering(meaningOf(definition)));

        BoundLayout bound{phrase(layout.title), phrase(layout.subtitle), phrase(layout.running),
                          phrase(layout.footer), condition(layout.incomplete)};
        for (const auto& fact : layout.facts)
            bound.facts.push_back({fact.name, phrase(fact.text)});
        for (const auto& group : layout.groups)
            bound.groups.push_back({phrase(group.key), phrase(group.heading), phrase(group.total)});
        if (bound.incomplete)
            bound.columns.push_back(column({.text = incompleteMark.toString(), .when = layout.incomplete}));
        for (const auto& described : layout.columns)
            bound.columns.push_back(column(described));
        for (const auto& note : layout.notes)
            bound.notes.push_back({phrase(note.text), condition(note.when)});
        return bound;
    }

private:
    Expression::Names names() const
    {
        return [this](const QString& name) -> std::optional<Expression::Name> {
            if (const auto found = defined_.find(name.toLower()); found != defined_.end())
                return found->second;
            return callers_ ? callers_(name) : std::nullopt;
        };
    }

    Expression::Name meaningOf(const ReportLayout::Definition& definition) const
    {
        if (definition.isPhrase)
            return {FieldType::Character, phrase(definition.text)};
        const Expression formula(definition.text, table_, names());
        return {formula.type(), formula};
    }

    Phrase phrase(const QString& text) const { return {text, table_, names()}; }

    Filter condition(const QString& text) const
    {
        return text.isEmpty() ? Filter() : filterOf(text, table_, names());
    }

    BoundLayout::Column column(const ReportLayout::Column& column) const
    {
        std::optional<Expression> number;
        if (!column.number.isEmpty()) {
            number.emplace(column.number, table_, names());
            if (number->type() != FieldType::Numeric)
                throw Failure(QString("Výraz „%1“ nedává číslo.").arg(column.number));
        }
        return {column.heading,         column.unit,     phrase(column.text), number,
                condition(column.when), column.decimals, column.sum};
    }

    const Table& table_;
    const Expression::Names& callers_;
    std::map<QString, Expression::Name> defined_;
};

} // namespace

QString BoundLayout::Column::shown(Row row) const
{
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
