/*
 * Checks that leaving a box passes one gate, whichever way the user goes: the value is checked,
 * then the box counts as left, and then the exit takes effect. The fixture builds a form whose
 * handlers append words to a log, so the order and number of calls can be compared as a list. One
 * table of exits serves the tests for accepted, refused and warned values. The two tests at the
 * end build forms of their own, for access keys and for failures thrown while a box is left.
 */
#include "platform/forms/form.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/options.h"
#include "support/user.h"

#include <QPointer>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace orvela {
namespace {

/// A form with one of everything that can take the user out of a box. "age" refuses values above 200 and
/// warns of those above 150.
class Gate : public testing::Test {
protected:
    // Opens the form, lets the script work in it and closes it with Esc. Scripts compare the log
    // before that Esc, so whatever closing adds doesn't matter.
    void work(const Script& script)
    {
        drive([this] { run(); },
              [&](User& user) {
                  user.sees("Zkouška");
                  script(user);
                  user.press("Esc");
              });
    }

    // These outlive the form: a test that calls work() repeatedly starts each round with the age
    // stored by the last one, and clears just the log.
    int age = 0;
    QString name;
    QStringList log;

private:
    void run()
    {
        Form form("Zkouška");
        Box& ageBox = form.box(bound(age, 3)).named("age");
        // The function for F2 returns whether it picked a value. On true the box shows the new
        // age, and on false it keeps what was typed.
        ageBox.check([&] { return checkAge(); }).left([&] { log << "left"; }).onF2([&] {
            const bool picked = ask("Vybrat 80?", "Nabídka");
            age = picked ? 80 : age;
            return picked;
        });
        // Computed from age, so it shows whether the value had been stored and the form refreshed
        // by the time of an exit.
        Box& twice = form.box(shownNumber([&] { return 2.0 * age; }, 4)).named("twice");
        Box& nameBox = form.box(bound(name, 10)).named("name");

        auto* pages = new QTabWidget;
        pages->addTab(&panel("První"), "Seznam");
        pages->addTab(&panel("Druhá"), "Detail");
        // Connected after both pages are added, because QTabWidget also emits currentChanged for
        // the first page it gets, which would put a stray "page" in the log.
        QObject::connect(pages, &QTabWidget::currentChanged, [&] { log << "page"; });

        form.add(across({ageBox, twice, nameBox, form.button("Po&řadí", [&] { log << "button"; })}));
        form.add(*pages);
        form.onKey(Qt::Key_F4, [&] { log << "key"; });
        form.onEscape([&] { form.finish(); });
        form.run();
    }

    Verdict checkAge()
    {
        log << "check";
        // The higher limit is tested first, since a value above 200 is also above 150. Exactly 200
        // gets the warning and exactly 150 is accepted.
        return age > 200 ? refuse("Příliš staré") : age > 150 ? warn("Velmi staré") : accept();
    }
};

// One way out of the age box: the action, what it logs beyond the check and the leaving, and the
// control that has the focus afterwards.
struct Exit {
    const char* name;
    std::function<void(User&)> take;
    QStringList effect;
    QString focus;
};

// Changing the page and pressing F4 leave the focus in "age", yet they act on the form and so must
// pass the check too. Tab skips "twice", which just shows a number.
const Exit exits[] = {
    {"Tab", [](User& user) { user.press("Tab"); }, {}, "name"},
    {"Shift+Tab", [](User& user) { user.press("Shift+Tab"); }, {}, "Pořadí"},
    {"Enter", [](User& user) { user.press("Enter"); }, {}, "name"},
    {"a click in a box", [](User& user) { user.click("name"); }, {}, "name"},
    {"a click on a button", [](User& user) { user.click("Pořadí"); }, {"button"}, "Pořadí"},
    {"a page tab", [](User& user) { user.click("Detail"); }, {"page"}, "age"},
    {"an access key", [](User& user) { user.press("Alt+Ř"); }, {"button"}, "Pořadí"},
    {"a key of the form", [](User& user) { user.press("F4"); }, {"key"}, "age"},
};

TEST_F(Gate, EveryExitChecksOnceEvenWithoutTyping)
{
    for (const Exit& exit : exits) {
        log.clear();
        work([&](User& user) {
            exit.take(user);
            // Comparing the whole list proves the order and also that nothing ran twice.
            EXPECT_EQ(log, QStringList({"check", "left"}) + exit.effect) << exit.name;
            EXPECT_EQ(user.focused(), exit.focus) << exit.name;
        });
    }
}

TEST_F(Gate, RefusalCancelsTheExit)
{
    for (const Exit& exit : exits) {
        log.clear();
        work([&](User& user) {
            user.type("201");
            exit.take(user);
            user.answers("Příliš staré");
            // Neither "left" nor the exit's own effect may follow a refusal.
            EXPECT_EQ(log, QStringList{"check"}) << exit.name;
            user.type("7"); // replaces the refused text
            EXPECT_EQ(user.shown("age"), "7") << exit.name;
        });
    }
}

TEST_F(Gate, WarningLetsTheExitHappenAfterTheMessage)
{
    for (const Exit& exit : exits) {
        log.clear();
        work([&](User& user) {
            user.type("160");
            exit.take(user);
            user.answers("Velmi staré");
            // The warning delays the exit but cancels nothing: once it is answered, the log is the
            // same as for an accepted value.
            EXPECT_EQ(log, QStringList({"check", "left"}) + exit.effect) << exit.name;
            EXPECT_EQ(user.focused(), exit.focus) << exit.name;
            EXPECT_EQ(user.shown("twice"), "320") << exit.name;
        });
    }
}

TEST_F(Gate, EnterGoesOnToTheNextBoxPastTheButtons)
{
    work([&](User& user) {
        user.click("name");
        // The click above left "age" and logged its check, which is not what this test is about.
        log.clear();
        user.press("Enter");
        EXPECT_EQ(user.focused(), "age");
        user.press("Enter Enter");
        EXPECT_FALSE(log.contains("button")) << "Enter never lands on a command to press it next";
    });
}

TEST_F(Gate, PickListAndAnotherWindowDoNotLeaveTheBox)
{
    work([&](User& user) {
        user.type("20");
        // Owned by the form, so that a failing script never takes a window down in its own thread.
        QPointer<QWidget> other;
        user.act([&] {
            other = new QWidget(&user.window(), Qt::Tool);
            other->show();
            other->activateWindow();
        });
        // Answering no must keep both the typed text and the place in it, so that the 5 continues
        // 20 to make 205.
        user.press("F2");
        user.answers("Vybrat 80?", "Ne");
        user.type("5");
        EXPECT_EQ(user.shown("age"), "205");

        user.press("F2");
        user.answers("Vybrat 80?", "Ano");
        EXPECT_EQ(user.shown("age"), "80");
        // Even 205, which the check would refuse, went unchecked, since neither the other window
        // nor the pick list counts as leaving the box.
        EXPECT_EQ(log, QStringList());
        // Widgets may be deleted only in the thread they live in. If the form has already taken
        // the window down, the QPointer is null and the delete does nothing.
        user.act([&] { delete other; });
    });
}

TEST(Form, TakesItsAccessKeysFromEveryControlAndTypesNoAltKey)
{
    QString name = "Les";
    QString memo = "Text";
    int kind = 0;
    Form form("Klávesy");
    Box& box = form.box(bound(name, 10)).named("name");
    MemoBox& memoBox = form.make<MemoBox>(bound(memo, 40));
    memoBox.setObjectName("memo");
    Options& kinds = form.make<Options>(QStringList{"&Vlastní", "&Nelesní"}, kind);
    int pressed = 0;
    form.add(down({box, memoBox, kinds}));
    form.addButtons({form.button("&Uložit", [&] { ++pressed; }), form.backButton()});
    drive([&] { form.run(); },
          [&](User& user) {
              user.sees("Klávesy");
              // Alt+X belongs to no control and must not type an x. Alt+U must press the button
              // from all three controls, which makes the final count 3.
              for (const char* control : {"name", "memo", "Vlastní"}) {
                  user.click(control);
                  user.press("Alt+X Alt+U");
              }
              EXPECT_EQ(std::tuple(user.shown("name"), user.shown("memo")), std::tuple("Les", "Text"));
              user.press("Esc");
          });
    EXPECT_EQ(pressed, 3);
}

TEST(Form, RefusedValueIsReportedButFailedWriteEndsTheCommand)
{
    int number = 0;
    const auto command = [&] {
        Form form("Zkouška");
        // A 1 raises the refusal, which the form reports before letting the user go on. Any other
        // value raises the file failure, which must pass out through run() and drive() to the
        // caller.
        form.add(form.box(bound(number, 1)).left([&] {
            if (number == 1)
                throw Failure("Číslo se nevejde.");
            throw FileFailure("a.dbf", "nelze zapsat");
        }));
        form.addOkBack();
        form.run();
        // Reached only if run() returns instead of throwing.
        ADD_FAILURE() << "The command went on";
    };
    EXPECT_THROW(drive(command,
                       [](User& user) {
                           user.sees("Zkouška");
                           user.fill({"1"});
                           user.answers("Číslo se nevejde.");
                           // The box holds one character, so the 1 is deleted before the 2 is
                           // typed.
                           user.press("Backspace 2 Enter");
                       }),
                 FileFailure);
}

} // namespace
} // namespace orvela
