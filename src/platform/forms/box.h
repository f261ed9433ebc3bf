#pragma once

#include "platform/forms/binding.h"
#include "platform/forms/control.h"
#include "platform/forms/entry.h"
#include "platform/forms/messages.h"

#include <QLineEdit>

namespace orvela {

class Form;

/// A one-line box bound to a value. Entering it selects its text; leaving it stores the value, runs the
/// check and then the "left" step, whether or not anything was typed. Esc takes the typing back.
class Box : public QLineEdit, public Control {
public:
    Box(Form& form, Binding binding);

    Box& named(const QString& name);
    Box& upper();
    Box& withSign();
    Box& grouped();
    Box& blankWhenZero();

    /// A box that is entered while it holds 0 offers this number, as if it had been typed.
    Box& proposes(double number);

    /// The part of the text, as its start and length, that is selected when the box is entered, in place of
    /// the whole: so that a preset frame such as a pair of quotes is typed into and kept.
    Box& selectsOnEntry(std::function<std::pair<int, int>(const QString& text)> part);

    /// Takes fewer characters than the field holds.
    Box& length(int characters);

    /// Is as wide as so many characters, whatever it takes.
    Box& wide(int characters);

    /// Only shows its value; Tab passes it by.
    Box& readOnly();
    Box& readOnlyWhen(std::function<bool()> condition);

    /// Shows its value as bare text on whatever lies behind it: for results, which must not look like inputs.
    Box& bare();

    /// Runs with the typed value already stored, and may change it.
    Box& check(std::function<Verdict()> check);

    /// Runs after the check has accepted.
    Box& left(std::function<void()> step);

    /// Runs when the box is entered by a click.
    Box& onClick(std::function<void()> step);

    /// What the right mouse button and the menu key (or Shift+F10), or F2, open. It returns whether it stored
    /// a value, which then replaces whatever was typed. The box isn't left meanwhile.
    Box& onMenu(std::function<bool()> picker);
    Box& onF2(std::function<bool()> picker);

    void refresh() override;
    bool leave() override;
    bool handleKey(const QKeyEvent& key) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load();
    void followFocus();
    void showState();
    void pick(const std::function<bool()>& picker);
    int characters() const;

    Form& form_;
    Binding binding_;
    Entry entry_;
    EntryValidator* validator_;
    std::function<bool()> locked_;
    std::function<Verdict()> check_;
    std::function<void()> left_;
    std::function<void()> clicked_;
    std::function<std::pair<int, int>(const QString&)> selectedOnEntry_;
    std::function<bool()> menuPicker_;
    std::function<bool()> f2Picker_;
    std::optional<Value> loaded_;
    std::optional<double> proposal_;
    int characters_ = 0;
    bool blankWhenZero_ = false;
    bool typed_ = false; ///< Qt's own mark is lost when letters are turned to capitals
    bool entered_ = false;
    bool enteredByClick_ = false;
};

} // namespace orvela
