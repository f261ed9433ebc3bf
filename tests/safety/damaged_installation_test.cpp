#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "safety/stored_data.h"
#include "shell/menu.h"
#include "support/data_sets.h"
#include "support/folders.h"
#include "support/turns.h"
#include "workspace/workspace.h"

#include <QMessageBox>

#include <gmock/gmock.h>

#ifndef Q_OS_WIN
#include <sys/inotify.h>
#include <unistd.h>
#endif

// Every built bar is worked with a delivered file missing, and with it cut in half. The usual run takes the
// files that the bar opens; ORVELA_EVERY_FILE=1 takes them all, and the other kinds of data sets too.

namespace orvela {
namespace {

using testing::IsEmpty;

struct BuiltBar {
    QString number;
    Command command;
};

void PrintTo(const BuiltBar& bar, std::ostream* out)
{
    *out << bar.number.toStdString();
}

void collectBuilt(const Bars& bars, std::vector<BuiltBar>& built)
{
    for (const Bar& bar : bars) {
        if (bar.command)
            built.push_back({bar.prompt.trimmed().section(' ', 0, 0).chopped(1), bar.command});
        collectBuilt(bar.bars, built);
    }
}

std::vector<BuiltBar> builtBars()
{
    std::vector<BuiltBar> built;
    for (const Pad& pad : ocemen())
        collectBuilt(pad.bars, built);
    return built;
}

/// Which of these files `work` opens.
QStringList openedBy(const std::function<void()>& work, const QString& folder, const QStringList& names)
{
#ifdef Q_OS_WIN
    // Windows tells at most when a file was last read, and trying every file that a bar reads takes hours
    // there. So each bar tries two of them, or two of all files where times of reading aren't kept.
    const QDateTime unread(QDate(2000, 1, 1), QTime(0, 0));
    for (const QString& name : names) {
        QFile file(folder + name);
        EXPECT_TRUE(file.open(QFile::ReadWrite) && file.setFileTime(unread, QFile::FileAccessTime))
            << name.toStdString();
    }
    work();
    QStringList read = names;
    read.removeIf([&](const QString& name) { return QFileInfo(folder + name).lastRead() == unread; });
    if (read.isEmpty())
        read = names;
    const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const qsizetype turn = test.section('/', -1).toInt();
    QStringList sample{read[turn % read.size()], read[(turn + 1) % read.size()]};
    sample.removeDuplicates();
    return sample;
#else
    const int watcher = inotify_init1(IN_NONBLOCK);
    QMap<int, QString> watched;
    for (const QString& name : names)
        watched[inotify_add_watch(watcher, QFile::encodeName(folder + name), IN_OPEN | IN_ONESHOT)] = name;
    EXPECT_FALSE(watched.contains(-1));
    work();

    QStringList opened;
    for (inotify_event event; read(watcher, &event, sizeof event) > 0;) {
        if (event.mask & IN_OPEN)
            opened << watched[event.wd];
    }
    close(watcher);
    return opened;
#endif
}

/// The keys that lead on from a window, whatever it is, and in the end out of it.
QStringList keysFor(const QString& title, const QString& kindKey)
{
    const std::pair<QString, QString> known[] = {
        {"Otevírání souboru", kindKey + " Down Enter"},
        {"Směrování tisku", "Enter"},
        {"Vyberte typ pro tiskový výstup", "Alt+P"},
        {"Změna údajů LHP", "Alt+O"},
        {"Doplňování konstant", "Esc"},
        {"Výpočet ceny", "Enter Tab Alt+I Ctrl+Tab Tab Ctrl+Tab Tab Alt+K"},
    };
    const auto* found = std::ranges::find_if(known, [&](auto& each) { return title.contains(each.first); });
    const QString first = found == std::end(known) ? "Down Enter" : found->second;
    return (first + " Esc Ctrl+W Alt+K").split(' ', Qt::SkipEmptyParts);
}

/// Says yes to everything until the command ends, and returns the messages.
QString workThrough(User& user, const QString& kindKey)
{
    QString messages;
    QMap<QString, int> keysPressed;
    for (int turn = 0; QWidget* window = user.modalWindow(); ++turn) {
        if (turn == 100)
            throw ScriptStopped{"There is no way out of " + describe(*window)};
        const QString title = window->windowTitle();
        if (const auto* box = qobject_cast<QMessageBox*>(window)) {
            messages += box->text() + '\n';
            user.answers("", box->button(QMessageBox::Yes) ? "Ano" : "OK");
        } else {
            const QStringList keys = keysFor(title, kindKey);
            user.sees(title);
            user.press(keys[keysPressed[title]++ % keys.size()]);
        }
    }
    return messages;
}

class DamagedInstallation : public testing::TestWithParam<BuiltBar> {
protected:
    DamagedInstallation()
    {
        // Without the growth tables a stand is priced all the same and keeps its volume, so it has one.
        Workspace workspace(folder.path());
        Record stand = forestRecord();
        prep(stand, workspace.regulation(), {});
        stand.cena_p = stand.kcs_ha = stand.cena_pu = 1; // any valuation replaces these
        Record park = forestRecord();
        park.dr_p = 14;
        for (const char* name : {"#Les.dbf", "$Les.dbf", "§Les.dbf"})
            writeDataSet(workspace, name, {stand, park});
    }

    /// Runs the command in a program started anew, and returns all its messages.
    QString workBar(const QString& kindKey)
    {
        Workspace workspace(folder.path());
        workspace.launcher.start = [](const QString&, const QStringList&) { return true; };
        workspace.launcher.browse = [](const QUrl&) { return true; };
        QString messages;
        try {
            drive([&] { GetParam().command(workspace); },
                  [&](User& user) { messages = workThrough(user, kindKey); });
        } catch (const Failure& failure) {
            messages += failure.message();
        }
        return messages;
    }

    StoredData stored() const { return dataSetsIn(folder.path()); }

    /// Returns whether the bar changes a data set when all files are sound.
    bool tryEachFile(const QString& kindKey)
    {
        const FolderCopy sound(folder.path());
        const StoredData before = stored();
        const QStringList delivered = filesBelow(deliveredFolder());
        const QStringList opened = openedBy([&] { workBar(kindKey); }, folder.path(), delivered);
        const StoredData after = stored();

        for (const QString& name : isFullRun ? delivered : opened) {
            for (const bool isCut : {false, true}) {
                SCOPED_TRACE((kindKey + ' ' + name + (isCut ? " is cut" : " is missing")).toStdString());
                sound.restoreTo(folder.path());
                QFile file(folder.path(name));
                EXPECT_TRUE(isCut ? file.resize(file.size() / 2) : file.remove());

                const QString messages = workBar(kindKey);
                if (stored() != after) {
                    EXPECT_THAT(differences(stored(), before), IsEmpty());
                    EXPECT_TRUE(messages.contains(fileNameOf(name), Qt::CaseInsensitive))
                        << messages.toStdString();
                }
            }
        }
        sound.restoreTo(folder.path());
        return after != before;
    }

    const bool isFullRun = qEnvironmentVariableIsSet("ORVELA_EVERY_FILE");
    Installation folder;
};

TEST_P(DamagedInstallation, TheBarStoresWhatItAlwaysDoesOrNamesTheFileAndStoresNothing)
{
    if (tryEachFile("") && isFullRun) {
        tryEachFile("Alt+N");
        tryEachFile("Alt+Z");
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedInstallation, testing::ValuesIn(builtBars()));

} // namespace
} // namespace orvela
