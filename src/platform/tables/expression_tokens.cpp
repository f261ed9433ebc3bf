/*
 * Splits an expression into tokens with one regular expression, applied again and again where the
 * last match ended. tokenOf turns a match into a token by its named group, and the list ends with
 * an End token, on which Parser relies to stop. Failures about an expression get their wording
 * here too.
 */
#include "platform/tables/expression_tokens.h"

#include <QRegularExpression>

namespace orvela {
namespace {

/// Parsing and evaluating recurse, so a text of any length could exhaust the stack.
constexpr std::size_t mostTokens = 500;

const QRegularExpression& tokenPattern()
{
    // The order of the alternatives counts: signs come before names, so or is an operator, while
    // \b leaves order a name; == comes before =, or it would be read as two signs.
    static const QRegularExpression pattern(
        R"(\s*(?:(?<dotted>\.(?:and|or|not)\.))"
        R"(|(?<sign>(?:and|or|not)\b|\.[tf]\.|==|<>|!=|<=|>=|[-+*/=<>#!(),]))"
        R"(|(?<number>\d*\.\d+|\d+))"
        R"(|(?<name>[a-z_]\w*))"
        R"(|(?<text>"[^"]*"|'[^']*')|\z))",
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString withoutEnds(const QString& text)
{
    return text.sliced(1, text.size() - 2);
}

Token tokenOf(const QRegularExpressionMatch& match)
{
    // Each alternative has one group, so the last one captured is the one that matched.
    const int group = match.lastCapturedIndex();
    const QString text = match.captured(group);
    const qsizetype position = match.capturedStart(group);
    if (match.hasCaptured(u"dotted"))
        return {Token::Kind::Sign, withoutEnds(text).toLower(), position};
    if (match.hasCaptured(u"sign"))
        return {Token::Kind::Sign, text.toLower(), position};
    if (match.hasCaptured(u"number"))
        return {Token::Kind::Number, text, position};
    if (match.hasCaptured(u"name"))
        return {Token::Kind::Name, text.toLower(), position};
    if (match.hasCaptured(u"text"))
        return {Token::Kind::Text, withoutEnds(text), position};
    return {Token::Kind::End, {}, position};
}

} // namespace

std::vector<Token> tokensOf(const QString& expression)
{
    std::vector<Token> tokens;
    for (qsizetype position = 0; tokens.empty() || tokens.back().kind != Token::Kind::End;) {
        // Anchoring makes an unknown character fail the match instead of being skipped.
        const QRegularExpressionMatch match =
            tokenPattern().match(expression, position, QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            throw expressionFailure(expression, "obsahuje nepřípustný znak nebo neukončený text");
        // End counts as well, so 499 other tokens are the most that fit.
        if (tokens.size() == mostTokens)
            throw expressionFailure(expression, "je příliš dlouhý");
        tokens.push_back(tokenOf(match));
        position = match.capturedEnd();
    }
    return tokens;
}

Failure expressionFailure(const QString& expression, const QString& cause)
{
    // A message box shows one line of it, with a mark where it was cut.
    constexpr int mostShown = 60;
    const QString trimmed = expression.trimmed();
    QString shown = trimmed.section(u'\n', 0, 0).trimmed().left(mostShown);
    // Compared with the whole text, so lines left out get the mark as well as characters.
    if (shown.size() < trimmed.size())
        shown += u'…';
    return Failure("Výraz \"" + shown + "\" " + cause + '.');
}

} // namespace orvela
