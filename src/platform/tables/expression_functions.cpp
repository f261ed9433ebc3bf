/*
 * Holds the operators and functions of the expression language as a list of ordinary C++
 * functions, whose signatures give the types by which they are found. applied picks an entry by
 * name and operand types while an expression is parsed, and returns an operand that evaluates its
 * own operands for a row and then calls the function. Several entries may share a name, so the
 * types decide, and then the order in the list. choiceOf replaces the usual evaluation for the
 * three that needn't look at all of their operands.
 */
#include "platform/tables/expression_functions.h"

#include "platform/basics/rounding.h"
#include "platform/files/code_page.h"
#include "platform/files/czech.h"

#include <algorithm>
#include <cmath>

namespace orvela {
namespace {

using Text = const QString&;

// The last branch takes whatever is not text, number or truth value for a date, so a function with
// another parameter type would be filed as one for dates.
template <class T>
constexpr FieldType typeOf()
{
    if constexpr (std::is_same_v<T, QString>)
        return FieldType::Character;
    else if constexpr (std::is_same_v<T, double>)
        return FieldType::Numeric;
    else if constexpr (std::is_same_v<T, bool>)
        return FieldType::Logical;
    else
        return FieldType::Date;
}

// Each operand is evaluated for the row and must hold exactly the parameter's type, or std::get
// throws; applied has compared the types before it gets here.
template <class Result, class... Parameters, std::size_t... index>
Value call(Result (*compute)(Parameters...), const Operand* operands, Row row, std::index_sequence<index...>)
{
    return compute(std::get<std::decay_t<Parameters>>(operands[index].value(row))...);
}

/// One meaning of a name. Its types are those of the C++ function that it is made from.
struct Function {
    // Wraps the typed function pointer in a closure of one common form, so that functions of
    // different signatures fit in one vector.
    template <class Result, class... Parameters>
    Function(const char* name, Result (*compute)(Parameters...))
        : name(name), parameters{typeOf<std::decay_t<Parameters>>()...}, result(typeOf<Result>()),
          evaluate([compute](const Operand* operands, Row row) {
              return call(compute, operands, row, std::index_sequence_for<Parameters...>());
          })
    {}

    QString name;
    std::vector<FieldType> parameters;
    FieldType result;
    std::function<Value(const Operand*, Row)> evaluate;
};

/// A number as a count of characters. No field is wider, and no expression can ask for gigabytes.
int length(double number)
{
    // Cuts off fractions and keeps to 0 to 255: 3.9 gives 3, 300 gives 255, and a negative number
    // or NaN gives 0.
    return number > 0 ? static_cast<int>(std::min(number, 255.0)) : 0;
}

QString trimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString trimmedLeft(Text text)
{
    return text.sliced(std::ranges::find_if(text, [](QChar c) { return c != u' '; }) - text.begin());
}

QString str(double number, double width, double decimals)
{
    // rightJustified pads but doesn't cut, so str(1234, 3, 0) is 1234, longer than asked.
    return czechNumber(number, length(decimals), Groups::None)
        .replace(u',', u'.')
        .rightJustified(length(width));
}

/// The number that the text begins with, after blanks; 0 where none does. Blanks and digits are those of
/// ASCII only (tab, line feed, vertical tab, form feed and carriage return count as blanks; a no-break blank
/// does not), as Qt's regular expressions had them, which read it before and took longer.
double val(Text text)
{
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    const auto skip = [&](qsizetype& end, const auto& belongs) {
        while (end < text.size() && belongs(text[end]))
            ++end;
    };
    // Moves over blanks, one sign, digits, a point and digits; of " 12.5 ha" the first 5
    // characters remain and give 12.5.
    qsizetype end = 0;
    skip(end, [](QChar character) { return QStringView(u" \t\n\v\f\r").contains(character); });
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    skip(end, isDigit);
    if (end < text.size() && text[end] == u'.')
        ++end;
    skip(end, isDigit);
    return parseNumber(QStringView(text).first(end)).value_or(0);
}

/// By character codes, the shorter text counting as padded with blanks.
int compared(Text first, Text second)
{
    const qsizetype width = std::max(first.size(), second.size());
    return encoded(first.leftJustified(width)).compare(encoded(second.leftJustified(width)));
}

template <class T>
int compared(T first, T second)
{
    return first < second ? -1 : first > second;
}

template <class T>
void addComparisons(std::vector<Function>& functions)
{
    functions.insert(functions.end(), {
                                          {"==", +[](T a, T b) { return compared(a, b) == 0; }},
                                          {"=", +[](T a, T b) { return compared(a, b) == 0; }},
                                          {"<>", +[](T a, T b) { return compared(a, b) != 0; }},
                                          {"<", +[](T a, T b) { return compared(a, b) < 0; }},
                                          {"<=", +[](T a, T b) { return compared(a, b) <= 0; }},
                                          {">", +[](T a, T b) { return compared(a, b) > 0; }},
                                          {">=", +[](T a, T b) { return compared(a, b) >= 0; }},
                                      });
    // Both branches share one type, so for an iif that mixes text and number applied finds no
    // entry.
    functions.emplace_back(
        "iif", +[](bool condition, T yes, T no) { return condition ? yes : no; });
}

/// Of two with the same name and types, the earlier holds.
std::vector<Function> allFunctions()
{
    // The text forms of = and <> must stay ahead of those that addComparisons adds: "abc" = "ab"
    // holds here, though compared finds the two different. substr counts from 1, and a start of 0
    // or less acts as 1. In round one of the two lengths is 0, so 2 gives 2 and -2 gives -2,
    // neither beyond 255. dtos turns an invalid date into 8 blanks, which keeps joined keys
    // aligned.
    std::vector<Function> functions = {
        {"or", +[](bool a, bool b) { return a || b; }},
        {"and", +[](bool a, bool b) { return a && b; }},
        {"not", +[](bool a) { return !a; }},
        {"=", +[](Text a, Text b) { return a.startsWith(b); }},
        {"<>", +[](Text a, Text b) { return !a.startsWith(b); }},
        {"+", +[](Text a, Text b) -> QString { return a + b; }},
        {"+", +[](double a, double b) { return a + b; }},
        {"-", +[](double a, double b) { return a - b; }},
        {"*", +[](double a, double b) { return a * b; }},
        {"/", +[](double a, double b) { return b == 0 ? 0 : a / b; }},
        {"+", +[](double a) { return a; }},
        {"-", +[](double a) { return 0 - a; }},

        {"upper", +[](Text text) { return text.toUpper(); }},
        {"lower", +[](Text text) { return text.toLower(); }},
        {"alltrim", +[](Text text) { return trimmedLeft(trimmedRight(text)); }},
        {"ltrim", trimmedLeft},
        {"rtrim", trimmedRight},
        {"trim", trimmedRight},
        {"left", +[](Text text, double count) { return text.left(length(count)); }},
        {"right", +[](Text text, double count) { return text.right(length(count)); }},
        {"substr", +[](Text text, double from) { return text.mid(length(from - 1)); }},
        {"substr",
         +[](Text text, double from, double count) { return text.mid(length(from - 1), length(count)); }},
        {"padl", +[](Text text, double width) { return text.rightJustified(length(width), u' ', true); }},
        {"padr", +[](Text text, double width) { return text.leftJustified(length(width), u' ', true); }},
        {"str", +[](double number) { return str(number, 10, 0); }},
        {"str", +[](double number, double width) { return str(number, width, 0); }},
        {"str", str},
        {"val", val},
        {"dtos", +[](QDate date) { return date.toString(u"yyyyMMdd").leftJustified(8); }},
        {"empty", +[](Text text) { return text.trimmed().isEmpty(); }},
        {"empty", +[](double number) { return number == 0; }},
        {"abs", +[](double number) { return std::abs(number); }},
        {"int", +[](double number) { return std::trunc(number); }},
        {"round", +[](double number,
                      double decimals) { return rounded(number, length(decimals) - length(-decimals)); }},
    };
    addComparisons<QString>(functions);
    addComparisons<double>(functions);
    addComparisons<bool>(functions);
    addComparisons<QDate>(functions);
    return functions;
}

/// IIF, .AND. and .OR. evaluate only the operand that decides: an annex asks IIF(forest, a, b) of every
/// record, and the price that the other kind of land would have is costly to work out and then thrown away.
std::optional<std::function<Value(Row)>> choiceOf(const QString& function,
                                                  const std::vector<Operand>& operands)
{
    using Evaluation = std::function<Value(Row)>;
    const auto flag = [](const Evaluation& operand, Row row) { return std::get<bool>(operand(row)); };
    if (function == u"iif")
        return [=, condition = operands[0].value, yes = operands[1].value, no = operands[2].value](Row row) {
            return flag(condition, row) ? yes(row) : no(row);
        };
    if (function == u"and")
        return [=, first = operands[0].value, second = operands[1].value](Row row) -> Value {
            return flag(first, row) && flag(second, row);
        };
    if (function == u"or")
        return [=, first = operands[0].value, second = operands[1].value](Row row) -> Value {
            return flag(first, row) || flag(second, row);
        };
    return std::nullopt;
}

} // namespace

std::optional<Operand> applied(const QString& name, std::vector<Operand> operands)
{
    // Built once and never changed, so the address of an entry stays valid, which the closure
    // below relies on.
    static const std::vector<Function> functions = allFunctions();
    // Names of four letters or more match as a beginning, so subs finds substr, while iif or str
    // must match in full. The number and types of the operands must agree too, which is how str
    // with one, two or three operands finds its entry.
    const auto found = std::ranges::find_if(functions, [&](const Function& function) {
        return (name.size() >= 4 ? function.name.startsWith(name) : function.name == name) &&
               std::ranges::equal(function.parameters, operands, {}, {}, &Operand::type);
    });
    if (found == functions.end())
        return std::nullopt;
    std::vector<const std::optional<std::vector<int>>*> parts;
    for (const Operand& operand : operands)
        parts.push_back(&operand.sources);
    // The sources take in all operands, even where a choice evaluates just some, because which
    // ones it needs can change with the row. They are worked out before operands is moved away
    // below, as parts points into it.
    auto sources = sourcesOf(parts);
    if (const auto choice = choiceOf(found->name, operands))
        return Operand{found->result, *std::move(choice), std::move(sources)};
    // The closure owns the operands and passes them on as a plain array, whose length the match of
    // types has already made right.
    return Operand{found->result,
                   [function = &*found, operands = std::move(operands)](Row row) {
                       return function->evaluate(operands.data(), row);
                   },
                   std::move(sources)};
}

} // namespace orvela
