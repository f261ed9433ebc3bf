#pragma once

#include "platform/forms/control.h"

#include <QWidget>

#include <functional>

class QRadioButton;

namespace orvela {

class Form;

/// A group of options bound to the index of the chosen one. It is one stop for Tab; the arrows choose.
/// In a caption, & stands before the access key.
class Options : public QWidget, public Control {
public:
    Options(Form& form, const QStringList& captions, int& chosen, Qt::Orientation orientation = Qt::Vertical);

    QRadioButton& option(int index) { return *options_[index]; }

    /// Runs whenever the user chooses, with the index already stored.
    Options& onChosen(std::function<void()> step);

    /// A click, an access key or Space sends the focus on to this widget.
    Options& returnsFocusTo(QWidget& widget);

    void refresh() override;
    bool handleKey(const QKeyEvent& key) override;

private:
    void choose(int index, QWidget* focused);

    Form& form_;
    int& chosen_;
    std::vector<QRadioButton*> options_;
    std::function<void()> step_;
    QWidget* next_ = nullptr;
};

} // namespace orvela
