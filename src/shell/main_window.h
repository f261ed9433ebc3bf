#pragma once

#include "platform/forms/everywhere_key.h"
#include "shell/menu.h"

#include <QMainWindow>

namespace orvela {

/// The window with the menu, from which every command runs. It can't be closed from its title bar.
class MainWindow : public QMainWindow {
public:
    /// `end` is called when the user has confirmed the end of the program.
    MainWindow(Workspace& workspace, std::function<void()> end);

    /// The start-up: shows the menu and then reports the settings files that were damaged.
    void strtoce();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// The dispatcher: runs a command with the key hints in the caption and those keys bound.
    void execut(const Command& command);

    /// Runs a command; a failure ends it with one message.
    void run(const Command& command);

    Workspace& workspace_;
    EverywhereKey manualKey_;
    EverywhereKey hideCalendarKey_;
    EverywhereKey hideCalculatorKey_;
};

} // namespace orvela
