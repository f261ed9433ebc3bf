#pragma once

#include "platform/forms/box.h"
#include "platform/forms/layout.h"
#include "platform/forms/pictures.h"

#include <QDialog>
#include <QPushButton>

#include <exception>

class QBoxLayout;
class QCheckBox;

namespace orvela {

/// A modal dialog without a close box.
///
///     Form form("Založení souboru");
///     form.add(aligned({{"Jméno:", form.box(bound(name, 31))}}));
///     form.addOkBack();
///     return form.run();
///
/// The focus starts in the first control made, and Tab follows the order of making. Whatever would take the
/// user out of a control (Tab, Enter, a click, an access key, a key of the form) first passes the gate: the
/// control stores and checks its value, the form is refreshed, and a refusal cancels the action.
/// Message boxes, pick lists and switching windows don't pass it, because they don't leave the control.
class Form : public QDialog {
public:
    using Step = std::function<void()>;

    explicit Form(const QString& caption);

    /// Makes a control whose constructor takes the form first: a Grid, Options, FileList or MemoBox.
    template <class C, class... Arguments>
    C& make(Arguments&&... arguments)
    {
        return adopt(*new C(*this, std::forward<Arguments>(arguments)...));
    }

    /// Takes any other widget into the order of Tab.
    template <class W>
    W& adopt(W& widget)
    {
        addStop(widget);
        return widget;
    }

    Box& box(Binding binding) { return make<Box>(std::move(binding)); }
    QCheckBox& checkBox(const QString& caption, bool& value);

    /// In a caption, & stands before the access key. The form is refreshed after the step.
    QPushButton& button(const QString& caption, Step step);
    /// The name is for screen readers and tests.
    QPushButton& button(Picture picture, const QString& name, Step step);

    /// Adds an item below those already there.
    void add(const Item& item);

    /// A row of buttons at the lower right.
    void addButtons(Items buttons);

    /// The button that Enter presses. It closes the form as confirmed, unless `check` refuses.
    QPushButton& okButton(const QString& caption = "OK", std::function<Verdict()> check = {});
    /// The button that Esc presses. It closes the form as not confirmed.
    QPushButton& backButton(const QString& caption = "Zpět");
    void addOkBack(std::function<Verdict()> check = {});

    /// What Enter presses; without one, Enter moves on like Tab.
    void setDefault(QPushButton& button);

    /// What Esc does; without it, nothing. A close box does the same, where a window manager draws one even
    /// on a form that asks for none.
    void onEscape(Step step);
    /// What Esc does in a form that it doesn't leave: then a close box does nothing.
    void onEscapeStaying(Step step);

    /// Gives the window a close box, which acts as Esc. Without an Esc, the form refuses to be closed.
    void allowClosing();

    void onKey(const QKeySequence& key, Step step);
    void onBackgroundClick(Step step);

    // These are worked out again at each refresh, so nothing that the form shows can go stale.
    void onRefresh(Step step);
    void enabledWhen(QWidget& widget, std::function<bool()> condition);
    void visibleWhen(QWidget& widget, std::function<bool()> condition);

    /// Shows the form until it is finished; true when it was confirmed.
    bool run();
    void finish(bool confirmed = true);

    /// Runs the form as a window that `content` fills, which can be zoomed, and closed by Esc and Ctrl+W.
    void runAsWindow(QWidget& content);

    /// Shows such a window beside `owner`, which stays usable, and returns at once. The form must have been
    /// made with `new`: it is deleted when it or its owner closes. Its steps report their own failures.
    void showAsWindowOf(QWidget& owner, QWidget& content);

    void refresh();

    /// Moves the focus without passing the gate.
    void focus(QWidget& widget);

    /// Moves the focus to the first control inside `part` that can take it; false when there is none.
    bool focusFirstIn(const QWidget& part);

    /// Tab or Shift+Tab.
    void moveOn(bool forward = true);
    /// Tab from a control whose value has just been checked, without checking it again.
    void moveOnChecked() { focusNextPrevChild(true); }

    /// True when the control with the focus lets the user go.
    bool passGate();

    /// Runs a step that began in Qt's event loop, which no exception may enter; false when it failed.
    /// A plain Failure is reported and the form stays. Any other, such as a write that failed, closes the
    /// form and is thrown again by `run`, so that it ends the command.
    bool guarded(const Step& step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool forward) override;
    void keyPressEvent(QKeyEvent*) override {} // QDialog would close on Enter and Esc, past the gate
    void closeEvent(QCloseEvent* event) override;

private:
    void addStop(QWidget& widget);
    void becomeWindow(QWidget& content);
    void prepare();
    QWidget* stopOf(const QWidget* widget) const;
    QAbstractButton* firstWithKey(const QKeySequence& key) const;
    Control* focusedControl() const;
    void perform(const Step& step);
    void press(QAbstractButton& button);
    bool handleKey(const QKeyEvent& key);
    bool handleEnter();
    /// The next control that can take the focus, or with `passingButtons` the next that isn't a push button.
    bool focusNextStop(bool forward, bool passingButtons);
    bool handleClick(const QMouseEvent& click);

    QBoxLayout* layout_;
    std::vector<QWidget*> stops_;
    std::vector<Control*> controls_;
    std::vector<Step> refreshers_;
    std::vector<std::pair<QKeySequence, Step>> keys_;
    QPushButton* default_ = nullptr;
    Step escape_;
    bool escapeStays_ = false;
    Step backgroundClick_;
    std::exception_ptr failure_;
    bool interrupted_ = false; ///< another modal window has been open
};

/// Either Enter key, without Ctrl or Alt.
bool isEnter(const QKeyEvent& key);

} // namespace orvela
