/*
 * Shows notices while the program's only thread is busy, so each window has to pump events and
 * paint itself. The busy notice is painted once, on construction, and goes with its object. The
 * progress window is painted again only as the percentage moves, and the same calls let it hear
 * the stop key. The done notice is an ordinary form that waits for the user.
 */
#include "platform/forms/notices.h"

#include "platform/forms/form.h"
#include "platform/forms/look.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

namespace orvela {
namespace {

// Customizing drops the default title bar buttons, so the notice has a caption but nothing to
// close it with.
constexpr auto noticeFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

/// A window can be painted only once the window system has put it on the screen.
void showAndPaint(QWidget& window)
{
    // Creates the native window, without which windowHandle below would be null.
    window.show();
    // Bounds the wait at 100 ms, in case the window is never exposed, for example when it is
    // covered.
    const QDeadlineTimer patience(100);
    // User input stays queued, so no key or click can start another command from here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!window.windowHandle()->isExposed() && !patience.hasExpired()) {
        QThread::msleep(1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Paints at once; an update would wait for an event loop that the work is holding up.
    window.repaint();
}

} // namespace

BusyNotice::BusyNotice() : window_(std::make_unique<QWidget>(topWindow(), noticeFlags))
{
    window_->setWindowTitle("                    Práce s tabulkami databáze");
    // The focus stays in the window where the user was working.
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->setCursor(Qt::WaitCursor);
    window_->setLayout(&down({"Prosím o chvíli strpení, probíhá generování .... "}));
    const int margin = widthOfCharacters(*window_, 4);
    window_->layout()->setContentsMargins(margin, margin, margin, margin);
    window_->setMinimumWidth(widthForCaption(*window_));
    // The size must be final before the move, which centres the notice by its own rectangle.
    window_->adjustSize();
    if (const QWidget* parent = window_->parentWidget())
        window_->move(parent->geometry().center() - window_->rect().center());
    showAndPaint(*window_);
}

// Defined here because the header only declares QWidget, and unique_ptr needs the complete type to
// delete it.
BusyNotice::~BusyNotice() = default;

std::unique_ptr<BusyNotice> busyWith(Work work, qint64 records)
{
    constexpr qint64 halfSecond = 500'000;
    // Printing 20 000 records gives 20 000 * 25 = 500 000, which isn't over the limit, so the
    // result is null; one record more brings the notice.
    return records * static_cast<int>(work) > halfSecond ? std::make_unique<BusyNotice>() : nullptr;
}

void wt()
{
    Form form("     Práce s tabulkami databáze");
    QLabel& sign = label({});
    sign.setPixmap(iconOf(Picture::Done).pixmap(2 * form.fontMetrics().height()));
    form.add(across({sign, "Generování proběhlo OK ", stretch}));
    form.addButtons({form.okButton("Pokračujte")});
    form.onEscape([&] { form.finish(); });
    form.run();
}

class Progress::Window : public QDialog {
public:
    Window(const QString& title, const QString& text, bool& stopRequested)
        : QDialog(topWindow(), Qt::Dialog | Qt::FramelessWindowHint), stopRequested_(stopRequested)
    {
        setModal(true); // the keys are read while the work runs, and must not reach the window behind
        bar->setFormat("%p %");
        bar->setMinimumWidth(widthOfCharacters(*this, 54));
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setLayout(&down({heading(title), text, *bar}));
        setLayout(&down({*frame}));
        layout()->setContentsMargins({});
    }

    // Initialized before the constructor's body, which already uses it; the layouts then make it a
    // child of the window.
    QProgressBar* const bar = new QProgressBar;

protected:
    // Once set, the flag stays set whatever is pressed later. Keys aren't passed on to QDialog, so
    // Escape doesn't close the window.
    void keyPressEvent(QKeyEvent* key) override { stopRequested_ |= key->text() == "["; }
    // Only the destruction of the Progress object takes the window away.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

private:
    bool& stopRequested_;
};

// The window writes into this object's own flag. The reference stays good because a Progress can
// be neither copied nor moved.
Progress::Progress(const QString& heading, const QString& text)
{
    window_ = std::make_unique<Window>(heading, text, stopRequested_);
}

Progress::~Progress() = default;

void Progress::show(int percent)
{
    constexpr qint64 repaintInterval = 100; // ms
    // Remembered even when the painting is skipped, so that `ind` returns at once until the next
    // change.
    percent_ = percent;
    if (!window_->isVisible()) {
        // Set before the first painting, so the window never appears with an empty bar.
        window_->bar->setValue(percent);
        showAndPaint(*window_);
        sincePainted_.start();
    } else if (percent == 100 || sincePainted_.hasExpired(repaintInterval)) {
        // Reached at 100 regardless of the interval, otherwise a fast finish could leave the bar
        // short of its end.
        window_->bar->setValue(percent);
        sincePainted_.start();
    }
    // Runs on each change of percentage, painted or not. User input is let in here, unlike in
    // showAndPaint.
    QApplication::processEvents(); // hears the stop key
}

} // namespace orvela
