#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvela {

/// The row of a site type in the land prices, 1 to 11: its vegetation zone 0 to 9, or "X".
int slt_x(std::string_view code);

/// Its column, 1 to 26: the edaphic category A to Z. Anything else counts as H.
int slt_y(std::string_view code);

/// The prices of forest land in Kč/m2 by forest site type (SLT). Only the first two characters of a code
/// count, after any leading blanks.
class SiteTypePrices {
public:
    /// A code without an edaphic category is passed over.
    void set(std::string_view code, double price);

    /// The price of a site type that is in the list.
    std::optional<double> find(std::string_view code) const;

    /// The price that the valuation takes: that of the code's row and column, or 0.
    double priceOf(std::string_view code) const;

private:
    std::array<std::array<std::optional<double>, 26>, 11> cells_;
};

} // namespace orvela
