/*
 * Checks how file names are matched, found, listed and taken apart. The mask and path tests work
 * on text alone, while the other two make real files in a scratch folder of their own. Case must
 * not matter in either kind, even for Czech letters and on a file system that tells cases apart.
 */
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "support/folders.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

TEST(FileNames, MasksKnowOnlyStarAndQuestionMark)
{
    // Brackets and ^ stand for themselves, and ? needs exactly one character, so "*.p?r" refuses
    // "#les.pr". A mask must cover the whole name. In "abzbz.fst" the star has to reach past the
    // first "bz", as only the second is followed by the dot.
    const struct {
        QString name;
        QString mask;
        bool fits;
    } cases[] = {
        {"LHP_PP.fst", "*pp.FST", true},   {"§Žďár.DBF", "§žĎ*.dbf", true},
        {"$a.dbf", "$*.dbf", true},        {"u#a^[m].dbf", "u#*^[m].dbf", true},
        {"u#a^m.dbf", "*^[m].dbf", false}, {"#les.POR", "*.p?r", true},
        {"#les.pr", "*.p?r", false},       {"abzbz.fst", "*bz.f*t*", true},
        {"#a.dbf.old", "#*.dbf", false},
    };
    for (const auto& [name, mask, fits] : cases)
        EXPECT_EQ(matchesMask(name, mask), fits) << name.toStdString();
}

TEST(FileNames, FilesAndFoldersAreFoundInAnyCase)
{
    const ScratchFolder folder;
    makeFolder(folder.path("Data"));
    saveFile(folder.path("DATA/§Žďár.cdx"), "first");
    // This spelling finds the file saved above and replaces its content, but the name on the disk
    // stays as first written.
    saveFile(folder.path("data/§ŽĎÁR.CDX"), "second");

    EXPECT_EQ(filesMatching(folder.path("dAtA/"), "*"), QStringList{"§Žďár.cdx"});
    EXPECT_EQ(readFile(folder.path("Data/§žďár.cdx")), "second");
    EXPECT_TRUE(isSameFile(folder.path("DATA/§žďár.CDX"), folder.path("Data/../Data/§Žďár.cdx")));
    EXPECT_TRUE(isSameFile(folder.path("data/§ŽĎÁR.CDX"), folder.path("dAtA/§žďár.cdx")));
    EXPECT_FALSE(isSameFile(folder.path("Data/§Žďár.cdx"), folder.path("Data/§Žďár.dbf")));
    EXPECT_FALSE(fileExists(folder.path("Data")));
}

TEST(FileNames, AListIsInCzechOrderAndHidesASaveUnderWay)
{
    const ScratchFolder folder;
    for (const char* name : {"chata", "les10", "les9", "hora", "Čáp"})
        saveFile(folder.path(name), {});
    // Never committed and alive to the end of the test, so its working files exist while the
    // folder is listed.
    const SafeSave unfinished(folder.path("new"));

    EXPECT_EQ(filesMatching(folder.path(), "*"), (QStringList{"Čáp", "hora", "chata", "les9", "les10"}));
    // A folder that doesn't exist gives an empty list, not a failure.
    EXPECT_EQ(filesMatching(folder.path("missing/"), "*"), QStringList());
}

TEST(FileNames, PathsAreTakenApart)
{
    // Just the last extension goes; a dot in a folder's name doesn't count as one.
    EXPECT_EQ(stemOf("C:/a.b/#Les.1.dbf"), "C:/a.b/#Les");
    EXPECT_EQ(stemOf("C:/a.b/Les"), "C:/a.b/Les");
    EXPECT_EQ(asFolder(" C:\\Les\\Data "), "C:/Les/Data/");
    EXPECT_TRUE(isPlainFileName("§ Žďár & syn^$#"));
    for (const char* name : {"../x", "..\\x", "c:x", "a\nb"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

} // namespace
} // namespace orvela
