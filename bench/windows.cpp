/*
 * Drives the program's modal windows from inside their own event loops. A command blocks while its
 * window is open, so a timer of no interval, started before the command, looks for the active
 * modal window, waits until an event filter has seen it painted, and lets the script or the next
 * answer act on it. Single keys and clicks on a form end only when a paint event has followed, so
 * a time measured around them includes the painting.
 */
#include "windows.h"

#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace orvela {
namespace {

/// Notices when any part of a form is painted.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }

    void awaitPainting() const
    {
        // The 5 seconds cover the whole wait, not one round of events.
        const QDeadlineTimer patience(5'000);
        do {
            if (patience.hasExpired())
                qFatal("The form was not painted.");
            QApplication::processEvents();
        } while (!painted_);
        QApplication::processEvents(); // what the painting itself has asked for
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The painting of a child counts for its form, since window() climbs to the top-level
        // widget.
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted_ |= dynamic_cast<Form*>(static_cast<QWidget*>(watched)->window()) != nullptr;
        return false;
    }

private:
    bool painted_ = false;
};

/// Notices which windows have been painted since they were last answered.
class WindowPaintWatch : public QObject {
public:
    WindowPaintWatch() { qApp->installEventFilter(this); }

    bool hasPainted(QWidget* window) const { return painted_.contains(window); }
    void forget(QWidget* window) { painted_.removeAll(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (!painted_.contains(window))
                painted_.append(window);
        }
        return false;
    }

private:
    // A QPointer turns null when its window is destroyed, so a later window at the same address
    // doesn't pass for painted.
    QList<QPointer<QWidget>> painted_;
};

QString bareCaption(QString caption)
{
    return caption.remove(u'&').trimmed();
}

void confirm(QWidget& window)
{
    if (auto* form = dynamic_cast<Form*>(&window)) {
        form->finish();
    } else if (auto* box = dynamic_cast<QMessageBox*>(&window)) {
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->button(QMessageBox::Ok))->click();
    } else {
        qFatal("The window \"%s\" can't be confirmed.", qPrintable(window.windowTitle()));
    }
}

} // namespace

void throughWindows(const std::function<void()>& command, const std::vector<Reply>& answers)
{
    WindowPaintWatch watch;
    std::size_t next = 0;
    QPointer<QWidget> answered;
    QTimer poll;
    poll.callOnTimeout([&] {
        QWidget* window = QApplication::activeModalWidget();
        // The progress window is modal too, but is no question.
        const bool asks = dynamic_cast<Form*>(window) || dynamic_cast<QMessageBox*>(window);
        // An answered window may stay active for a while, and must not use up the next answer.
        if (!asks || window == answered || !watch.hasPainted(window))
            return;
        if (next == answers.size())
            qFatal("The command showed the window \"%s\" that nothing answers.",
                   qPrintable(window->windowTitle()));
        // If this window comes to the front again after another has been answered, it takes a
        // further answer only when painted anew.
        watch.forget(window);
        answered = window;
        QApplication::processEvents(); // what the painting itself has asked for
        answers[next++](*window);
        // The answer may have closed or destroyed the window, or left another modal one above it;
        // then there is nothing to confirm here.
        if (answered && answered->isVisible() && QApplication::activeModalWidget() == answered)
            confirm(*answered);
    });
    poll.start();
    command();
    // Surplus windows have ended the process above, so this catches answers left over, such as 1
    // window shown for 2 answers.
    if (next != answers.size())
        qFatal("The command showed %d windows of %d.", int(next), int(answers.size()));
}

Reply pickFile(const QString& name, const std::function<void()>& then)
{
    // The reply outlives this call, so it holds copies of the name and of `then`.
    return [=](QWidget& window) {
        auto* list = window.findChild<QListWidget*>();
        const auto found = list ? list->findItems(name, Qt::MatchFixedString) : QList<QListWidgetItem*>();
        if (found.isEmpty())
            qFatal("The picker \"%s\" doesn't list %s.", qPrintable(window.windowTitle()), qPrintable(name));
        // A list that allows several marks would otherwise keep the earlier ones.
        list->clearSelection();
        found.front()->setSelected(true);
        if (then)
            then();
        confirm(window);
    };
}

Reply click(const QString& caption)
{
    return [=](QWidget& window) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            // Only the start of the caption must match, in the same case, and the first visible
            // match is clicked.
            if (button->isVisible() && bareCaption(button->text()).startsWith(caption)) {
                button->click();
                return;
            }
        }
        qFatal("The window \"%s\" has no button %s.", qPrintable(window.windowTitle()), qPrintable(caption));
    };
}

Reply confirmAfter(const std::function<void()>& step)
{
    return [=](QWidget& window) {
        if (step)
            step();
        confirm(window);
    };
}

void withForm(const std::function<void()>& command, const std::function<void(Form&)>& script)
{
    // Installed before the command, or the first painting of the form could be missed.
    const PaintWatch watch;
    QTimer poll; // a busy notice runs the event loop too, before there is a form
    poll.callOnTimeout([&] {
        auto* form = dynamic_cast<Form*>(QApplication::activeModalWidget());
        if (!form)
            return;
        // From here on the stopped timer also tells the check at the end that a form was shown.
        poll.stop();
        watch.awaitPainting();
        if (script)
            script(*form);
        form->finish();
    });
    poll.start();
    command();
    if (poll.isActive())
        qFatal("The command showed no form.");
}

void press(Form& form, QKeyCombination key)
{
    // Without a window manager the form stays inactive after a busy notice, and would miss its Alt keys.
    if (QApplication::activeWindow() != &form) {
        form.activateWindow();
        QApplication::processEvents();
    }
    // Created only now, so that a painting due to the activation isn't taken for the answer to the
    // key.
    const PaintWatch watch;
    QTest::keyClick(form.windowHandle(), key.key(), key.keyboardModifiers());
    watch.awaitPainting();
}

void chooseOption(Form& form, int index)
{
    const PaintWatch watch;
    form.findChildren<QRadioButton*>().at(index)->click();
    watch.awaitPainting();
}

void typeInto(Form& form, const QString& field, const QString& text)
{
    for (QLineEdit* box : form.findChildren<QLineEdit*>(field)) {
        if (!box->isVisible())
            continue;
        form.focus(*box);
        box->selectAll();
        // The first key replaces the selected value; an empty text presses none and leaves the old
        // value.
        for (const QChar character : text)
            press(form, Qt::Key(character.unicode()));
        return;
    }
    qFatal("The form has no box %s.", qPrintable(field));
}

} // namespace orvela
