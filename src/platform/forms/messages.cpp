/*
 * Funnels every message and question through one modal box, which blocks until it is answered. The
 * other functions choose its title, icon, buttons and preset, and turn the pressed button into a
 * bool where an answer is needed. A Verdict carries such a message along with its decision and
 * shows it only when announced.
 */
#include "platform/forms/messages.h"

#include "platform/forms/look.h"

#include <QGridLayout>
#include <QMessageBox>

namespace orvela {
namespace {

const char* const confirmationTitle = "Požadavek na potvrzení operace";

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    // Leaves the switch for the NoIcon below; without a default label, a compiler can warn of an
    // icon that isn't handled.
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int showBox(const QString& text, const QString& title, Icon icon, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton preset)
{
    QMessageBox box(boxIcon(icon), title, text, buttons, topWindow());
    box.setTextFormat(Qt::PlainText); // texts hold names that users typed
    // The preset button is the one that Enter presses.
    box.setDefaultButton(preset);
    // A message box sizes itself by its layout alone.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(widthForCaption(box), 0), grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}

} // namespace

void tell(const QString& text, const QString& title, Icon icon)
{
    showBox(text, title, icon, QMessageBox::Ok, QMessageBox::Ok);
}

bool ask(const QString& text, const QString& title, Answer preset, Icon icon)
{
    // Escape or closing the box counts as No, because that is the one button with a rejecting
    // role.
    return showBox(text, title, icon, QMessageBox::Yes | QMessageBox::No,
                   preset == Answer::Yes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

bool inf(const QString& question)
{
    return ask(question, confirmationTitle);
}

bool mayOverwrite(const QString& fileName)
{
    // No is preset, so a hasty Enter keeps the existing file.
    return ask("Soubor " + fileName + " již existuje, přepsat Ano/Ne?", confirmationTitle, Answer::No,
               Icon::Exclamation);
}

void report(const Failure& failure)
{
    tell(failure.message(), "Chyba", Icon::Stop);
}

bool Verdict::announce() const
{
    // The message doesn't alter the decision: a warning is shown and still accepted, and a refusal
    // without a text stays silent.
    if (!text.isEmpty())
        tell(text, title, icon);
    return accepted;
}

} // namespace orvela
