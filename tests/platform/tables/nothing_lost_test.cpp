/*
 * Breaks off writes to a table at one step of the disk after another, by an error or by the death
 * of the process, and checks that what remains is the old content or the new, never a mixture. The
 * list of changes holds the edits to try, and contentAfter works out each expected result in
 * memory. failEachStep covers errors that the program survives; expectOldOrNewAfterAKill forks a
 * child for each step at which it dies. The last test checks that an open table is closed to other
 * writers.
 */
#include "platform/files/disk.h"
#include "platform/files/safe_save.h"
#include "platform/tables/sample.h"
#include "support/failing_disk.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace orvela {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Change {
    const char* name;
    void (*make)(Table&);
};

// Changes a character field and a memo, so that both the table and its memo file have to be
// written.
void fill(Table& table, int row)
{
    table.set(row, "nazev", "Nový");
    table.set(row, "popis", "nový popis");
}

// Each entry is one unit that must succeed or be undone as a whole, so changes made of several
// calls are wrapped in editRecord or rewrite.
const Change changes[] = {
    {"edit", [](Table& table) { table.editRecord([&] { fill(table, 0); }); }},
    {"append", [](Table& table) { table.editRecord([&] { fill(table, table.append()); }); }},
    {"edit of two records", [](Table& table) { table.editRecord([&] { fill(table, 0), fill(table, 2); }); }},
    {"merge", [](Table& table) { table.appendFrom(sampleTable()); }},
    {"pack", [](Table& table) { table.rewrite([&] { table.setDeleted(0, true), table.pack(); }); }},
};

QStringList contentAfter(const Change& change)
{
    Table table = sampleTable();
    change.make(table);
    return contentOf(table);
}

/// Runs `work` again and again on a fresh sample, each time dying before one more step of the disk is done.
void expectOldOrNewAfterAKill(const std::function<void(const QString& path)>& work,
                              const QStringList& changed)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "needs fork(): there a dying child starts the test anew, in a scratch folder of its own";
#endif
    bool isFinished = false;
    for (int step = 0; !isFinished; ++step) {
        const SavedSample files;
        const auto killed = [&] {
            // With step 3, three steps are done and the child dies at the fourth. _Exit runs no
            // destructors, so the open table gets no chance to tidy up.
            watchDiskSteps([stepsLeft = step]() mutable {
                if (stepsLeft-- == 0)
                    std::_Exit(1);
                return true;
            });
            work(files.table);
            std::_Exit(0);
        };
        // The predicate runs in the parent, so the isFinished that it sets ends the loop once a
        // child has done all its work and left with 0.
        ASSERT_EXIT(
            killed(),
            [&](int status) { return (isFinished = status == 0) || testing::ExitedWithCode(1)(status); }, "");

        // Opened rather than just read, so that a lock left by the dead child would show here.
        const QStringList found = contentOf(Table::open(files.table));
        ASSERT_THAT(found, AnyOf(changed, isFinished ? changed : sampleContent())) << "step " << step;
    }
}

TEST(NothingLost, AWriteThatFailsLeavesMemoryAndFileAsTheyWere)
{
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const SavedSample files;
        const QByteArray records = readFile(files.table).sliced(4); // without the date
        Table table = Table::open(files.table);
        failEachStep([&] { change.make(table); },
                     [&] {
                         EXPECT_EQ(contentOf(table), sampleContent());
                         EXPECT_EQ(readFile(files.table).sliced(4), records);
                         EXPECT_EQ(contentOf(Table::read(files.table)), sampleContent());
                     });
        EXPECT_EQ(contentOf(Table::read(files.table)), contentAfter(change));
    }
}

TEST(NothingLost, ALargeRewriteThatFailsAtAnyStepLeavesTheTableAsItWas)
{
    // Large enough for its records and memos to go to the disk while the tags are worked out on other cores
    const SavedSample files;
    Table large = sampleTable();
    large.rewrite([&] {
        // Adding three records at a time ends at 25,002. Record 24,000, a multiple of three, is a
        // copy of the first, hence the same expected text for both below.
        while (large.count() < 25'000)
            large.appendFrom(sampleTable());
    });
    large.saveAs(files.table);
    const QStringList before = contentOf(large);
    const QByteArray index = readFile(files.index);

    Table table = Table::open(files.table);
    const auto change = [&] {
        table.rewrite([&] {
            fill(table, 0);
            fill(table, 24'000);
        });
    };
    failEachStep(change, [&] {
        EXPECT_TRUE(contentOf(table) == before);
        EXPECT_TRUE(contentOf(Table::read(files.table)) == before);
    });
    QStringList after = before;
    after[0] = after[24'000] = "Nový|1234.5|T|31.12.2013|nový popis";
    EXPECT_TRUE(contentOf(Table::read(files.table)) == after);
    EXPECT_NE(readFile(files.index), index);
}

TEST(NothingLost, AKillLeavesTheOldTableOrTheNewAndNoLock)
{
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto work = [&](const QString& path) {
            Table table = Table::open(path);
            change.make(table);
            table.close();
        };
        expectOldOrNewAfterAKill(work, contentAfter(change));
    }
}

TEST(NothingLost, ATableSavedOverAnotherNeverGetsTheWrongMemos)
{
    // The first records of both tables have memos, but different ones, so records paired with the
    // other table's memo file would be noticed.
    const Table other = sampleTable().copyRows({2, 1});
    expectOldOrNewAfterAKill([&](const QString& path) { other.saveAs(path); }, contentOf(other));

    const SavedSample files;
    failEachStep([&] { other.saveAs(files.table); },
                 [&] { EXPECT_EQ(contentOf(Table::read(files.table)), sampleContent()); });
}

TEST(NothingLost, AnOpenTableIsRefusedToEveryOtherWriter)
{
    const SavedSample files;
    // Where the file system tells case apart, this must still be taken for les.dbf, the name that
    // the refusal gives there.
    const QString sameFile = files.path("LES.DBF");
    Table table = Table::open(files.table);
    const std::function<void()> writers[] = {
        [&] { Table::open(sameFile); },
        [&] { sampleTable().copyStructure().saveAs(sameFile); },
        [&] { saveFile(sameFile, "x"); },
        [&] { removeFile(sameFile); },
    };
#ifdef Q_OS_WIN
    const char* const refusal = "LES.DBF je právě otevřen"; // there the name keeps the letters asked for
#else
    const char* const refusal = "les.dbf je právě otevřen";
#endif
    for (const auto& write : writers)
        EXPECT_THAT(write, ThrowsMessage<FileFailure>(HasSubstr(refusal)));
    EXPECT_EQ(contentOf(Table::read(sameFile)), sampleContent());

    table.close();
    EXPECT_NO_THROW(Table::open(sameFile));
}

} // namespace
} // namespace orvela
