/*
 * Maps a site type code to a cell of the price grid, the first character giving the row and the
 * second the column: 4K is row 5, column 11. The two helpers report a character that fits nothing.
 * find passes that on as no price, while slt_x and slt_y put row 1 and column 8 in its place, so
 * that priceOf has a cell to read for any code.
 */
#include "engine/site_types.h"

#include "engine/codes.h"

namespace orvela {
namespace {

std::optional<int> zoneRow(std::string_view code)
{
    code = withoutBlanksAround(code);
    if (code.starts_with('X'))
        return 11;
    if (!code.empty() && code[0] >= '0' && code[0] <= '9')
        return code[0] - '0' + 1;
    return std::nullopt;
}

std::optional<int> categoryColumn(std::string_view code)
{
    code = withoutBlanksAround(code);
    if (code.size() >= 2 && code[1] >= 'A' && code[1] <= 'Z')
        return code[1] - 'A' + 1;
    return std::nullopt;
}

} // namespace

int slt_x(std::string_view code)
{
    return zoneRow(code).value_or(1);
}

int slt_y(std::string_view code)
{
    return categoryColumn(code).value_or(8);
}

void SiteTypePrices::set(std::string_view code, double price)
{
    // Without this test the fallback of slt_y would write the price of a code with no category
    // over that of category H.
    if (categoryColumn(code))
        cells_[slt_x(code) - 1][slt_y(code) - 1] = price;
}

std::optional<double> SiteTypePrices::find(std::string_view code) const
{
    const auto row = zoneRow(code);
    const auto column = categoryColumn(code);
    return row && column ? cells_[*row - 1][*column - 1] : std::nullopt;
}

double SiteTypePrices::priceOf(std::string_view code) const
{
    return cells_[slt_x(code) - 1][slt_y(code) - 1].value_or(0);
}

} // namespace orvela
