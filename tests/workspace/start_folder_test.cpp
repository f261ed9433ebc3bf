/*
 * Checks which of two folders installationFolder picks, the start folder or the program's, and
 * that a Workspace opened on the result finds its files there. The first test compares the choice
 * alone; the second carries it on into the paths and the regulation.
 */
#include "platform/files/file_names.h"
#include "support/folders.h"
#include "workspace/regulation_files.h"
#include "workspace/workspace.h"

#include <QDir>

#include <gmock/gmock.h>

namespace orvela {
namespace {

TEST(StartFolder, IsTheInstallationWhenItIsOneElseTheProgramsFolder)
{
    const Installation installation;
    const Installation otherInstallation;
    const ScratchFolder elsewhere;
    const ScratchFolder emptyProgramFolder;
    QDir(elsewhere.path()).mkpath("DATA"); // a folder of that name alone makes no installation
    // The lower-case name makes the two cases that expect this folder depend on a lookup that
    // ignores case, even on a file system that tells cases apart.
    QDir(otherInstallation.path()).rename("CISEL", "cisel");

    const struct {
        QString start, program, expected;
    } cases[] = {
        {installation.path(), otherInstallation.path(), installation.path()},
        {elsewhere.path(), installation.path(), installation.path()},
        {elsewhere.path(), otherInstallation.path(),
         otherInstallation.path()}, // whatever the case of the name
        {otherInstallation.path(), installation.path(), otherInstallation.path()},
        {elsewhere.path(), emptyProgramFolder.path(), elsewhere.path()},
    };
    // With neither folder an installation, as in the last case, the start folder is kept.
    for (const auto& [start, program, expected] : cases)
        EXPECT_EQ(installationFolder(start, program), expected) << start.toStdString();
}

TEST(StartFolder, AProgramStartedElsewhereWorksWithTheFilesBesideIt)
{
    const Installation installation;
    const ScratchFolder elsewhere;
    Workspace workspace(installationFolder(elsewhere.path(), installation.path()));
    EXPECT_EQ(workspace.pthc, asFolder(installation.path()) + "CISEL/");
    EXPECT_EQ(workspace.path, asFolder(installation.path()) + "DATA/");
    EXPECT_THAT(workspace.damagedFiles, testing::IsEmpty());
    EXPECT_NO_THROW(workspace.regulation());
}

} // namespace
} // namespace orvela
