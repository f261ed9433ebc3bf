#pragma once

#include <array>
#include <optional>
#include <span>

namespace orvela {

struct CurvePoint {
    double x = 0;
    double y = 0;
};

/// Coefficients from the power 0 up.
using Cubic = std::array<double, 4>;

/// The cubic of least squares. None unless the points have four different values of x.
std::optional<Cubic> fitCubic(std::span<const CurvePoint> points);

} // namespace orvela
