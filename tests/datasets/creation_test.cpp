/*
 * Drives the menu entries that create a data set and the one that copies non-forest land into a
 * new one, then compares the files and records on disk. Each menu entry gives its own file name
 * prefix, and each data set consists of a record file, an index and a header file whose name
 * starts with a digit. The refusals and the overwrite question are tested against a data set
 * written beforehand.
 */
#include "cases.h"

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Creation = Cases;

// The title is awaited before anything is typed, and Enter confirms the name, so the step needs no
// mouse.
void name(User& user, const QString& title, const QString& typed)
{
    user.sees(title);
    user.type(typed);
    user.press("Enter");
}

TEST_F(Creation, ANewCaseWithANewOwnerIsTypedWithoutTheMouse)
{
    menu("4.1.2.1", [&](User& user) {
        // Blanks around the name are dropped, while one inside it, as in " Les 2", is refused.
        name(user, "Založení souboru", " Můj-les ");
        user.sees("Registr majitelů");
        user.press("Alt+P");
        user.fill({"00123", "Obec Křtiny"});
        user.press("Alt+O");
        user.sees("Změna údajů LHP");
        // The third entry stays empty and the header still gets the current year there; 2099 is
        // stored as typed.
        user.fill({"LHO Blansko", "Habrůvka", "", "2099"});
        user.press("Enter");
    });

    EXPECT_THAT(dataFiles(), UnorderedElementsAre("#Můj-les.dbf", "#Můj-les.CDX", "1Můj-les.dbf"));
    const DataSetFile file(*workspace, ownData, "#Můj-les.dbf");
    EXPECT_THAT(readRecords(file),
                ElementsAre(Record{.dr_p = 10, .ico = "00123", .s55 = "00", .kopr = 1, .ki = 1, .xx = 1}));
    EXPECT_EQ(readHeader(file.headerPath()), (PlanHeader{"LHO Blansko", "Habrůvka", year, 2099}));
}

TEST_F(Creation, TheKindAndTheNameGiveTheFiles)
{
    // The second name has 32 characters, and its final b is missing from the expected files: a
    // name is cut to 31.
    const QString longest(31, 'a');
    for (const auto& [bar, typed] :
         {std::pair("4.1.2.2", QString("Park")), std::pair("4.1.2.3", longest + 'b')}) {
        menu(bar, [&](User& user) {
            name(user, "Založení souboru", typed);
            user.sees("Registr majitelů");
            user.click("OK / Vyber");
            user.sees("Změna údajů LHP");
            user.click("OK");
        });
    }
    EXPECT_THAT(dataFiles(),
                UnorderedElementsAre("$Park.dbf", "$Park.CDX", "3Park.dbf", "§" + longest + ".dbf",
                                     "§" + longest + ".CDX", "4" + longest + ".dbf"));
}

TEST_F(Creation, UnsafeNamesAreRefusedAndAnExistingCaseIsAskedAbout)
{
    const DataSetFile file = write("#Les.dbf", {forestRecord()});
    menu("4.1.2.1", [&](User& user) {
        user.sees("Založení souboru");
        for (const auto& [typed, refusal] :
             {std::pair("  ", "nesmí být prázdné"), std::pair(" Les 2", "mezery")}) {
            user.type(typed);
            user.press("Enter");
            user.answers(refusal);
            user.press("Ctrl+A Backspace");
        }
        // Nothing is cleared here, yet the question below names #LES.dbf, so each refused text has
        // given way to the next.
        for (const char* typed : {"Les.2", "a/b", "a\\b", "a*"}) {
            user.type(typed);
            user.press("Enter");
            user.answers("nesmí obsahovat tečku");
        }
        // Differs from the existing #Les.dbf only in case and must still count as the same data
        // set.
        user.type("LES");
        user.press("Enter");
        user.answers("Soubor #LES.dbf již existuje, přepsat Ano/Ne?", "Ne");
    });
    EXPECT_EQ(dataFiles().size(), 3);
    EXPECT_THAT(readRecords(file), ElementsAre(forestRecord()));
}

TEST_F(Creation, TheNonForestCopyTakesTheOtherLandKinds)
{
    write("#Les.dbf", {forestRecord(), meadow()}, {.lhc = "Křtiny"});
    const DataSetFile park = write("$Park.dbf", {meadow(), meadow(), meadow()}, {.lhc = "Starý"});
    // Each run starts from what the previous one left in Park. An empty count means that no
    // closing message is expected.
    const auto copyOverPark = [&](const QString& pickerKeys, const QString& count) {
        menu("3.6", [&](User& user) {
            name(user, "Import pozemků pro NP", "Park");
            user.answers("již existuje", "Ano");
            pick(user, pickerKeys);
            if (!count.isEmpty())
                user.answers("Počet převedených vět:     " + count + ' ');
        });
        return readRecords(park);
    };

    // Overwriting was already confirmed, yet leaving the picker must keep the three old records.
    EXPECT_EQ(copyOverPark("Esc", "").size(), 3u);
    EXPECT_EQ(copyOverPark("Alt+N Down Enter", "3").size(), 3u) << "picked as its own source";
    // Of the two records in Les only the meadow passes, and it replaces the three in Park instead
    // of joining them.
    EXPECT_THAT(copyOverPark("Down Enter", "1"), ElementsAre(meadow()));
    EXPECT_EQ(readHeader(park.headerPath()), PlanHeader{});

    // For a new name, leaving the picker still creates the three files and reports zero records.
    menu("3.6", [&](User& user) {
        name(user, "Import pozemků pro NP", "Nový");
        pick(user, "Esc");
        user.answers("vět:     0 ");
    });
    EXPECT_THAT(filesMatching(workspace->path, "?Nový.*"),
                UnorderedElementsAre("$Nový.dbf", "$Nový.CDX", "3Nový.dbf"));
}

} // namespace
} // namespace orvela
