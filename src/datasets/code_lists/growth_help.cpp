#include "datasets/code_lists/growth_help.h"

#include "platform/forms/form.h"

#include <QEvent>
#include <QLabel>

namespace orvela {
namespace {

/// A form that closes as soon as the user turns to another window.
class Note : public Form {
public:
    using Form::Form;

protected:
    void hideEvent(QHideEvent* event) override
    {
        releaseMouse();
        Form::hideEvent(event);
    }

    void changeEvent(QEvent* event) override
    {
        Form::changeEvent(event);
        if (event->type() != QEvent::ActivationChange || !isVisible())
            return;
        if (isActiveWindow())
            grabMouse(); // or a click on the window below, which this one blocks, would be lost
        else
            finish();
    }
};

QFrame& rule()
{
    auto& line = *new QFrame;
    line.setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace

void polhelp()
{
    Note note("Užití polynomů pro HP, PP v m3 s k. a d1,3 cm");
    QWidget& text = panel(down(
        {"Skupina dřevin = N1", "Bonitní stupeň  = N2", "Koeficienty polynomu d1,3 = N3 až N7",
         "Koeficienty polynomu HP (m3 s k.) = N8 až N12", "Koeficienty polynomu PP (m3 s k.) = N13 až N17",
         rule(), heading("Způsob výpočtu:"), "Hodnota = N8+N9*(iv)+N10*(iv**2)+N11*(iv**3)+N12*(iv**4)",
         "- kde iv = (věk dřeviny / 5) - 3",
         hint("( RT tabelizovány  20, 25, 30, 35, ... - pro 5, 10 a 15 nikoliv)"), rule(),
         hint(
             "VZOROVÁ DATA; jen HP většiny bonit skupin 1, 3, 6 a 7 je proložen zásobami růstových tabulek 1996")}));
    text.setAttribute(Qt::WA_TransparentForMouseEvents); // a click on it is one on the background
    note.add(text);
    const auto close = [&] { note.finish(); };
    note.onBackgroundClick(close);
    note.onEscape(close);
    note.allowClosing();
    note.run();
}

} // namespace orvela
