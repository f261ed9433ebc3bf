#pragma once

#include "platform/forms/layout.h"

class QGridLayout;

// The pieces from which an editor's pages are laid out.

namespace orvela {

enum class Tint { Inputs, Results };

/// A block on a ground of its own, with its heading, if it has one, inside.
QWidget& card(const QString& title, const Item& content, Tint tint = Tint::Inputs);

/// As `aligned`, with `gap` pixels between the rows, and more where the page has height to spare.
QGridLayout& airy(const std::vector<Items>& rows, int gap = 5);

/// The figure that the eye should find first: large, and light on dark.
QWidget& banner(const QString& caption, QWidget& figure, const QString& unit);

/// A thin horizontal line.
QWidget& divider();

} // namespace orvela
