/*
 * Drives the menu entries that work on existing data sets: merging, deleting, changing the owner
 * or the plan name, and rebuilding the index. Each test writes its data sets first, plays the
 * user's keys and answers, and then reads the files back. What must stay untouched, such as the
 * source of a merge, is checked as closely as what must change.
 */
#include "cases.h"
#include "platform/tables/table.h"
#include "support/failing_disk.h"

namespace orvela {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Maintenance = Cases;

TEST_F(Maintenance, AMergeAppendsTheSecondDataSetAndLeavesItAsItWas)
{
    const DataSetFile target = write("#Les.dbf", {forestRecord()});
    // Has a single field, so the merge must fill in the rest: the appended record is expected with
    // an xx of 1, which this file doesn't hold.
    Table older({{"parcela", FieldType::Character, 6}});
    older.set(older.append(), "parcela", QString("55"));
    older.saveAs(workspace->path + "&Stary.dbf");
    const QByteArray source = readFile(workspace->path + "&Stary.dbf");
    // Carries the name of a data set but isn't a table, so picking it must produce a message that
    // names it and leave the target alone.
    saveFile(workspace->path + "$Vadny.dbf", "není tabulka");

    // Picks the target first and then the second data set with the given keys. An empty message
    // means that the program is expected to say nothing.
    const auto mergeWith = [&](const QString& keys, const QString& message = {}) {
        menu("3.3", [&](User& user) {
            pick(user);
            user.sees("Zadejte posudek ke sloučení se zvoleným");
            user.press(keys);
            if (!message.isEmpty())
                user.answers(message);
        });
        return readRecords(target);
    };
    // All runs work on the same target, so the one that really appends has to come last; the three
    // before it must each leave the single record.
    EXPECT_THAT(mergeWith("Enter"), ElementsAre(forestRecord())) << "nothing selected";
    EXPECT_THAT(mergeWith("Down Enter"), ElementsAre(forestRecord())) << "with itself";
    EXPECT_THAT(mergeWith("Alt+N Down Enter", "$Vadny.dbf"), ElementsAre(forestRecord()));
    EXPECT_THAT(mergeWith("Alt+I Down Enter"), ElementsAre(forestRecord(), Record{.parcela = "55", .xx = 1}));
    EXPECT_EQ(readFile(workspace->path + "&Stary.dbf"), source);
}

TEST_F(Maintenance, DeletionRemovesThreeFilesAndComesBackOnTheSameKind)
{
    // Two data sets of one kind and one of another: after the first deletion the window must list
    // the rest of the chosen kind, not #A.dbf.
    for (const char* name : {"#A.dbf", "§A.dbf", "§B.dbf"})
        write(name, {});
    menu("4.1.4", [&](User& user) {
        user.sees("Odstranění souborů");
        user.press("Alt+Z Down Enter");
        user.sees("Odstranění souborů");
        EXPECT_THAT(user.listed(), ElementsAre("§A.dbf"));
        // The first pick removed §B.dbf, since §A.dbf is the only one still listed. This removes
        // §A.dbf as well, and only the files of #A remain.
        user.doubleClickRow(0);
        user.sees("Odstranění souborů");
        user.click("Zpět");
    });
    EXPECT_THAT(dataFiles(), UnorderedElementsAre("#A.dbf", "#A.CDX", "1A.dbf"));
}

TEST_F(Maintenance, TheOwnerChangesOnlyWhenOneIsPicked)
{
    addOwner(*workspace, {.ico = "1", .nazev = "Adam"});
    addOwner(*workspace, {.ico = "2", .nazev = "Blažek"});
    // 12345678 is the owner the records start with. Confirming with Alt+O before moving in the
    // list picks nobody, whereas Enter takes the first owner at once.
    const std::pair<const char*, const char*> cases[] = {
        {"Alt+O", "12345678"}, {"Down Esc", "12345678"}, {"Enter", "1"}, {"Down Alt+O", "2"}};
    for (const auto& [keys, ico] : cases) {
        // Written anew for each case, so that an owner set by one case can't pass for the result
        // of the next.
        const DataSetFile file = write("#Les.dbf", {forestRecord(), forestRecord()});
        menu("5.2.1", [&](User& user) {
            pick(user);
            user.answers("Budete opravdu provádět změnu majitele v souboru: #Les.dbf ?", "Ano");
            user.sees("Registr majitelů");
            user.press(keys);
            user.answers("změnu názvu LHP/LHC", "Ne");
        });
        EXPECT_THAT(readRecords(file), Each(testing::Field(&Record::ico, ico))) << keys;
    }
}

TEST_F(Maintenance, ThePlanNameIsAskedForWhateverTheFirstAnswer)
{
    const DataSetFile file = write("#Les.dbf", {}, {"Starý", "Habrůvka", 2013, 2022});
    menu("5.2.1", [&](User& user) {
        pick(user);
        // Declining the owner change must not end the command; the question about the plan name
        // follows either way.
        user.answers("změnu majitele", "Ne");
        user.answers("Budete opravdu provádět změnu názvu LHP/LHC v souboru: #Les.dbf ?", "Ano");
        user.sees("Změna názvu LHP / LHC");
        user.type("Nový");
        user.press("Enter");
    });
    EXPECT_EQ(readHeader(file.headerPath()), (PlanHeader{"Nový", "Habrůvka", 2013, 2022}));
}

TEST_F(Maintenance, TheIndexRebuildAnnouncesSuccessOnlyWhenItSucceeded)
{
    const DataSetFile file = write("#Les.dbf", {forestRecord(), meadow()});
    const QByteArray index = readFile(file.indexPath());
    saveFile(file.indexPath(),
             readFile(workspace->pthc + "orvela_def.cdx")); // sound, but without the records

    menu("5.3", [&](User& user) {
        pick(user);
        // Lives only inside this script, so the second run can write again. Here the error has to
        // follow the answer directly, with no announcement of success in between.
        const FailingDisk disk;
        user.answers("rekonstrukci indexu souboru: #Les.dbf ?", "Ano");
        user.answers("disk je plný");
    });
    menu("5.3", [&](User& user) {
        pick(user);
        user.answers("rekonstrukci indexu", "Ano");
        user.sees("Práce s tabulkami databáze");
        user.click("Pokračujte");
    });
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(readFile(file.indexPath()) == index);
}

} // namespace
} // namespace orvela
