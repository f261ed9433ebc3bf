#pragma once

#include "support/user.h"

#include <QMessageBox>

#include <random>

namespace orvela {

/// The dice of a seeded random walk through an editor: the same seed takes the same steps.
struct Walk {
    explicit Walk(unsigned seed) : random(seed) {}

    /// One of the choices, which stand between the separators.
    QString anyOf(const QString& choices, QChar separator = ' ')
    {
        const QStringList all = choices.split(separator);
        return all[random() % all.size()];
    }

    /// Answers every message, and leaves every other window by one of the keys, until the editor is on top.
    void settle(User& user, const QWidget* editor, const QString& keys)
    {
        while (user.modalWindow() != editor) {
            if (qobject_cast<QMessageBox*>(user.modalWindow())) {
                user.answers("");
            } else {
                user.sees(user.modalWindow()->windowTitle());
                user.press(anyOf(keys));
            }
        }
    }

    std::mt19937 random;
};

} // namespace orvela
