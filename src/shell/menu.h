#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace orvela {

class Workspace;

using Command = std::function<void(Workspace&)>;

struct Bar;
using Bars = std::vector<Bar>;

/// One line of a popup. Its hot key is the last element of the number with which its prompt begins.
struct Bar {
    enum class Kind {
        Dispatched, ///< runs its command in the dispatcher's frame
        Direct,     ///< runs it without the frame: no key hints, and the menu keeps its pad
        Greyed,     ///< can be chosen, and does nothing
        Separator,
        Popup, ///< opens `bars`
    };

    Kind kind;
    QString prompt;
    Command command; ///< may be empty
    QString status;  ///< what the status line shows while the popup is open
    Bars bars;
};

/// One entry of the menu bar. The pad without bars ends the program.
struct Pad {
    QString prompt;
    char key; ///< opens the pad with Alt; underlined if the prompt holds it
    QString status;
    Bars bars;
};

/// The whole menu.
std::vector<Pad> ocemen();

} // namespace orvela
