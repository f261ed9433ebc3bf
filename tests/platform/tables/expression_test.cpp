/*
 * Compiles expression texts against the sample table and checks what they give for its first
 * record. An Expression takes the text, the table and a callback that can supply names beyond the
 * fields; it is then called with a row. Faulty texts go through filterOf, which is given no row,
 * so a refusal there must come from building alone. The last test only splits a key into its
 * terms.
 */
#include "platform/files/failure.h"
#include "platform/tables/expression.h"
#include "platform/tables/sample.h"

#include <gmock/gmock.h>

namespace orvela {
namespace {

TEST(Expression, Values)
{
    // Some cases hold rules that are easy to break: 2.675 rounds to 2.68 although its double lies
    // just below; Int(-1.9) is -1; a division by zero gives 0; = matches a beginning, while ==
    // wants the whole text apart from padding. AND binds tighter than OR, or .T. OR ok AND .F.
    // would be false.
    const std::pair<QString, Value> cases[] = {
        {"1 + 2 * -3 - (4 - .5) / 7", -5.5},
        {"cena / 0", 0.0},
        {"ROUND(2.675, 2) + Int(-1.9) * abs(-2) + round(149, -2)", 2.68 - 2 + 100},
        {"nazev + '|'", "Žďár        |"},
        {"UPPER(allt(' ' + NAZEV)) + STR(cena, 6) + STR(-0.25, 6, 1)", "ŽĎÁR  1235  -0.3"},
        {"LEFT(popis, 3) + SUBSTR(nazev, 2, 2) + RIGHT(DTOS(den), 4) + PADL('7', 3)", "Příďá1231  7"},
        {"VAL(' 12.5a') + VAL('x')", 12.5},
        {"VAL('  -3.25x') + VAL('+7') + VAL('-')", 3.75},
        {"VAL('1.25.3') + VAL('.5') + VAL(' 1 2') + VAL('12,5') + VAL('\u00a09')", 14.75},
        {"IIF(EMPTY(nazev), 'a', 'b')", "b"},
        {"nazev = 'Žď' and nazev == \"Žďár\" AND .NOT. nazev == 'Žď'", true},
        {"allt(nazev) = 'Žďárec' or nazev <> 'Ž'", false},
        {"'10' > '1' .and. 'Z' < 'a' .and. 'a ' <= 'a'", true},
        {".T. OR ok AND .F.", true},
        {"cena>1.AND.cena#2.and.!ok", false},
        {"sazba * cena", 2469.0},
    };
    const Expression::Names names = [](const QString& name) -> std::optional<Expression::Name> {
        if (name == "sazba")
            return {{FieldType::Numeric, [](Row) { return 2.0; }}};
        return std::nullopt;
    };
    const Table table = sampleTable();
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Expression(text, table, names)(table[0]), value) << text.toStdString();
}

TEST(Expression, IifAndOrEvaluateOnlyTheOperandThatDecides)
{
    int asked = 0;
    const Expression::Names names = [&](const QString& name) -> std::optional<Expression::Name> {
        // The value is the number of the reading itself, so a first evaluation gives 1, and asked
        // > 1 is false although it was evaluated.
        if (name == "asked")
            return {{FieldType::Numeric, [&](Row) { return static_cast<double>(++asked); }}};
        return std::nullopt;
    };
    const std::tuple<QString, Value, int> cases[] = {
        {"IIF(ok, asked, 7)", 1.0, 1},
        {"IIF(.NOT. ok, asked, 7)", 7.0, 0},
        {"IIF(cena > 1, 'a', STR(asked))", "a", 0},
        {"ok .AND. asked > 0", true, 1},
        {".NOT. ok .AND. asked > 0", false, 0},
        {"ok .OR. asked > 0", true, 0},
        {".NOT. ok .OR. asked > 1", false, 1},
    };
    const Table table = sampleTable();
    ASSERT_EQ(table[0].value("ok"), Value(true));
    for (const auto& [text, value, evaluations] : cases) {
        asked = 0;
        EXPECT_EQ(Expression(text, table, names)(table[0]), value) << text.toStdString();
        EXPECT_EQ(asked, evaluations) << text.toStdString();
    }
}

TEST(Expression, AnythingElseIsRefusedBeforeItIsEvaluated)
{
    // A lone cena is a number and no condition. The 100,000 brackets must end in a Failure, not in
    // an exhausted stack.
    const QString faulty[] = {"cena >",     "(ok",    "ok)",      "cena = 'a'",          "nic = 1",
                              "nazev = 'a", "ok ok",  "RUN('x')", "LEFT(nazev)",         "cena",
                              "ok; ok",     "&nazev", "UPPER()",  QString(100'000, u'(')};
    const Table table = sampleTable();
    for (const QString& text : faulty)
        EXPECT_THROW(filterOf(text, table), Failure) << text.left(20).toStdString();
}

TEST(Expression, AFailureQuotesAtMostALine)
{
    const Table table = sampleTable();
    const QString expression = "nazev = 'a' .AND.\n" + QString(300, u'(');
    EXPECT_THAT([&] { filterOf(expression, table); },
                testing::ThrowsMessage<Failure>(testing::StartsWith("Výraz \"nazev = 'a' .AND.…\" ")));
    // Without a line break the quote stops after 60 characters: the 7 of "cena > " and 53
    // brackets.
    EXPECT_THAT([&] { filterOf("cena > " + QString(300, u'('), table); },
                testing::ThrowsMessage<Failure>(
                    testing::StartsWith(("Výraz \"cena > " + QString(53, u'(') + "…\" ").toStdString())));
}

TEST(Expression, AKeyIsSplitOnlyAtItsOwnPluses)
{
    // A plus inside brackets or quotes belongs to its term.
    EXPECT_EQ(termsOf("STR(a + 1, 2) + '+'+b"), (QStringList{"STR(a + 1, 2)", "'+'", "b"}));
}

} // namespace
} // namespace orvela
