/*
 * Checks what an input box lets the user type and what reaches the bound value. The first test
 * runs a fresh one-field table and form for each row, comparing the text shown during the dialog
 * and the value stored after it. The second binds a plain string.
 */
#include "platform/forms/form.h"
#include "support/user.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

TEST(Box, TakesOnlyWhatItsFieldCanHold)
{
    const Field text{"pole", FieldType::Character, 3};
    const Field stocking{"pole", FieldType::Numeric, 5, 2};
    const Field percent{"pole", FieldType::Numeric, 3};
    const Field area{"pole", FieldType::Numeric, 8};
    // The width counts the decimal comma and the sign: in 5 places with 2 decimals "123.456" keeps
    // 12,45, and in 3 places "-150" keeps -15. Grouping blanks don't count, so seven digits show
    // as nine characters in a field of 8. Characters that don't fit the field are dropped, as in
    // "-2x,5", which gives 25.
    const struct {
        Field field;
        // A null pointer leaves the box as form.box() made it.
        Box& (Box::*manner)();
        QString typed;
        Value stored;
        QString shown;
    } cases[] = {
        {text, nullptr, " 12345", " 12", " 12"},  {text, &Box::upper, "3ž", "3Ž", "3Ž"},
        {stocking, nullptr, "9,5", 9.5, "9,50"},  {stocking, nullptr, "123.456", 12.45, "12,45"},
        {percent, nullptr, "-2x,5", 25.0, "25"},  {percent, &Box::withSign, "-150", -15.0, "-15"},
        {percent, &Box::withSign, "-", 0.0, "0"}, {area, &Box::grouped, "1234567", 1234567.0, "1 234 567"},
    };
    for (const auto& each : cases) {
        Table table({each.field});
        table.append();
        Cursor cursor(table);
        Form form("Zkouška");
        Box& box = form.box(bound(cursor, "pole"));
        form.add(each.manner ? (box.*each.manner)() : box);
        form.addOkBack();
        drive([&] { form.run(); },
              [&](User& user) {
                  user.sees("Zkouška");
                  user.fill({each.typed});
                  EXPECT_EQ(user.shown("pole"), each.shown);
                  user.press("Enter");
              });
        EXPECT_TRUE(table[0].value(0) == each.stored) << each.typed.toStdString();
    }
}

TEST(Box, KeepsAProposalThatIsLongerThanTypingAllows)
{
    QString path = "C:/Posudky/Les.PRN";
    Form form("Zkouška");
    form.add(form.box(bound(path, 8)));
    form.addOkBack();
    drive([&] { EXPECT_TRUE(form.run()); },
          [](User& user) {
              user.sees("Zkouška");
              // The proposal has 18 characters against a limit of 8. Deleting one makes room for
              // one, so "S" is taken and "xyz" refused.
              user.press("End Backspace");
              user.type("Sxyz");
              user.press("Enter");
          });
    EXPECT_EQ(path, "C:/Posudky/Les.PRS");
}

} // namespace
} // namespace orvela
