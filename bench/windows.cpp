#include "windows.h"

#include "platform/forms/form.h"

#include <QApplication>
#include <QDeadlineTimer>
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
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted_ |= dynamic_cast<Form*>(static_cast<QWidget*>(watched)->window()) != nullptr;
        return false;
    }

private:
    bool painted_ = false;
};

} // namespace

void withForm(const std::function<void()>& command, const std::function<void(Form&)>& script)
{
    const PaintWatch watch;
    QTimer poll; // a busy notice runs the event loop too, before there is a form
    poll.callOnTimeout([&] {
        auto* form = dynamic_cast<Form*>(QApplication::activeModalWidget());
        if (!form)
            return;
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
        for (const QChar character : text)
            press(form, Qt::Key(character.unicode()));
        return;
    }
    qFatal("The form has no box %s.", qPrintable(field));
}

} // namespace orvela
