/*
 * Lets a test script, written as straight code, work a program that blocks in its event loop. The
 * script has a thread of its own, but two semaphores pass the turn back and forth, so only one
 * side runs at a time. Whenever the event loop has settled, the script runs up to its next step,
 * which is then carried out on the program's thread.
 */
#include "support/turns.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <thread>

namespace orvela {
namespace {

/// Rounds of the event loop in which activation, layouts and queued calls run their course.
constexpr int roundsToSettle = 4;

} // namespace

QString describe(const QWidget& window)
{
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    return '"' + window.windowTitle() + (box ? ": " + box->text() : "") + '"';
}

void Turns::run(const std::function<void()>& program, const Script& script,
                std::function<void()> whenScriptEnds)
{
    whenScriptEnds_ = std::move(whenScriptEnds);
    std::thread scriptThread([&] {
        scriptsTurn_.acquire();
        // Holds until the script returns normally, so that winding up doesn't report open windows
        // on top of the real failure.
        failed_ = true;
        try {
            User user(*this);
            script(user);
            failed_ = false;
        } catch (const ScriptStopped& stopped) {
            ADD_FAILURE() << stopped.reason.toStdString();
        } catch (const std::exception& exception) {
            ADD_FAILURE() << "The script threw: " << exception.what();
        }
        scriptEnded_ = true;
        programsTurn_.release();
    });

    const auto waiting =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         [this] { programWaits(); });
    // Kept until the script thread is joined, since destroying a thread that can still be joined
    // ends the process.
    std::exception_ptr thrown;
    try {
        program();
    } catch (const std::exception&) {
        thrown = std::current_exception();
    }
    QObject::disconnect(waiting);

    programEnded_ = true;
    // A script still waiting in act() gets its turn back here; its next act() throws, which ends
    // the thread.
    if (!scriptEnded_)
        giveScriptItsTurn();
    scriptThread.join();
    if (thrown)
        std::rethrow_exception(thrown);
}

void Turns::act(const std::function<void()>& step)
{
    if (programEnded_)
        throw ScriptStopped{"The program ended before the script did"};
    step_ = step;
    programsTurn_.release();
    scriptsTurn_.acquire();
}

void Turns::programWaits()
{
    // Keeps the loop from sleeping, so that further rounds come even without events.
    QAbstractEventDispatcher::instance()->wakeUp();
    if (std::exchange(lastModal_, QApplication::activeModalWidget()) != QApplication::activeModalWidget())
        quietRounds_ = 0;
    // Rounds one to three only count; the fourth hands over the turn. A change of modal window
    // starts the count again.
    if (++quietRounds_ < roundsToSettle)
        return;
    quietRounds_ = 0;

    if (!scriptEnded_)
        giveScriptItsTurn();
    // Queued, so the step runs from the event loop. If it opens a dialog with its own loop, that
    // loop's rounds let the script go on while the step is still running.
    if (scriptEnded_)
        windUp();
    else
        QMetaObject::invokeMethod(qApp, std::exchange(step_, nullptr), Qt::QueuedConnection);
}

void Turns::giveScriptItsTurn()
{
    scriptsTurn_.release();
    programsTurn_.acquire();
}

/// Closes what the script left open, one window a call, so that the program returns.
void Turns::windUp()
{
    // A popup goes first, as it lies over any dialog.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // Setting failed_ here limits the report to the first dialog left open.
        if (!std::exchange(failed_, true))
            ADD_FAILURE() << "The script ended with " << describe(*dialog).toStdString() << " open";
        dialog->done(QDialog::Rejected);
    } else if (whenScriptEnds_) {
        whenScriptEnds_();
    }
}

void drive(const std::function<void()>& program, const Script& script)
{
    Turns().run(program, script);
}

void drive(const Script& script)
{
    QEventLoop loop;
    Turns().run([&] { loop.exec(); }, script, [&] { loop.quit(); });
}

} // namespace orvela
