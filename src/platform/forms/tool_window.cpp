/*
 * Finds tool windows again among the application's top-level widgets by object name, which is set
 * to the title, so one title stands for one window. Hidden windows are found too, and `build` runs
 * just once for each new one.
 */
#include "platform/forms/tool_window.h"

#include "platform/forms/look.h"

#include <QApplication>
#include <QDialog>

namespace orvela {
namespace {

QDialog* findToolWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == title)
            return qobject_cast<QDialog*>(window);
    }
    return nullptr;
}

} // namespace

void showToolWindow(const QString& title, const std::function<void(QDialog&)>& build)
{
    QWidget* owner = topWindow();
    QDialog* window = findToolWindow(title);
    if (!window) {
        window = new QDialog(owner);
        window->setObjectName(title);
        window->setWindowTitle(title);
        build(*window);
    } else if (window->parentWidget() != owner) {
        // Changing the parent hides the widget, hence the show() below. Passing the flags keeps it
        // a window; without them it would become a child inside its owner.
        window->setParent(owner, window->windowFlags());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void hideToolWindow(const QString& title)
{
    if (QDialog* window = findToolWindow(title))
        window->hide();
}

} // namespace orvela
