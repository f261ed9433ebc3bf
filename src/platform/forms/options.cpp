/*
 * Keeps a row or column of radio buttons in step with an integer owned by the caller. Clicks and
 * arrow keys both end in choose(), which stores the index, moves the focus, runs the caller's step
 * and refreshes the form, while refresh() goes the other way and checks the button that the
 * integer names.
 */
#include "platform/forms/options.h"

#include "platform/forms/form.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace orvela {

Options::Options(Form& form, const QStringList& captions, int& chosen, Qt::Orientation orientation)
    : QWidget(&form), form_(form), chosen_(chosen)
{
    setFocusPolicy(Qt::TabFocus);
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins({});
    for (int index = 0; index < captions.size(); ++index) {
        auto* option = new QRadioButton(captions[index], this);
        connect(option, &QRadioButton::clicked, this,
                [this, index] { form_.guarded([&] { choose(index, next_); }); });
        layout->addWidget(option);
        options_.push_back(option);
    }
    layout->addStretch();
}

Options& Options::onChosen(std::function<void()> step)
{
    step_ = std::move(step);
    return *this;
}

Options& Options::returnsFocusTo(QWidget& widget)
{
    next_ = &widget;
    return *this;
}

void Options::refresh()
{
    // The index must name an existing option: at() throws std::out_of_range otherwise.
    QRadioButton* option = options_.at(chosen_);
    option->setChecked(true);
    if (focusProxy() != option)
        setFocusProxy(option);
}

bool Options::handleKey(const QKeyEvent& key)
{
    const bool forward = key.key() == Qt::Key_Down || key.key() == Qt::Key_Right;
    if (!forward && key.key() != Qt::Key_Up && key.key() != Qt::Key_Left)
        return false;
    const int step = forward ? 1 : -1;
    // Disabled options are passed over and the ends don't wrap. With three options, the first
    // chosen and the second disabled, Down chooses the third; another Down changes nothing, yet
    // the key still counts as handled.
    for (int index = chosen_ + step; index >= 0 && index < std::ssize(options_); index += step) {
        if (options_[index]->isEnabled()) {
            choose(index, nullptr);
            break;
        }
    }
    return true;
}

void Options::choose(int index, QWidget* focused)
{
    chosen_ = index;
    form_.focus(focused ? *focused : *options_[index]);
    if (step_)
        step_();
    form_.refresh();
}

} // namespace orvela
