/*
 * Calculates strictly from left to right, fed by buttons or the keyboard. Both arrive as single
 * characters at the display, which passes them to the calculator and shows its answer. The
 * calculator holds the current number, the text being typed and at most one waiting operation with
 * its left side.
 */
#include "platform/forms/calculator.h"

#include "platform/forms/tool_window.h"

#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace orvela {
namespace {

constexpr auto title = "Kalkulačka";
// Serves both as the precision of a shown result and as the length, comma included, from which
// further typed digits are ignored.
constexpr int digits = 14;

QChar calculatorKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '=';
    case Qt::Key_Backspace:
        return u'←';
    case Qt::Key_Delete:
        return 'C';
    case Qt::Key_Period:
        return ',';
    case Qt::Key_Z:
        return u'±';
    case Qt::Key_O:
        return u'√';
    default:
        return event.text().size() == 1 ? event.text().front().toUpper() : QChar();
    }
}

/// Has the focus, and so takes the keys. What it shows can be copied.
class Display : public QLineEdit {
public:
    Display()
    {
        setReadOnly(true);
        setAlignment(Qt::AlignRight);
        QFont large = font();
        large.setPointSize(16);
        setFont(large);
        press('C');
    }

    void press(QChar key)
    {
        calculator_.press(key);
        setText(calculator_.display());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            selectAll();
            copy();
        } else if (event->key() == Qt::Key_Escape) {
            event->ignore();
        } else {
            press(calculatorKey(*event));
        }
    }

private:
    Calculator calculator_;
};

void buildCalculator(QDialog& window)
{
    constexpr int columns = 5;
    auto* display = new Display;
    auto* layout = new QGridLayout(&window);
    layout->setSpacing(4);
    layout->addWidget(display, 0, 0, 1, columns);

    const QString keys = "789/C456*←123-√0,±+%=";
    for (int index = 0; const QChar key : keys) {
        auto* button = new QToolButton;
        button->setText(key);
        // Keeps the focus on the display, so that the keyboard still works after a click.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(QSize(3, 2) * window.fontMetrics().height());
        QObject::connect(button, &QToolButton::clicked, display, [=] { display->press(key); });
        // The first 20 keys fill four rows of five; '=' has index 20 and so spans row 5 alone.
        layout->addWidget(button, 1 + index / columns, index % columns, 1, key == '=' ? columns : 1);
        ++index;
    }
}

} // namespace

void Calculator::press(QChar key)
{
    if ((key >= '0' && key <= '9') || key == ',' || key == u'←') {
        type(key);
    } else if (QString("+-*/").contains(key)) {
        // A number is fresh if it was given since the last operator. In 2 + 3 * the 3 is fresh, so
        // 5 is completed and waits for the *; in 2 + * nothing is fresh, and * just replaces +.
        if (fresh_)
            complete();
        pending_ = {shown_, key};
        fresh_ = false;
    } else if (key == '=') {
        complete();
    } else if (key == '%') {
        // After + or - the percentage is of the left side: 200 + 10 % turns 10 into 20, and =
        // gives 220. Otherwise it is a plain hundredth.
        const bool ofLeft = pending_ && (pending_->operation == '+' || pending_->operation == '-');
        show(shown_ * (ofLeft ? pending_->left : 1) / 100);
    } else if (key == u'±') {
        show(-shown_);
    } else if (key == u'√') {
        show(std::sqrt(shown_));
    } else if (key == 'C') {
        *this = {};
    }
}

QString Calculator::display() const
{
    if (!typed_.isEmpty())
        return typed_;
    if (!std::isfinite(shown_))
        return "Chyba";
    // Changing the sign of 0 gives a negative zero, which would show as -0.
    return QString::number(shown_ == 0 ? 0 : shown_, 'g', digits).replace('.', ',');
}

void Calculator::type(QChar key)
{
    if (key == u'←') {
        if (typed_.isEmpty())
            return;
        typed_.chop(1);
    } else if (key == ',') {
        if (!typed_.contains(key))
            typed_ += typed_.isEmpty() ? "0," : ",";
    } else if (typed_ == "0") {
        typed_ = key;
    } else if (typed_.size() < digits) {
        typed_ += key;
    }
    shown_ = QString(typed_).replace(',', '.').toDouble();
    fresh_ = true;
}

void Calculator::show(double value)
{
    shown_ = value;
    typed_.clear();
    fresh_ = true;
}

void Calculator::complete()
{
    // With nothing waiting, 1 * leaves the number as it is, and show ends the typing, so the next
    // digit starts a new number.
    const auto [left, operation] = pending_.value_or(Pending{1, '*'});
    pending_.reset();
    if (operation == '*' || operation == '/') {
        show(operation == '*' ? left * shown_ : left / shown_);
        return;
    }
    // A difference has no more true digits than its larger side: 1000.1 - 1000 is not 0.10000000000002.
    const double sum = operation == '+' ? left + shown_ : left - shown_;
    // For 1000.1 - 1000 this leaves 14 - 1 - 3 = 10 decimals. The 1.0 keeps zero out of the
    // logarithm and limits the decimals to 13.
    const double larger = std::max({std::abs(left), std::abs(shown_), 1.0});
    const double decimals = std::max(0.0, digits - 1 - std::floor(std::log10(larger)));
    show(QString::number(sum, 'f', static_cast<int>(decimals)).toDouble());
}

void showCalculator()
{
    showToolWindow(title, buildCalculator);
}

void hideCalculator()
{
    hideToolWindow(title);
}

} // namespace orvela
