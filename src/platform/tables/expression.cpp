/*
 * Compiles the text of an expression into a tree of closures that can be called for a row. Parser
 * reads the tokens by recursive descent, the weakest binding outermost, and joins operands through
 * applied, which matches their types, so mistakes of form and type come up while parsing. On the
 * way it collects the indexes of the fields it meets, and operands carry their sources upwards.
 * filterOf wraps such a tree as a condition, and termsOf uses the tokens alone to split a key.
 */
#include "platform/tables/expression.h"

#include "platform/tables/expression_functions.h"
#include "platform/tables/expression_tokens.h"

#include <algorithm>

namespace orvela {
namespace {

Operand constant(FieldType type, Value value)
{
    // An empty list of sources says that no field matters, unlike a missing list, which says that
    // they aren't known.
    return {type, [value = std::move(value)](Row) { return value; }, std::vector<int>()};
}

Operand fieldOperand(const Field& field, int index)
{
    if (field.type == FieldType::Character)
        return {field.type,
                [index, width = field.width](Row row) { return row.text(index).leftJustified(width); },
                std::vector{index}};
    // Without sources here, sourcesOf leaves whatever is built on a memo field without them too.
    if (field.type == FieldType::Memo) // its bytes only say where the text is
        return {FieldType::Character, [index](Row row) { return row.value(index); }};
    return {field.type, [index](Row row) { return row.value(index); }, std::vector{index}};
}

/// A list in braces would copy the operand with everything below it, at each level anew.
std::vector<Operand> alone(Operand operand)
{
    std::vector<Operand> operands;
    operands.push_back(std::move(operand));
    return operands;
}

/// Recursive descent, with one function for each strength of binding.
class Parser {
public:
    Parser(const QString& text, const Table& table, const Expression::Names& names, std::vector<int>& fields)
        : text_(text), tokens_(tokensOf(text)), table_(table), names_(names), fields_(fields)
    {}

    Operand whole()
    {
        Operand result = disjunction();
        if (tokens_[next_].kind != Token::Kind::End)
            throw malformed();
        return result;
    }

private:
    using Signs = std::initializer_list<QStringView>;

    Operand disjunction() { return chain({u"or"}, &Parser::conjunction); }
    Operand conjunction() { return chain({u"and"}, &Parser::negation); }
    // Takes a whole comparison, so not a = b negates a = b, and calls itself for not not a.
    Operand negation() { return take({u"not", u"!"}) ? apply("not", alone(negation())) : comparison(); }
    Operand comparison()
    {
        return chain({u"=", u"==", u"<>", u"!=", u"#", u"<", u"<=", u">", u">="}, &Parser::sum);
    }
    Operand sum() { return chain({u"+", u"-"}, &Parser::product); }
    Operand product() { return chain({u"*", u"/"}, &Parser::factor); }

    Operand chain(Signs signs, Operand (Parser::*operand)())
    {
        Operand left = (this->*operand)();
        // Looping rather than recursing on the right groups from the left: 10 - 4 - 3 is (10 - 4)
        // - 3 = 3.
        while (const auto sign = take(signs)) {
            std::vector<Operand> operands = alone(std::move(left));
            operands.push_back((this->*operand)());
            // The spellings of unequal become one here, as the list of functions knows only <>.
            left = apply(sign == u"!=" || sign == u"#" ? "<>" : *sign, std::move(operands));
        }
        return left;
    }

    Operand factor()
    {
        // A sign before a factor binds tighter than * and /, so -2 * 3 is (-2) * 3.
        if (const auto sign = take({u"+", u"-"}))
            return apply(*sign, alone(factor()));
        if (const auto flag = take({u".t.", u".f."}))
            return constant(FieldType::Logical, flag == u".t.");
        if (take({u"("})) {
            Operand inner = disjunction();
            closeBracket();
            return inner;
        }

        // At the End token this steps past the list, but malformed is thrown before another token
        // is read.
        const Token& token = tokens_[next_++];
        if (token.kind == Token::Kind::Number)
            return constant(FieldType::Numeric, token.text.toDouble());
        if (token.kind == Token::Kind::Text)
            return constant(FieldType::Character, token.text);
        if (token.kind == Token::Kind::Name)
            return take({u"("}) ? call(token.text) : named(token.text);
        throw malformed();
    }

    Operand call(const QString& function)
    {
        std::vector<Operand> arguments;
        do
            arguments.push_back(disjunction());
        while (take({u","}));
        closeBracket();
        return apply(function, std::move(arguments));
    }

    Operand named(const QString& name)
    {
        // A field of the table wins over a caller's name that is spelt the same.
        if (names_ && !table_.findField(name)) {
            if (auto known = names_(name))
                return *std::move(known);
        }
        const int index = table_.fieldIndex(name);
        // Only fields named directly get into fields_, once each; what a caller's name reads shows
        // in its sources alone.
        if (std::ranges::count(fields_, index) == 0)
            fields_.push_back(index);
        return fieldOperand(table_.fields()[index], index);
    }

    Operand apply(const QString& name, std::vector<Operand> operands) const
    {
        if (auto result = applied(name, std::move(operands)))
            return *std::move(result);
        throw expressionFailure(text_, "nelze vyhodnotit: " + name.toUpper() + " nelze takto použít");
    }

    std::optional<QString> take(Signs signs)
    {
        const Token& token = tokens_[next_];
        if (std::ranges::none_of(signs, [&](QStringView sign) { return token.isSign(sign); }))
            return std::nullopt;
        ++next_;
        return token.text;
    }

    void closeBracket()
    {
        if (!take({u")"}))
            throw malformed();
    }

    Failure malformed() const { return expressionFailure(text_, "je neúplný nebo chybně sestavený"); }

    const QString& text_;
    const std::vector<Token> tokens_;
    std::size_t next_ = 0;
    const Table& table_;
    const Expression::Names& names_;
    std::vector<int>& fields_;
};

} // namespace

// The parser writes into fields_ while root_ is being initialised, so fields_ must stay declared
// before root_.
Expression::Expression(const QString& text, const Table& table, const Names& names)
    : root_(Parser(text, table, names, fields_).whole())
{}

FieldType Expression::type() const
{
    return root_.type;
}

Value Expression::operator()(Row row) const
{
    return root_.value(row);
}

Filter filterOf(const QString& condition, const Table& table, const Expression::Names& names)
{
    if (condition.trimmed().isEmpty())
        return {};
    const Expression expression(condition, table, names);
    if (expression.type() != FieldType::Logical)
        throw expressionFailure(condition, "není podmínkou");
    // The closure owns a copy of the expression, and the type check above is what lets
    // std::get<bool> succeed.
    return [expression](Row row) { return std::get<bool>(expression(row)); };
}

std::optional<std::vector<int>> sourcesOf(const std::vector<const std::optional<std::vector<int>>*>& parts)
{
    std::vector<int> all;
    for (const auto* part : parts) {
        if (!*part)
            return std::nullopt;
        for (const int field : **part) {
            if (std::ranges::count(all, field) == 0)
                all.push_back(field);
        }
    }
    return all;
}

QStringList termsOf(const QString& key)
{
    if (key.trimmed().isEmpty())
        return {};
    QStringList terms;
    qsizetype start = 0;
    int depth = 0;
    for (const Token& token : tokensOf(key)) {
        // The bracket is counted before the test, and a + inside quotes is part of a text token,
        // so left(a+b, 3)+'x+y' gives two terms, left(a+b, 3) and 'x+y'.
        depth += token.isSign(u"(") - token.isSign(u")");
        if (depth == 0 && token.isSign(u"+")) {
            terms += key.sliced(start, token.position - start).trimmed();
            start = token.position + 1;
        }
    }
    return terms << key.sliced(start).trimmed();
}

} // namespace orvela
