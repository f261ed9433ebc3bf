#pragma once

#include <QIcon>

namespace orvela {

enum class Picture {
    Done,
    Incomplete,
    Information,
    Question,
    Stop,
    Tree,
    Printer,
    Web,
    Document,
    First,
    Previous,
    Next,
    Last,
    ArrowLeft,
    Disk
};

/// Our pictures are line drawings of one weight and colour, sharp at any size.
QIcon iconOf(Picture picture);

} // namespace orvela
