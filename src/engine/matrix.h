#pragma once

#include <optional>
#include <vector>

namespace orvela {

/// A parameter array of the regulation, by rows. It comes from a file, so its shape is never trusted.
using Matrix = std::vector<std::vector<double>>;

/// Rows and columns count from 1, as site classes and age decades do. Outside the array there is no value.
inline std::optional<double> cellOf(const Matrix& matrix, int row, int column)
{
    if (row < 1 || row > std::ssize(matrix))
        return std::nullopt;
    const std::vector<double>& cells = matrix[row - 1];
    if (column < 1 || column > std::ssize(cells))
        return std::nullopt;
    return cells[column - 1];
}

} // namespace orvela
