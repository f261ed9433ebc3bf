/*
 * Parses selection criteria typed as text against the fields of a table and checks which records
 * they select, or with what message they are refused. A small sample table serves the tests; the
 * accepted criteria run on its rows, whereas the refused ones need only its field list. The last
 * test holds the nesting of brackets to its limit of 100.
 */
#include "datasets/criteria/criterion.h"
#include "platform/files/failure.h"

#include <gmock/gmock.h>

namespace orvela {
namespace {

/// Five records: two cadastral areas, spruce " 1", fir " 5" and the species 10 to 19, areas, a site type.
Table sample()
{
    // The last three fields never get a value. They exist so that criteria naming a logical, date
    // or memo field can be refused for their type.
    Table table({{"katastr", FieldType::Character, 20},
                 {"s55", FieldType::Character, 2},
                 {"x40", FieldType::Character, 4},
                 {"p25", FieldType::Numeric, 9, 1},
                 {"p21_p21ch", FieldType::Character, 6},
                 {"t1", FieldType::Logical, 1},
                 {"datum", FieldType::Date, 8},
                 {"pozn", FieldType::Memo, 10}});
    struct Sample {
        const char* katastr;
        const char* s55;
        const char* x40;
        double p25;
        const char* site;
    };
    // The expected results name these rows by position, from 0 for "Křtiny" to 4 for "Adamov". The
    // values are chosen to trip a careless comparison: one name begins another, one starts with
    // blanks, the codes 1, 10 and 100 share their first digit, and two areas are equal.
    for (const Sample& sample :
         {Sample{"Křtiny", " 1", "1", 1000, "3K"}, Sample{"Křtiny u Brna", "15", "10", 250.5, "3B"},
          Sample{"Babice", " 5", "2", 40, "0C"}, Sample{"  Bílovice", "19", "100", 0, "5K"},
          Sample{"Adamov", "  ", "21", 250.5, ""}}) {
        const int row = table.append();
        table.set(row, "katastr", QString(sample.katastr));
        table.set(row, "s55", QString(sample.s55));
        table.set(row, "x40", QString(sample.x40));
        table.set(row, "p25", sample.p25);
        table.set(row, "p21_p21ch", QString(sample.site));
    }
    return table;
}

// Gives the numbers of the matching rows in table order. A criterion that can't be parsed throws
// from here and fails the calling test.
std::vector<int> selected(const QString& text)
{
    const Table table = sample();
    const Criterion criterion = Criterion::parse(text, table.fields());
    std::vector<int> rows;
    for (int row = 0; row < table.count(); ++row) {
        if (criterion.matches(table[row]))
            rows.push_back(row);
    }
    return rows;
}

TEST(Criterion, AcceptedCriteriaSelectTheirRecords)
{
    // The comparison isn't symmetric: allt(KATASTR) = "Křtiny" takes rows 0 and 1, but with the
    // sides swapped "Křtiny" would have to begin with "Křtiny u Brna", so only row 0 is left. For
    // the same reason <= "Křtiny" includes row 1, which is equal over the six characters compared.
    // In the AND and OR case, the area below 500 leaves row 1 of the two Křtiny rows and the
    // species " 5" adds row 2; with the brackets, row 2 fails on its name and only row 1 remains.
    const struct {
        const char* criterion;
        std::vector<int> rows;
    } cases[] = {
        // "=" on texts asks whether the left side begins with the right one.
        {R"( allt(KATASTR) = allt("Křtiny"))", {0, 1}},
        {R"( allt(KATASTR) <> allt("Křtiny"))", {2, 3, 4}},
        {R"( allt(katastr) = allt("  Bílovice "))", {3}},
        // A bare field keeps its blanks; an empty text begins every text.
        {R"( KATASTR = "Bílovice")", {}},
        {R"( KATASTR = "  Bí")", {3}},
        {R"( KATASTR = "")", {0, 1, 2, 3, 4}},
        // The species code of one digit stands after a blank; "1" would take 10 to 19 as well.
        {R"( S55 = " 1")", {0}},
        {R"( allt(S55) = allt("1"))", {0, 1, 3}},
        {R"( allt(x40) = allt("1"))", {0, 1, 3}},
        // Order by the Windows-1250 codes, as far as the right side reaches: "Křtiny u Brna" >= "Křtiny".
        {R"( allt(KATASTR) > allt("Ba"))", {0, 1, 3}},
        {R"( allt(KATASTR) >= allt("Křtiny"))", {0, 1}},
        {R"( allt(KATASTR) <= allt("Křtiny"))", {0, 1, 2, 3, 4}},
        {R"( allt(KATASTR) < "Bab")", {4}},
        {R"( "Křtiny" = allt(KATASTR))", {0}},
        // Numbers compare as numbers.
        {" P25 > 250", {0, 1, 4}},
        {" P25 = 250.5", {1, 4}},
        {" P25 <= .5", {3}},
        {" p25 >= 1000.", {0}},
        {" 40 = P25", {2}},
        // AND before OR, and brackets.
        {R"( allt(KATASTR) = allt("Křtiny") AND P25 < 500 OR S55 = " 5")", {1, 2}},
        {R"( allt(KATASTR) = allt("Křtiny") and ( P25 < 500 or S55 = " 5" ))", {1}},
        {R"( ( ( P25 = 0 ) ) OR allt(P21_P21CH) = allt("3"))", {0, 1, 3}},
        {R"(P25>0 AND P25<1000 AND allt(p21_p21ch)<>"0")", {1, 4}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(selected(each.criterion), each.rows) << each.criterion;
}

TEST(Criterion, AnythingElseIsRefusedWithItsReason)
{
    // Each reason points at the place where reading stopped, with the text as the user typed it.
    // So 1.5.2 is reported as "1.5." and 12abc as "12a", up to the first character that doesn't
    // fit. In P25 == 1 the first = is a complete operator, and the second stands where a value is
    // expected.
    const struct {
        const char* criterion;
        const char* reason;
    } cases[] = {
        {" allt(KATASTR) =", "za = chybí pole nebo hodnota"},
        {" = 5", "na začátku chybí pole nebo hodnota"},
        {" P25", "za P25 chybí porovnání"},
        {" P25 = 5 AND", "za AND chybí pole nebo hodnota"},
        {" ( P25 = 5", "za 5 chybí pravá závorka"},
        {" P25 = 5 )", "pravá závorka nemá svou levou"},
        {" P25 = 5 P25 = 6", "chybí AND nebo OR před P25"},
        {" P25 = abc", "abc není pole souboru"},
        {" OBEC = \"x\"", "OBEC není pole souboru"},
        {R"( allt(KATASTR) = "Křtiny)", "nemá na konci uvozovky"},
        {" allt(KATASTR) = 'Křtiny'", "znak ' do kritéria nepatří"},
        {" P25 = 1,5", "znak , do kritéria nepatří"},
        {" P25 = 1.5.2", "číslo 1.5. je zapsáno chybně"},
        {" P25 = 12abc", "číslo 12a je zapsáno chybně"},
        {" P25 = \"5\"", "text proti číslu"},
        {" allt(KATASTR) = 5", "text proti číslu"},
        {" allt(P25) = \"5\"", "allt( patří jen k textu"},
        {" allt(5) = \"5\"", "chybí pole nebo text v uvozovkách"},
        {" allt(KATASTR = \"x\"", "chybí pravá závorka"},
        {" allt KATASTR = \"x\"", "chybí závorka"},
        {" T1 = \"T\"", "pole T1 není textové ani číselné"},
        {" DATUM = \"x\"", "pole DATUM není textové"},
        {" POZN = \"x\"", "pole POZN není textové"},
        // Not our language: no arithmetic, functions, negation or FoxPro connectives.
        {" P25 + 1 > 5", "znak + do kritéria nepatří"},
        {" P25 > -1", "znak - do kritéria nepatří"},
        {" UPPER(KATASTR) = \"X\"", "UPPER není pole souboru"},
        {" .NOT. P25 = 1", "znak . do kritéria nepatří"},
        {" P25 = 1 .AND. P25 = 2", "znak . do kritéria nepatří"},
        {" P25 == 1", "za = chybí pole nebo hodnota"},
        {" NOT P25 = 1", "NOT není pole souboru"},
        {" P25 = 1; DELETE ALL", "znak ; do kritéria nepatří"},
        {"", "na začátku chybí pole nebo hodnota"},
    };
    const Table table = sample();
    for (const auto& each : cases) {
        try {
            Criterion::parse(each.criterion, table.fields());
            // Reached only if parse returned. The failure is recorded without leaving the loop, so
            // one run names each criterion that was wrongly accepted.
            ADD_FAILURE() << "accepted: " << each.criterion;
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.message().toStdString(),
                        testing::StartsWith("Výběrové kritérium nelze použít: "));
            // Only a part of the message is compared, because the texts above leave out its common
            // opening and, in many cases, the words around the reason.
            EXPECT_THAT(failure.message().toStdString(), testing::HasSubstr(each.reason)) << each.criterion;
        }
    }
}

TEST(Criterion, BracketsNestedTooDeepAreRefusedBeforeTheStackRunsOut)
{
    // Puts depth opening brackets before the inner text and as many closing ones after it, so
    // nested calls add up their depths.
    const auto nested = [](int depth, const QString& inner) {
        return QString(" (").repeated(depth) + inner + QString(" )").repeated(depth);
    };
    // As deep as may be, the brackets change nothing; between the conditions too.
    EXPECT_EQ(selected(nested(100, " P25 > 250")), (std::vector<int>{0, 1, 4}));
    // Both conditions lie 50 + 50 = 100 deep. The brackets of the first are closed before those of
    // the second open, so depth counts what is open at once and not the total. The result is empty
    // because the areas above 250 are in rows 0, 1 and 4, and the species " 5" is in row 2; the OR
    // below joins the two sets.
    EXPECT_EQ(selected(nested(50, nested(50, " P25 > 250") + " AND" + nested(50, R"( S55 = " 5")"))),
              std::vector<int>{});
    EXPECT_EQ(selected(nested(99, nested(1, " P25 > 250") + " OR" + nested(1, R"( S55 = " 5")"))),
              (std::vector<int>{0, 1, 2, 4}));

    // The depth that killed the program, and one level too many.
    const Table table = sample();
    // The third text never closes its brackets, yet the expected message is about depth: the limit
    // must act while brackets are being opened, before a missing one is noticed. The last text
    // reaches 60 + 41 = 101 through two nested calls.
    for (const QString& text : {nested(12000, " P25 > 250"), nested(101, " P25 > 250"),
                                QString(" (").repeated(12000), nested(60, nested(41, " P25 > 250"))}) {
        EXPECT_THAT([&] { Criterion::parse(text, table.fields()); },
                    testing::ThrowsMessage<Failure>(testing::StrEq(
                        "Výběrové kritérium nelze použít: do sebe je vnořeno víc než 100 závorek.")));
    }
}

} // namespace
} // namespace orvela
