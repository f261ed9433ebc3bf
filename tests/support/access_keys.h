#pragma once

#include "support/user.h"

#include <QRadioButton>

#include <gmock/gmock.h>

namespace orvela {

/// Presses the access key of every option that the window offers, and expects each to choose its own option.
inline void expectEachOptionChosenByItsKey(User& user)
{
    for (QRadioButton* option : user.window().findChildren<QRadioButton*>()) {
        if (!option->isVisible() || !option->isEnabled())
            continue;
        const QString caption = option->text();
        const qsizetype mark = caption.indexOf('&');
        if (mark < 0 || mark + 1 >= caption.size()) {
            ADD_FAILURE() << "no access key in " << caption.toStdString();
            continue;
        }
        user.press("Alt+" + QString(caption.at(mark + 1).toUpper()));
        EXPECT_TRUE(option->isChecked()) << caption.toStdString();
    }
}

} // namespace orvela
