/*
 * Fits a least-squares cubic by summing the normal equations over the points and reducing them to
 * a diagonal, which leaves one division for each coefficient.
 */
#include "cubic_fit.h"

#include <cmath>
#include <set>

namespace orvela {

std::optional<Cubic> fitCubic(std::span<const CurvePoint> points)
{
    constexpr int terms = 4;
    std::set<double> places;
    for (const CurvePoint& point : points)
        places.insert(point.x);
    // Fewer than four distinct x would make the equations singular, with no usable pivot to divide
    // by. A repeated x counts once here, yet each of its points still weighs in the sums.
    if (places.size() < terms)
        return std::nullopt;

    // The normal equations, each with its right-hand side last.
    std::array<std::array<double, terms + 1>, terms> equations{};
    for (const auto& [x, y] : points) {
        for (int row = 0; row < terms; ++row) {
            for (int column = 0; column < terms; ++column)
                equations[row][column] += std::pow(x, row + column);
            equations[row][terms] += y * std::pow(x, row);
        }
    }

    // They are positive definite, so elimination needs no pivoting.
    for (int pivot = 0; pivot < terms; ++pivot) {
        for (int row = 0; row < terms; ++row) {
            if (row == pivot)
                continue;
            const double factor = equations[row][pivot] / equations[pivot][pivot];
            // The pivot row is already 0 left of the pivot, so those columns can be skipped; the
            // last column carries the right-hand side along.
            for (int column = pivot; column <= terms; ++column)
                equations[row][column] -= factor * equations[pivot][column];
        }
    }

    Cubic cubic;
    for (int power = 0; power < terms; ++power)
        cubic[power] = equations[power][terms] / equations[power][power];
    return cubic;
}

} // namespace orvela
