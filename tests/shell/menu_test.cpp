/*
 * Works the main menu with scripted key presses and checks the popup, status text, window title
 * and tool windows that follow. The scripts get a User and run through drive, for the bare main
 * window, or through menu, which first opens the command with the given number. Window, workspace
 * and folder belong to the fixture and keep their state between scripts, so a test calls restart()
 * where a case must begin afresh.
 */
#include "platform/files/safe_save.h"
#include "support/program.h"

#include <QApplication>
#include <QDir>
#include <QMenu>

namespace orvela {
namespace {

using testing::ElementsAre;

// The title of the main window while no command runs. It is compared whole, so the spaces at both
// ends count.
const char* const shortCaption =
    " OCENĚNÍ LESA (pozemků a porostů), ZEMĚDĚLSKÝCH, STAVEBNÍCH A OSTATNÍCH POZEMKŮ ";

class Menu : public Program {
protected:
    // Gives the title of the innermost open popup without its access-key mark, or an empty string
    // when none is open. An expected title therefore also proves that the menu has not closed.
    static QString openPopup()
    {
        const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return popup ? popup->title().remove('&').trimmed() : QString();
    }

    // Lists the windows that stay open beside a dialog: visible, not modal and owned by another
    // window, which leaves out the parentless ones. Qt promises no order for its top-level
    // widgets, so the tests expect one title at most.
    static QStringList toolWindows()
    {
        QStringList titles;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->isModal() && window->parentWidget())
                titles << window->windowTitle();
        }
        return titles;
    }
};

TEST_F(Menu, KeysLeadToTheirPopupsAndStatusTexts)
{
    // The keys of a case are split at the spaces and pressed one by one; popup and status are what
    // must show after the last of them.
    const struct {
        QString keys, popup, status;
    } cases[] = {
        {"Enter", "Nastavení", "Nastavení adresáře a velikosti písma"},
        {"Right Down", "Číselníky", "Zadávání a identifikace"},
        {"Left Left Left Space", "Manuál (F1)", " Nápověda aplikace ORVELA "},
        {"Alt+H", "Manuál (F1)", " Nápověda aplikace ORVELA "},
        {"P", "Převody dat", "Systém práce se zdrojovými"},
        {"Alt+N Alt+S", "Servis", "Pomocné výpočty"}, // not the bar 1.S
        {"Alt+N Left", "Info", " Informační servis"},
        {"Alt+L C", "2.C. Ceníky surového dříví", "Ceny sortimentů Kč/m3 b.k."},
        {"Alt+V Num+1 Num+2", "4.1.2. Založení oceňovacího případu", " Standardní / do jednoho"},
        {"Alt+V 1 2 Esc", "4.1. Věcné oceňování", "věkových hodnotových faktorů"},
        {"Alt+V Esc Esc Enter", "Nastavení", "Nastavení adresáře"},
        {"Alt+S 5 Enter", "Nastavení", "Nastavení adresáře"},         // greyed
        {"Alt+V K Esc Esc Enter", "Nastavení", "Nastavení adresáře"}, // not dispatched
        {"Alt+I 4 Esc Enter", "Info", " Informační servis"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.keys.toStdString());
        // Each case starts from a new program, as the keys before leave a popup open and the next
        // row would begin inside it.
        restart();
        drive([&](User& user) {
            user.sees("OCENĚNÍ LESA");
            for (const QString& key : expected.keys.split(' ')) {
                // A key may have opened a dialog. It is met by whatever title it has, so that the
                // rows need not name it, and the next key then goes to it.
                if (user.modalWindow())
                    user.sees(user.modalWindow()->windowTitle());
                user.press(key);
            }
            EXPECT_EQ(openPopup(), expected.popup);
            EXPECT_TRUE(user.reads(expected.status));
        });
    }
}

/// The top-row key of a digit as a keyboard of this layout sends it.
void pressTopRow(User& user, int digit, const QString& layout)
{
    // The layout string is indexed by the digit itself, so it starts with the character on the key
    // of 0: in the Czech one, 1 gives '+' and 2 gives 'ě'.
    const QString typed = layout.at(digit);
#ifdef Q_OS_WIN
    // Scan codes run from 2 for the key of 1 to 10 for 9, with 0 after them at 11. They name the
    // place of the key, whatever the layout prints on it.
    const quint32 keyCode = digit == 0 ? 11 : digit + 1;
    const quint32 systemKey = 0x30 + digit; // the virtual key
#else
    // X11 key codes run from 10 for the key of 1 to 18 for 9, and 0 follows at 19.
    const quint32 keyCode = digit == 0 ? 19 : digit + 9;
    // For ASCII the key symbol equals the character code, so '+' passes 0x2B; 'ě' is U+011B and
    // passes 0.
    const quint32 systemKey = typed.front().unicode() < 0x80 ? typed.front().unicode() : 0; // the key symbol
#endif
    // Qt numbers letter keys by their capital, hence toUpper: 'ě' is sent as the key U+011A, while
    // '+' stays as it is.
    user.pressNative(Qt::Key(typed.front().toUpper().unicode()), typed, keyCode, systemKey);
}

TEST_F(Menu, ABarsNumberIsItsKeyOnTheTopRowInEitherLayout)
{
    for (const QString layout : {"0123456789", "é+ěščřžýáí"}) {
        SCOPED_TRACE(layout.toStdString());
        restart();
        drive([&](User& user) {
            user.sees("OCENĚNÍ LESA");
            user.press("Alt+V");
            pressTopRow(user, 1, layout);
            pressTopRow(user, 2, layout);
            EXPECT_EQ(openPopup(), "4.1.2. Založení oceňovacího případu");
            // One Esc for each level opened: the menu, 4.1 and 4.1.2.
            user.press("Esc Esc Esc");
        });
    }
}

TEST_F(Menu, OnlyYesToOneOfTheTwoQuestionsEndsTheProgram)
{
    // Yes to the first question ends the program at once; No leads to the second, where Yes ends
    // it as well. Only two No keep it running.
    const std::pair<QStringList, bool> cases[] = {
        {{"Ano"}, true}, {{"Ne", "Ano"}, true}, {{"Ne", "Ne"}, false}};
    for (const auto& [answers, ends] : cases) {
        // The program is not restarted between the cases, so the flag of the one before must be
        // cleared here.
        ended = false;
        drive([&](User& user) {
            user.sees("OCENĚNÍ LESA");
            // Closing the window directly is refused, which close() reports as false; the program
            // can end only through the questions after Alt+K.
            user.act([&] { EXPECT_FALSE(window->close()); });
            user.press("Alt+K");
            user.answers("Opravdu chcete ukončit ORVELA ?", answers[0]);
            if (answers.size() > 1)
                user.answers("Opravdu chcete ukončit aplikaci ORVELA?", answers[1]);
        });
        EXPECT_EQ(ended, ends);
    }
}

TEST_F(Menu, TheAltKeysAndTheirHintLastAsLongAsTheCommand)
{
    menu("0.4", [&](User& user) {
        user.sees("AUTOŘI");
        EXPECT_TRUE(window->windowTitle().endsWith("Alt+F12=Kalkulačka)"));
        user.press("Alt+F11");
        EXPECT_THAT(toolWindows(), ElementsAre("Kalendář"));
        // Ctrl with the same function key closes what Alt opened: the list below holds the
        // calculator alone, without the calendar.
        user.press("Ctrl+F11 Alt+F12");
        EXPECT_THAT(toolWindows(), ElementsAre("Kalkulačka"));
        user.sees("Kalkulačka");
        user.type("6*7=");
        EXPECT_TRUE(user.reads("42"));
        user.press("Ctrl+F12 Alt+F10");
        user.sees("Vyberte grafický soubor");
        // Alt+F10 inside the chooser must not open a second one. Two Esc then suffice, one for the
        // chooser and one for the command, and the caption below is the short one again.
        user.press("Alt+F10 Esc Esc");

        EXPECT_EQ(window->windowTitle(), shortCaption);
        // With the command over, the same three keys open nothing.
        user.press("Alt+F10 Alt+F11 Alt+F12");
        EXPECT_THAT(toolWindows(), testing::IsEmpty());
    });
}

TEST_F(Menu, TheManualOpensFromTheMenuAndAboveADialog)
{
    menu("6.1", [](User& user) {
        user.sees("Nápověda");
        EXPECT_EQ(user.listed().first(), "Úvod");
    });
    menu("1.1", [&](User& user) {
        user.sees("Zadejte adresáře");
        // Typed but not saved, so the text can still be there after the manual closes only if the
        // dialog itself was left alone.
        user.type("rozepsáno");
        user.press("F1");
        EXPECT_THAT(toolWindows(), ElementsAre("Nápověda aplikace ORVELA"));
        user.sees("Nápověda");
        user.press("Esc");
        EXPECT_EQ(user.shown("_xps"), "rozepsáno");
        user.press("Esc");
    });
}

TEST_F(Menu, AFailureEndsTheCommandWithOneMessage)
{
    saveFile(folder.path("INFORM/ucin.dbf"), "junk");
    menu("0.1", [](User& user) { user.answers("ucin.dbf"); });
    // The script answers one message; the short caption shows that the command has ended after it.
    EXPECT_EQ(window->windowTitle(), shortCaption);
}

TEST_F(Menu, AnEmptyStartFolderRunsOnTheDefaults)
{
    // The folder is emptied under the running program, and the restart makes it begin without any
    // of its files.
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    restart();
    for (const char* number : {"0.1", "0.O", "1.1", "1.2", "1.5", "1.9.1", "5.G"}) {
        menu(number, [](User& user) {
            // ASSERT leaves the script on failure, before the null window would be used below.
            ASSERT_TRUE(user.modalWindow());
            EXPECT_NE(user.modalWindow()->windowTitle(), "Chyba");
            user.sees(user.modalWindow()->windowTitle());
            user.press("Esc");
        });
    }
    menu("6.1");
}

} // namespace
} // namespace orvela
