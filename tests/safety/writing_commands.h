#pragma once

#include "safety/stored_data.h"
#include "support/program.h"

namespace orvela {

/// One use of a bar that writes. Each step changes the stored data once at most, so wherever the command is
/// cut short, the data must be as it was between two steps.
struct WritingCommand {
    const char* name;
    const char* bar;
    std::vector<Script> steps;

    /// How several files that are saved together may be found. No system renames two files at once.
    enum class Renames { One, SeveralWithUndo, Several } renames = Renames::One;
};

void PrintTo(const WritingCommand& command, std::ostream* out);

/// Those that rewrite a whole data set, and typing in the editor.
std::vector<WritingCommand> mainWritingCommands();

/// These and all the others.
std::vector<WritingCommand> writingCommands();

/// Those that rewrite a whole data set, and every command of the sortimentation, the selections, the
/// conversions and the imports of plans that writes.
std::vector<WritingCommand> killedCommands();

/// The files found that are neither as they were in `before` nor as they are in `after`.
QStringList neitherOldNorNew(const StoredData& found, const StoredData& before, const StoredData& after);

/// The fixture of tests that run once for each command.
class Writing : public Program, public testing::WithParamInterface<WritingCommand> {
protected:
    /// Lays out the data sets and backups that the commands work on.
    void writeUsersFiles(int recordCount);

    struct Outcome {
        int stepsDone = 0;
        QStringList messages; ///< of the first error box and of every window after it
    };

    /// Takes the steps until the program reports an error.
    Outcome runCommand(const std::function<void()>& afterStep = {});

    /// What an undisturbed run has stored before each step and after the last. The files are then put back.
    std::vector<StoredData> statesBetweenSteps();

    StoredData stored() const { return storedIn(folder.path()); }

    /// Puts back the files of `writeUsersFiles` and starts the program anew.
    void startAgain();

private:
    std::optional<FolderCopy> start_;
};

} // namespace orvela
