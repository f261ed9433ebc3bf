/*
 * Turns a selection criterion from text into a tree of comparisons, and tells whether a table row
 * meets it. tokensOf cuts the text into tokens, Parser builds the nodes by recursive descent and
 * resolves field names to indexes, and Node::matches walks the tree for a row. Faults in the text
 * are thrown as Failure while parsing, before a row is looked at. Since the nodes keep only field
 * indexes, the rows have to come from a table whose fields stand in the order given to parse.
 */
#include "datasets/criteria/criterion.h"

#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/tables/record_layout.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace orvela {
namespace {

/// Deeper brackets are refused: each level takes a few frames of the stack, of which Windows gives 2 MB.
constexpr int deepestBrackets = 100;

enum class Comparison { Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

// Trimmed is allt and its opening bracket in one token; the closing bracket comes as an ordinary
// Close. End stands last, so that peek() has a token to look at behind the final word.
enum class TokenKind { Name, Trimmed, Text, Number, Compare, And, Or, Open, Close, End };

struct Token {
    TokenKind kind;
    QString text;               ///< as it stands in the criterion; a text without its quotes
    Comparison comparison = {}; ///< of a Compare
};

// Being noreturn, it can end functions such as operand() and field() without a value to return.
[[noreturn]] void unusable(const QString& reason)
{
    throw Failure("Výběrové kritérium nelze použít: " + reason + ".");
}

/// Only the digits 0 to 9 make numbers.
bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool isNameStart(QChar character)
{
    return character.isLetter() || character == u'_';
}

bool isNamePart(QChar character)
{
    return isNameStart(character) || isDigit(character);
}

/// The comparison that begins at `at`, with its sign.
std::optional<std::pair<QString, Comparison>> comparisonAt(const QString& text, qsizetype at)
{
    // The signs of two characters first, so that "<=" is not read as "<".
    static const std::pair<QString, Comparison> signs[] = {
        {"<>", Comparison::NotEqual}, {"<=", Comparison::LessOrEqual}, {">=", Comparison::GreaterOrEqual},
        {"=", Comparison::Equal},     {"<", Comparison::Less},         {">", Comparison::Greater}};
    for (const auto& sign : signs) {
        if (QStringView(text).sliced(at).startsWith(sign.first))
            return sign;
    }
    return std::nullopt;
}

/// Splits the criterion into its tokens; the last one is End.
std::vector<Token> tokensOf(const QString& text)
{
    // For example, p22 >= 8 AND allt(obec) = "Brno" becomes Name, Compare, Number, And, Trimmed,
    // Name, Close, Compare, Text, End.
    std::vector<Token> tokens;
    qsizetype at = 0;
    while (true) {
        while (at < text.size() && text[at].isSpace())
            ++at;
        if (at == text.size())
            break;
        const QChar character = text[at];
        const qsizetype start = at;
        if (character == u'"') {
            // A text runs to the next quote, so it can't hold a quote itself. The blanks inside it
            // are kept.
            const qsizetype end = text.indexOf(u'"', at + 1);
            if (end < 0)
                unusable("text " + text.mid(at) + " nemá na konci uvozovky");
            tokens.push_back({TokenKind::Text, text.mid(at + 1, end - at - 1)});
            at = end + 1;
        } else if (isDigit(character) ||
                   (character == u'.' && at + 1 < text.size() && isDigit(text[at + 1]))) {
            // Reads 12, 12.5 or .5. A sign isn't part of a number: a minus is refused below as a
            // character that doesn't belong, so a negative number can't be written.
            while (at < text.size() && isDigit(text[at]))
                ++at;
            if (at < text.size() && text[at] == u'.') {
                ++at;
                while (at < text.size() && isDigit(text[at]))
                    ++at;
            }
            // A letter, an underscore or a second dot right behind the number is refused instead
            // of starting a new token; 12ab is reported as 12a, up to the first wrong character.
            if (at < text.size() && (isNamePart(text[at]) || text[at] == u'.'))
                unusable("číslo " + text.mid(start, at - start + 1) + " je zapsáno chybně");
            tokens.push_back({TokenKind::Number, text.mid(start, at - start)});
        } else if (isNameStart(character)) {
            while (at < text.size() && isNamePart(text[at]))
                ++at;
            const QString name = text.mid(start, at - start);
            // These three words count in any case and are reserved, so a field with such a name
            // can't be used.
            const QString word = name.toUpper();
            if (word == "AND") {
                tokens.push_back({TokenKind::And, name});
            } else if (word == "OR") {
                tokens.push_back({TokenKind::Or, name});
            } else if (word == "ALLT") {
                while (at < text.size() && text[at].isSpace())
                    ++at;
                if (at == text.size() || text[at] != u'(')
                    unusable("za " + name + " chybí závorka \"(\"");
                // The bracket is taken here, so it doesn't count towards the limit of nested
                // brackets.
                ++at;
                tokens.push_back({TokenKind::Trimmed, name + "("});
            } else {
                tokens.push_back({TokenKind::Name, name});
            }
        } else if (character == u'(' || character == u')') {
            tokens.push_back({character == u'(' ? TokenKind::Open : TokenKind::Close, QString(character)});
            ++at;
        } else if (const auto sign = comparisonAt(text, at)) {
            tokens.push_back({TokenKind::Compare, sign->first, sign->second});
            at += sign->first.size();
        } else {
            unusable(QString("znak %1 do kritéria nepatří").arg(character));
        }
    }
    tokens.push_back({TokenKind::End, {}});
    return tokens;
}

/// One side of a comparison.
struct Operand {
    enum class Source { Field, TrimmedField, Text, NumericField, Number };
    Source source;
    int field = -1;
    QByteArray text; ///< in Windows-1250, trimmed already for allt(
    double number = 0;

    bool isText() const { return source != Source::NumericField && source != Source::Number; }
};

// Cuts blanks only, not tabs, and returns a view into the caller's bytes, which must outlive it.
QByteArrayView withoutBlanks(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && bytes.front() == ' ')
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && bytes.back() == ' ')
        bytes.chop(1);
    return bytes;
}

} // namespace

// A Compare uses the comparison and its two sides. All and Any use the parts, of which joined()
// gives them at least two.
struct Criterion::Node {
    enum class Kind { Compare, All, Any };
    Kind kind;
    Comparison comparison = {};
    Operand left, right;
    std::vector<std::unique_ptr<Node>> parts; ///< of All and Any

    bool matches(Row row) const;
};

namespace {

using Node = Criterion::Node;

/// The text of a field as stored, in Windows-1250: bare, or without its blanks at both ends. `held`
/// keeps a converted copy alive.
QByteArrayView storedText(Row row, const Operand& operand, QByteArray& held)
{
    const RecordLayout& layout = row.table().layout();
    QByteArrayView bytes;
    // Bytes that are in Windows-1250 already are compared where they lie in the row, without a
    // copy. Otherwise the text is padded to the width of the field before it is converted, so that
    // a bare field has its closing blanks in both cases.
    if (layout.codePage() == CodePage::Windows1250) {
        const std::string_view stored = layout.columns()[operand.field].in(row.bytes());
        bytes = QByteArrayView(stored.data(), qsizetype(stored.size()));
    } else {
        const int width = layout.fields()[operand.field].width;
        held = encoded(row.text(operand.field).leftJustified(width));
        bytes = held;
    }
    return operand.source == Operand::Source::TrimmedField ? withoutBlanks(bytes) : bytes;
}

QByteArrayView textOf(Row row, const Operand& operand, QByteArray& held)
{
    return operand.source == Operand::Source::Text ? QByteArrayView(operand.text)
                                                   : storedText(row, operand, held);
}

double numberOf(Row row, const Operand& operand)
{
    return operand.source == Operand::Source::Number ? operand.number : row.number(operand.field);
}

// Only the sign of `order` counts, as memcmp promises no more than that: negative when the left
// side comes first, 0 when they are equal.
bool holds(Comparison comparison, int order)
{
    switch (comparison) {
    case Comparison::Equal:
        return order == 0;
    case Comparison::NotEqual:
        return order != 0;
    case Comparison::Greater:
        return order > 0;
    case Comparison::Less:
        return order < 0;
    case Comparison::GreaterOrEqual:
        return order >= 0;
    case Comparison::LessOrEqual:
        return order <= 0;
    }
    return false;
}

// Each level of precedence has its method: any() reads parts joined by OR, all() parts joined by
// AND, and condition() a bracket or one comparison. AND therefore binds tighter: a = 1 OR b = 2
// AND c = 3 gives an Any of a = 1 and an All of the other two.
class Parser {
public:
    Parser(const QString& text, const Fields& fields) : tokens_(tokensOf(text)), fields_(fields) {}

    std::unique_ptr<Node> criterion()
    {
        auto root = any();
        // any() stops at the first token that it can't use: a Close without its Open, or the 2 in
        // a = 1 2, where a connective should stand.
        if (peek().kind == TokenKind::Close)
            unusable("pravá závorka nemá svou levou");
        if (peek().kind != TokenKind::End)
            unusable("za podmínkou chybí AND nebo OR před " + shown(peek()));
        return root;
    }

private:
    // References to tokens stay valid while parsing goes on, because only `at_` moves and the list
    // doesn't change.
    const Token& peek() const { return tokens_[at_]; }
    const Token& take() { return tokens_[at_++]; }

    static QString shown(const Token& token)
    {
        return token.kind == TokenKind::Text ? '"' + token.text + '"' : token.text;
    }

    /// Where the criterion stands: after the token before it, or at its start.
    QString place() const { return at_ == 0 ? QString("na začátku") : "za " + shown(tokens_[at_ - 1]); }

    std::unique_ptr<Node> joined(Node::Kind kind, TokenKind connective,
                                 std::unique_ptr<Node> (Parser::*part)())
    {
        // A single part is returned as it is, so a lone comparison or a bracket gets no node
        // around it.
        auto first = (this->*part)();
        if (peek().kind != connective)
            return first;
        auto node = std::make_unique<Node>(Node{kind});
        node->parts.push_back(std::move(first));
        while (peek().kind == connective) {
            take();
            node->parts.push_back((this->*part)());
        }
        return node;
    }

    std::unique_ptr<Node> any() { return joined(Node::Kind::Any, TokenKind::Or, &Parser::all); }
    std::unique_ptr<Node> all() { return joined(Node::Kind::All, TokenKind::And, &Parser::condition); }

    std::unique_ptr<Node> condition()
    {
        if (peek().kind == TokenKind::Open) {
            take();
            // Counts the brackets open at once, not their total: the 100th level is accepted and
            // the 101st refused, while (a = 1) AND (b = 2) never gets past 1.
            if (++depth_ > deepestBrackets)
                unusable(QString("do sebe je vnořeno víc než %1 závorek").arg(deepestBrackets));
            auto inner = any();
            if (peek().kind != TokenKind::Close)
                unusable(place() + " chybí pravá závorka");
            take();
            --depth_;
            return inner;
        }
        auto node = std::make_unique<Node>(Node{Node::Kind::Compare});
        node->left = operand();
        if (peek().kind != TokenKind::Compare)
            unusable(place() + " chybí porovnání (=, <>, >, <, >=, <=)");
        const Token& comparison = take();
        node->comparison = comparison.comparison;
        node->right = operand();
        // Nothing is converted between the two kinds: p22 = "8" is refused when p22 is numeric.
        if (node->left.isText() != node->right.isText())
            unusable("v porovnání " + comparison.text + " stojí text proti číslu");
        return node;
    }

    Operand operand()
    {
        const Token& token = peek();
        switch (token.kind) {
        case TokenKind::Text:
            take();
            // Encoded once here, so that matching can compare bytes with the stored field.
            return {Operand::Source::Text, -1, encoded(token.text)};
        case TokenKind::Number:
            take();
            return {Operand::Source::Number, -1, {}, token.text.toDouble()};
        case TokenKind::Name:
            take();
            return field(token, false);
        case TokenKind::Trimmed:
            return trimmed();
        default:
            unusable(place() + " chybí pole nebo hodnota");
        }
    }

    /// allt( of a field or of a text ).
    Operand trimmed()
    {
        const Token& opening = take();
        const Token& inner = take();
        Operand operand;
        if (inner.kind == TokenKind::Text) {
            // withoutBlanks returns a view into a temporary, so the bytes have to be copied within
            // this statement.
            operand = {Operand::Source::Text, -1, withoutBlanks(encoded(inner.text)).toByteArray()};
        } else if (inner.kind == TokenKind::Name) {
            operand = field(inner, true);
            if (!operand.isText())
                unusable(opening.text + " patří jen k textu, pole " + inner.text + " je číselné");
        } else {
            // Steps back to the unexpected token, which may be End, so that place() names the one
            // before it: allt(5) is reported as missing its field or text behind allt(.
            --at_;
            unusable(place() + " chybí pole nebo text v uvozovkách");
        }
        if (take().kind != TokenKind::Close) {
            --at_;
            unusable(place() + " chybí pravá závorka");
        }
        return operand;
    }

    Operand field(const Token& name, bool trimmed) const
    {
        // Names match in any case. Only the index found goes into the tree, so the tree doesn't
        // depend on `fields_` once parsing is over.
        const QString wanted = name.text.toLower();
        for (int index = 0; index < int(fields_.size()); ++index) {
            const Field& field = fields_[index];
            if (field.name.toLower() != wanted)
                continue;
            switch (field.type) {
            case FieldType::Character:
                return {trimmed ? Operand::Source::TrimmedField : Operand::Source::Field, index};
            case FieldType::Numeric:
                return {Operand::Source::NumericField, index};
            default:
                unusable("pole " + name.text +
                         " není textové ani číselné, podle takového pole nelze vybírat");
            }
        }
        unusable(name.text + " není pole souboru");
    }

    std::vector<Token> tokens_;
    const Fields& fields_;
    std::size_t at_ = 0;
    int depth_ = 0; ///< of the brackets open at `at_`
};

} // namespace

bool Criterion::Node::matches(Row row) const
{
    switch (kind) {
    case Kind::All:
        return std::ranges::all_of(parts, [&](const auto& part) { return part->matches(row); });
    case Kind::Any:
        return std::ranges::any_of(parts, [&](const auto& part) { return part->matches(row); });
    case Kind::Compare:
        break;
    }
    if (!left.isText()) {
        // Numbers are compared exactly, with no tolerance.
        const double a = numberOf(row, left);
        const double b = numberOf(row, right);
        return holds(comparison, a < b ? -1 : a > b ? 1 : 0);
    }
    // One buffer for each side, since both views may point into converted copies at once.
    QByteArray heldLeft, heldRight;
    const QByteArrayView a = textOf(row, left, heldLeft);
    const QByteArrayView b = textOf(row, right, heldRight);
    // As far as the right side reaches, so that "=" asks whether the left side begins with it.
    const qsizetype reach = std::min(a.size(), b.size());
    // Bytes are compared by their codes, so case counts. "Brno" against "Br" gives 0 and is equal,
    // so "Brno" > "Br" is false; "B" against "Br" gives 0 over one byte, and the shorter left side
    // then comes first. The two sides are thus not interchangeable. The test of `reach` keeps null
    // pointers of empty views away from memcmp.
    int order = reach > 0 ? std::memcmp(a.data(), b.data(), std::size_t(reach)) : 0;
    if (order == 0 && a.size() < b.size())
        order = -1;
    return holds(comparison, order);
}

Criterion Criterion::parse(const QString& text, const Fields& fields)
{
    return Criterion(Parser(text, fields).criterion());
}

// These are defined here because a unique_ptr can delete a Node only where the type is complete,
// which it is from its definition above.
Criterion::Criterion(std::unique_ptr<Node> root) : root_(std::move(root)) {}
Criterion::Criterion(Criterion&&) noexcept = default;
Criterion& Criterion::operator=(Criterion&&) noexcept = default;
Criterion::~Criterion() = default;

bool Criterion::matches(Row row) const
{
    // A criterion that has been moved from has no tree left and must not be asked.
    return root_->matches(row);
}

} // namespace orvela
