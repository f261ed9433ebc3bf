#include "platform/forms/everywhere_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace orvela {

EverywhereKey::EverywhereKey(QKeyCombination key, std::function<void()> action)
    : key_(key), action_(std::move(action))
{
    qApp->installEventFilter(this);
}

bool EverywhereKey::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->keyCombination() != key_)
        return false;
    if (!running_) {
        const QScopedValueRollback running(running_, true);
        closePopups();
        action_();
    }
    return true;
}

void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace orvela
