/*
 * Builds the main window, gives the menu its callbacks and runs what the user chooses. A chosen
 * bar goes through execut, which adds keys and a caption, or straight to run; both end in run,
 * where failures become messages. The end of the program has its own callback and its questions.
 */
#include "shell/main_window.h"

#include "platform/forms/calculator.h"
#include "platform/forms/calendar.h"
#include "platform/forms/messages.h"
#include "shell/backdrop.h"
#include "shell/documents.h"
#include "shell/menu_bar.h"
#include "workspace/workspace.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace orvela {
namespace {

QString caption(const QString& ending)
{
    return " OCENĚNÍ LESA (pozemků a porostů), ZEMĚDĚLSKÝCH, STAVEBNÍCH A OSTATNÍCH POZEMKŮ" + ending;
}

/// The end questions; the second is asked when the first was answered No.
bool yesno()
{
    // Yes to either question ends the program; only two refusals keep it running.
    return inf("Opravdu chcete ukončit ORVELA ?") ||
           ask("Opravdu chcete ukončit aplikaci ORVELA?", "Požadavek na ukončení aplikace");
}

void reportDamagedFiles(const Workspace& workspace)
{
    QStringList lines;
    for (const Failure& failure : workspace.damagedFiles)
        lines << failure.message();
    if (!lines.isEmpty())
        tell(lines.join('\n') + "\n\nAplikace pokračuje bez těchto údajů.", "Chyba");
}

} // namespace

MainWindow::MainWindow(Workspace& workspace, std::function<void()> end)
    : QMainWindow(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint),
      workspace_(workspace), manualKey_(Qt::Key_F1, [this] { run(hlp); }),
      hideCalendarKey_(Qt::CTRL | Qt::Key_F11, hideCalendar),
      hideCalculatorKey_(Qt::CTRL | Qt::Key_F12, hideCalculator)
{
    setWindowTitle(caption(", SORTIMENTACE SUROVÉHO DŘÍVÍ "));
    setCentralWidget(new Backdrop);

    auto* status = new QLabel;
    statusBar()->addWidget(status, 1);
    statusBar()->setSizeGripEnabled(false);

    // Bars of any kind but Dispatched run without the extra keys and leave the caption alone.
    const auto chosen = [this](const Bar& bar) {
        if (bar.kind == Bar::Kind::Dispatched)
            execut(bar.command);
        else
            run(bar.command);
    };
    const auto endChosen = [end = std::move(end)] {
        if (yesno())
            end();
    };
    setMenuBar(
        new MenuBar(ocemen(), {chosen, endChosen, [status](const QString& text) { status->setText(text); }}));
    menuBar()->setFocus();
}

void MainWindow::strtoce()
{
    // The size that the window takes when the user restores it from maximized.
    resize(screen()->availableSize() * 0.9);
    showMaximized();
    // The delay of 0 puts the message off until the event loop runs, so that it comes up over the
    // window already shown.
    QTimer::singleShot(0, this, [this] { reportDamagedFiles(workspace_); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window stays open; the way out is the menu, which asks first.
    event->ignore();
}

void MainWindow::execut(const Command& command)
{
    // The three keys are bound only while these objects live, that is until the command returns.
    const EverywhereKey pictureKey(Qt::ALT | Qt::Key_F10, [this] { run(jpg); });
    const EverywhereKey calendarKey(Qt::ALT | Qt::Key_F11, showCalendar);
    const EverywhereKey calculatorKey(Qt::ALT | Qt::Key_F12, showCalculator);
    setWindowTitle(caption(" (Alt+F10=Zobrazení(JPG), Alt+F11=Kalendář, Alt+F12=Kalkulačka)"));
    run(command);
    setWindowTitle(caption(" "));
}

void MainWindow::run(const Command& command)
{
    // F1 comes here as well, even in the middle of another command, so a failure of the help is
    // reported without ending that command. Other exceptions pass through. An empty command does
    // nothing.
    try {
        if (command)
            command(workspace_);
    } catch (const Failure& failure) {
        report(failure);
    } catch (const std::bad_alloc&) {
        report(Failure("K dokončení příkazu není dost paměti."));
    }
}

} // namespace orvela
