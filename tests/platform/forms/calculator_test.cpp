/*
 * Feeds key sequences to a fresh calculator and compares its display at the end of each.
 */
#include "platform/forms/calculator.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

TEST(Calculator, ShowsWhatADeskCalculatorWould)
{
    // Operations apply in the order typed, so 2+3*4 is 20. A percentage after minus is taken of
    // the first number: 200-15% is 200-30. After an error, keys do nothing until C.
    const std::pair<QString, QString> cases[] = {
        {"2+3*4=", "20"},        {"2+3*", "5"},
        {"8+-3=", "5"}, // the later operation replaces the earlier
        {"007,5,0", "7,50"},     {",1+,2=", "0,3"},
        {"1000,1-1000=", "0,1"}, {"200-15%=", "170"},
        {"200*15%=", "30"},      {"129←±+2=", "-10"},
        {"9+16√=", "13"},        {"2*3=+1=", "7"},
        {"2*3=5=", "5"},         {"123456789*1000=", "123456789000"},
        {"5/0=+1=", "Chyba"},    {"5/0=C3x", "3"},
    };
    for (const auto& [keys, shown] : cases) {
        Calculator calculator;
        for (const QChar key : keys)
            calculator.press(key);
        EXPECT_EQ(calculator.display(), shown) << keys.toStdString();
    }
}

} // namespace
} // namespace orvela
