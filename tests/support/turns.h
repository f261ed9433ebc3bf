#pragma once

#include "support/user.h"

#include <semaphore>

namespace orvela {

/// Thrown in a script that can't go on; the test fails with this text.
struct ScriptStopped {
    QString reason;
};

/// Lets the program and the script of a test run in turns. The script's turn comes when the program's event
/// loop, however deeply nested, is about to wait.
class Turns {
public:
    /// `whenScriptEnds` is for a program that would otherwise wait for ever.
    void run(const std::function<void()>& program, const Script& script,
             std::function<void()> whenScriptEnds = {});

    /// Called by the script.
    void act(const std::function<void()>& step);

    bool programEnded() const { return programEnded_; }

private:
    void programWaits();
    void giveScriptItsTurn();
    void windUp();

    std::binary_semaphore scriptsTurn_{0};
    std::binary_semaphore programsTurn_{0};
    std::function<void()> step_;
    std::function<void()> whenScriptEnds_;
    const QWidget* lastModal_ = nullptr;
    int quietRounds_ = 0;
    bool programEnded_ = false;
    bool scriptEnded_ = false;
    bool failed_ = false;
};

/// A window's title, and the text of a message box, for a failure's message.
QString describe(const QWidget& window);

} // namespace orvela
