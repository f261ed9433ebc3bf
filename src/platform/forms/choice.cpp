#include "platform/forms/choice.h"

#include "platform/forms/form.h"

#include <QLabel>
#include <QRadioButton>

namespace orvela {
namespace {

/// Its mark follows the focus, and so shows what Enter would choose.
class Option : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        for (auto* option : window()->findChildren<QRadioButton*>())
            option->setChecked(option == this);
        QRadioButton::focusInEvent(event);
    }
};

} // namespace

int choose(const QString& caption, const std::vector<Choice>& choices, std::optional<int> back,
           const QString& label)
{
    Form form(caption);
    if (!label.isEmpty())
        form.add(heading(label));
    int chosen = back.value_or(0);
    for (int index = 0; index < std::ssize(choices); ++index) {
        auto& option = form.adopt(*new Option(choices[index].caption));
        option.setAutoExclusive(false);
        option.setEnabled(choices[index].enabled);
        QObject::connect(&option, &QRadioButton::clicked, &form, [&, index] {
            chosen = index;
            form.finish();
        });
        form.add(option);
        if (choices[index].preset)
            form.focus(option);
    }
    if (back)
        form.onEscape([&] { form.finish(); });
    form.run();
    return chosen;
}

} // namespace orvela
