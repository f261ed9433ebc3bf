#include "platform/forms/form.h"

#include "platform/forms/look.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QScreen>

// Building, running and refreshing a form. What the user's keys and clicks do to it is in form_gate.cpp.

namespace orvela {

Form::Form(const QString& caption)
    : QDialog(topWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      layout_(new QVBoxLayout(this))
{
    setWindowTitle(caption);
    layout_->addStrut(widthForCaption(*this));
}

void Form::addStop(QWidget& widget)
{
    if (!widget.parent())
        widget.setParent(this);
    stops_.push_back(&widget);
    if (auto* control = dynamic_cast<Control*>(&widget))
        controls_.push_back(control);
}

QCheckBox& Form::checkBox(const QString& caption, bool& value)
{
    auto& box = adopt(*new QCheckBox(caption));
    connect(&box, &QCheckBox::clicked, this,
            [this, &value](bool checked) { perform([&] { value = checked; }); });
    onRefresh([&box, &value] { box.setChecked(value); });
    return box;
}

QPushButton& Form::button(const QString& caption, Step step)
{
    auto& button = adopt(*new QPushButton(caption));
    button.setAutoDefault(false);
    connect(&button, &QPushButton::clicked, this, [this, step = std::move(step)] { perform(step); });
    return button;
}

QPushButton& Form::button(Picture picture, const QString& name, Step step)
{
    QPushButton& made = button(QString(), std::move(step));
    made.setIcon(iconOf(picture));
    made.setAccessibleName(name);
    return made;
}

void Form::add(const Item& item)
{
    layout_->addLayout(&down({item}));
}

void Form::addButtons(Items buttons)
{
    buttons.insert(buttons.begin(), stretch);
    layout_->addSpacing(fontMetrics().height() / 2);
    add(across(buttons));
}

QPushButton& Form::okButton(const QString& caption, std::function<Verdict()> check)
{
    QPushButton& ok = button(caption, [this, check = std::move(check)] {
        if (!check || check().announce())
            finish(true);
        else
            focusFirstIn(*this);
    });
    setDefault(ok);
    return ok;
}

QPushButton& Form::backButton(const QString& caption)
{
    onEscape([this] { finish(false); });
    return button(caption, escape_);
}

void Form::addOkBack(std::function<Verdict()> check)
{
    addButtons({okButton("OK", std::move(check)), backButton()});
}

void Form::setDefault(QPushButton& button)
{
    default_ = &button;
    button.setDefault(true);
}

void Form::onEscape(Step step)
{
    escape_ = std::move(step);
    escapeStays_ = false;
}

void Form::onEscapeStaying(Step step)
{
    onEscape(std::move(step));
    escapeStays_ = true;
}

void Form::allowClosing()
{
    setWindowFlag(Qt::WindowSystemMenuHint);
    setWindowFlag(Qt::WindowCloseButtonHint);
}

void Form::onKey(const QKeySequence& key, Step step)
{
    keys_.emplace_back(key, std::move(step));
}

void Form::onBackgroundClick(Step step)
{
    backgroundClick_ = std::move(step);
}

void Form::onRefresh(Step step)
{
    refreshers_.push_back(std::move(step));
}

void Form::enabledWhen(QWidget& widget, std::function<bool()> condition)
{
    onRefresh([&widget, condition = std::move(condition)] { widget.setEnabled(condition()); });
}

void Form::visibleWhen(QWidget& widget, std::function<bool()> condition)
{
    onRefresh([&widget, condition = std::move(condition)] { widget.setVisible(condition()); });
}

void Form::prepare()
{
    refresh();
    if (!focusWidget())
        focusFirstIn(*this);
    if (!testAttribute(Qt::WA_Resized)) // left to itself, Qt would stop at two thirds of the screen
        resize(sizeHint().boundedTo(screen()->availableSize() * 0.92));
    qApp->installEventFilter(this);
}

bool Form::run()
{
    prepare();
    const bool confirmed = exec() == Accepted;
    qApp->removeEventFilter(this);
    // A form that closes as soon as a window of its own has closed may never have become active again, and
    // then a window manager may give the keys to no window at all.
    const QWidget* active = QApplication::activeWindow();
    if (parentWidget() && (!active || !active->isVisible()))
        parentWidget()->window()->activateWindow();

    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
    return confirmed;
}

void Form::becomeWindow(QWidget& content)
{
    const auto close = [this] {
        if (passGate())
            finish();
    };
    onEscape(close);
    onKey(Qt::CTRL | Qt::Key_W, close);
    allowClosing();
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    layout_->setContentsMargins({});
    add(content);
}

void Form::runAsWindow(QWidget& content)
{
    becomeWindow(content);
    run();
}

void Form::showAsWindowOf(QWidget& owner, QWidget& content)
{
    setParent(&owner, windowFlags());
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    becomeWindow(content);
    prepare();
    show();
}

void Form::finish(bool confirmed)
{
    done(confirmed ? Accepted : Rejected);
}

void Form::refresh()
{
    for (const Step& step : refreshers_)
        step();
    for (Control* control : controls_)
        control->refresh();
}

void Form::perform(const Step& step)
{
    guarded(step);
    if (isVisible())
        guarded([this] { refresh(); });
}

bool Form::guarded(const Step& step)
{
    try {
        step();
        return true;
    } catch (const FileFailure&) {
        failure_ = std::current_exception();
    } catch (const Failure& failure) {
        report(failure);
        return false;
    } catch (const std::exception&) {
        failure_ = std::current_exception();
    }
    // Queued, because the step may have been called while Qt was painting or showing the form.
    QMetaObject::invokeMethod(
        this, [this] { finish(false); }, Qt::QueuedConnection);
    return false;
}

void Form::closeEvent(QCloseEvent* event)
{
    // Nothing closes the form but what Esc does: not even Alt+F4, nor a close box that a window manager
    // draws although the form asks for none.
    event->ignore();
    if (escape_ && !escapeStays_ && passGate())
        perform(escape_);
}

} // namespace orvela
