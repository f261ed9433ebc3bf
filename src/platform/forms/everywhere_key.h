#pragma once

#include <QObject>

#include <functional>

namespace orvela {

/// As long as it lives, the key works in every window, modal dialogs and open popups included. It doesn't
/// move the cursor out of a box. While its action runs, the key does nothing.
class EverywhereKey : public QObject {
public:
    EverywhereKey(QKeyCombination key, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QKeyCombination key_;
    std::function<void()> action_;
    bool running_ = false;
};

/// Closes every open menu and drop-down list.
void closePopups();

} // namespace orvela
