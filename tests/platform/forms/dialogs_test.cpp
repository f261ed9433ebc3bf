/*
 * Runs the ready-made dialogs as a user would, by keys and clicks, and checks what they return or
 * leave on the disk. Most tests hand drive() two functions: the command that opens the dialog, and
 * a script that waits for a window by its title and then acts on it. The script has a thread of
 * its own, so it touches widgets through user.act(). The progress window is sent its keys
 * directly, and the last test turns the driver on itself.
 */
#include "platform/files/code_page.h"
#include "platform/files/safe_save.h"
#include "platform/forms/choice.h"
#include "platform/forms/file_list.h"
#include "platform/forms/form.h"
#include "platform/forms/notices.h"
#include "platform/forms/options.h"
#include "platform/forms/text_window.h"
#include "support/folders.h"
#include "support/user.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace orvela {
namespace {

TEST(Choice, ArrowsSkipDisabledOptionsAndSpaceEnterOrEscChoose)
{
    // Options count from 0, and 0 and 2 are disabled. The mark starts on 1; Down passes 2 to reach
    // 3, while Up wraps round past 0 to 4 and a second Up gives 3. Esc gives the 4 passed as the
    // last argument.
    const std::pair<QString, int> cases[] = {{"Enter", 1}, {"Down Space", 3}, {"Up Up Enter", 3}, {"Esc", 4}};
    for (const auto& [keys, expected] : cases) {
        drive(
            [&] {
                EXPECT_EQ(choose("Volba", {{"A", false}, {"B"}, {"C", false}, {"D"}, {"Nic"}}, 4), expected);
            },
            [&](User& user) {
                user.sees("Volba");
                user.press(keys);
            });
    }
}

TEST(FileList, IsWorkedByKeyboardThroughKindsAndFolders)
{
    const ScratchFolder folder;
    QDir(folder.path()).mkdir("Starší");
    for (const char* name : {"#a.dbf", "$b.DBF", "Starší/$c.dbf", "Starší/$d.dbf"})
        saveFile(folder.path(name), "");

    // The list ends with the drives, whose number depends on the machine, so the expected rows and
    // key presses are derived from it.
    const QStringList drives = drivesListed();
    int kind = 0;
    Form form("Výběr");
    auto& list = form.make<FileList>(folder.path(), "#*.dbf", FileList::Folders::Offered);
    auto& kinds = form.make<Options>(QStringList{"&Vlastní", "&Nelesní"}, kind);
    // The function reads kind, so the choice must be stored there before it is called.
    kinds.returnsFocusTo(list).onChosen([&] { list.setMask(kind == 0 ? "#*.dbf" : "$*.dbf"); });
    form.add(across({list, kinds}));
    form.addOkBack();
    drive([&] { EXPECT_TRUE(form.run()); },
          [&](User& user) {
              user.sees("Výběr");
              user.press("Alt+N");
              EXPECT_EQ(user.listed(), QStringList({"$b.DBF", "[..]", "[Starší]"}) + drives);
              // Tab moves from the list to the options, Up chooses the first kind again, and
              // Shift+Tab returns to the list.
              user.press("Tab Up Shift+Tab");
              EXPECT_EQ(user.listed().front(), "#a.dbf");
              user.click("Nelesní");
              // End marks the last row, and one Up per drive leads back to [Starší]. The first
              // Enter opens that folder and the second confirms the form.
              user.press("End" + QString(" Up").repeated(drives.size()) +
                         " Enter Enter"); // a folder opens with its first file marked
          });
    EXPECT_EQ(list.folder(), folder.path("Starší/"));
    EXPECT_EQ(list.selectedFiles(), QStringList{"$c.dbf"});
}

TEST(Form, ACloseBoxDoesWhatEscDoesAndNothingWhereEscStays)
{
    // A window manager may draw the box on any form, whether or not the form asks for one.
    enum class Escape { None, Leaves, Stays };
    for (const Escape escape : {Escape::None, Escape::Leaves, Escape::Stays}) {
        Form form("Okno");
        int undone = 0;
        // Every way out used in this test finishes with false, so a true from run() would mean
        // that the close box had acted as OK.
        form.addButtons({form.okButton(), form.button("&Konec", [&] { form.finish(false); })});
        if (escape == Escape::Leaves)
            form.onEscape([&] { form.finish(false); });
        if (escape == Escape::Stays)
            form.onEscapeStaying([&] { ++undone; });
        drive([&] { EXPECT_FALSE(form.run()); },
              [&](User& user) {
                  user.sees("Okno");
                  user.act([&] { user.window().close(); });
                  // Without a leaving Esc the form must still be open, and the script has to end
                  // it by the button or run() would not return.
                  if (escape != Escape::Leaves) {
                      EXPECT_TRUE(form.isVisible()) << static_cast<int>(escape);
                      user.press("Alt+K");
                  }
              });
        EXPECT_EQ(undone, 0) << "the close box takes nothing back where it can't close the form";
    }
}

TEST(Form, ThatEndsJustAfterAWindowOfItsOwnGivesTheKeysBackToItsOwner)
{
    // As a pick list that ends on the row at which the whole code list was closed.
    QString active;
    drive(
        [&] {
            // Three forms run inside one another. Esc ends the innermost, and the middle one
            // finishes straight after without another key, so activation has to pass over it to
            // the editor.
            Form owner("Editor");
            owner.button("&Seznam", [&] {
                Form list("Seznam");
                list.button("&Číselník", [&] {
                    Form view("Číselník");
                    view.onEscape([&] { view.finish(); });
                    view.run();
                    list.finish();
                });
                list.run();
            });
            owner.onEscape([&] { owner.finish(); });
            owner.run();
        },
        [&](User& user) {
            user.sees("Editor");
            user.press("Alt+S");
            user.sees("Seznam");
            user.press("Alt+Č");
            user.sees("Číselník");
            user.press("Esc");
            user.sees("Editor");
            // With no active window at all, the title stays empty and the comparison after drive()
            // fails.
            user.act([&] {
                if (const QWidget* window = QApplication::activeWindow())
                    active = window->windowTitle();
            });
            user.press("Esc");
        });
    EXPECT_EQ(active, "Editor");
}

TEST(TextWindow, SavesAnEditOnlyWhenTheUserAgrees)
{
    const ScratchFolder folder;
    const QString path = folder.path("P.PRN1");
    saveFile(path, encoded(u"Dub\r\n\fBříza\r\n"));
    // Both rounds use the same file, so "Ne" has to come first: it must leave the text untouched
    // for "Ano" to start from. The form feed and the CRLF line ends have to survive the edit, and
    // the new line gets a CRLF too.
    const std::pair<QString, QString> cases[] = {{"Ne", "Dub\r\n\fBříza\r\n"},
                                                 {"Ano", "Ž\r\nDub\r\n\fBříza\r\n"}};
    for (const auto& [answer, expected] : cases) {
        drive([&] { editTextFile(path, {}); },
              [&](User& user) {
                  user.sees("P.PRN1");
                  user.type("Ž");
                  user.press("Enter Esc");
                  user.answers("Uložit změny", answer);
              });
        EXPECT_EQ(decoded(readFile(path)), expected);
    }
}

TEST(Progress, RoundsItsPercentageAndHearsTheStopKey)
{
    Progress progress("Přepočet", "#Les.dbf");
    // Two of three steps are 66.7 %, shown as 67.
    progress.ind(3, 2);
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->findChild<QProgressBar*>()->text(), "67 %");

    // Esc neither closes the window nor asks for a stop; the bracket key does ask.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(progress.stopRequested());
    QTest::keyClick(window, '[');
    EXPECT_TRUE(progress.stopRequested());
}

TEST(Driver, FailsOnADialogThatTheScriptDidNotExpect)
{
    const auto surprise = [] { tell("Překvapení", "Chyba"); };
    // The failure is reported wherever the driver notices it, hence the macro that watches all
    // threads. The text must name the unexpected dialog, both when the script presses a key
    // blindly and when it ends without acting.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(drive(surprise, [](User& user) { user.press("Enter"); }),
                                           "Překvapení");
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(drive(surprise, [](User&) {}), "Překvapení");
}

} // namespace
} // namespace orvela
