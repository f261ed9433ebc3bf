/*
 * Runs the area check from the menu on small data sets and compares the text files that it writes.
 * One output sets the area of a parcel against the stands on it, the other sets a stand group
 * against its species. `share` builds the forest records, `check` opens the dialog, and
 * `linesAfter` returns the output as lines. The last test covers the names a user may type for the
 * output and the viewing of a finished file.
 */
#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "support/data_sets.h"
#include "support/program.h"

namespace orvela {
namespace {

using testing::ElementsAre;

// The parcel area and the group area describe the whole parcel or group and are repeated on its
// records; `area` is the part that the check adds up.
Record share(const char* parcel, double parcelArea, const char* compartment, double groupArea, double area)
{
    Record record = forestRecord();
    record.parcela = parcel;
    record.parc_m2 = parcelArea;
    record.x40 = compartment;
    record.p17 = groupArea;
    record.p25 = area;
    return record;
}

// It lies on parcel 9 and in compartment 1 like the forest records, so counting it by mistake
// would change their sums.
Record meadow()
{
    Record record = share("9", 500, "1", 500, 500);
    record.dr_p = 7;
    return record;
}

class AreaCheck : public Program {
protected:
    void writeForest()
    {
        // The first record of a parcel or group gives its area: the later 7777 for parcel 9 and
        // 9999 for compartment 1 are there to be ignored. The spaces in "  1" must not make a
        // separate group.
        writeDataSet(*workspace, "#Les.dbf",
                     {share("10", 3000, "1", 3400, 2500), share("9", 1000, "  1", 9999, 600), meadow(),
                      share("9", 7777, "2", 450, 400)});
    }

    static void check(const Script& inDialog)
    {
        menu("4.1.6", [&](User& user) {
            user.sees("Otevírání souboru");
            // The data set is picked by moving down once in the list of the opening dialog.
            user.press("Down Enter");
            user.sees("Kontrola výměr dle parcel - porostů");
            inDialog(user);
        });
    }

    QStringList linesAfter(const QString& keys, const QString& name)
    {
        check([&](User& user) {
            user.press(keys);
            user.sees("pro kontrolu výměr porostů / parcel");
            user.press("Esc");
        });
        // The file ends with a line end, so the split yields an empty last element. An empty file
        // yields that element alone.
        return decoded(readFile(workspace->path + name)).split("\r\n");
    }
};

TEST_F(AreaCheck, ComparesParcelsAndStandGroupsWithTheirSpecies)
{
    // Parcel 9 has 600 + 400 = 1000 and agrees. Parcel 10 has 2500 of 3000, so 500 are missing.
    // Parcel 9 comes first though it is second in the data, which shows an order by number and not
    // by text.
    writeForest();
    // clang-format off
    EXPECT_THAT(linesAfter("Enter", "#Les.PAR"), ElementsAre(
        "                              9     -    -       PARC:        1000 =  POR:    1000           0.00",
        "Chyba vým. m2                 10    -    -       PARC:        3000 >  POR:    2500         500.00",
        "CELKEM VÝMĚRY                                    PARC:        4000 >  POR:    3500         500.00",
        ""));
    // Compartment 1 has 2500 + 600 = 3100 of 3400, and compartment 2 has 400 of 450. Together 350
    // are missing.
    EXPECT_THAT(linesAfter("Down Enter", "#Les.POR"), ElementsAre(
        "Chyba vým. m2                 1  -  A -8         1      POR:         3400 >  DRV:    3100         300.00",
        "Chyba vým. m2                 2  -  A -8         1      POR:          450 >  DRV:     400          50.00",
        "CELKEM VÝMĚRY                                           POR:         3850 >  DRV:    3500         350.00",
        ""));
    // clang-format on
}

TEST_F(AreaCheck, TotalsMayOutgrowTheFieldsAndWithoutForestThereAreNone)
{
    writeDataSet(*workspace, "#Les.dbf",
                 {share("1", 6e7, "1", 6e7, 6e7), share("2", 6e7, "1", 6e7, 6e7 + 1)});
    // The third line is the total, after those of two parcels. Its nine digits exceed the eight
    // places of the POR column, so the number widens the line and must not be cut or replaced. The
    // difference is 120000000 - 120000001 = -1.
    EXPECT_TRUE(linesAfter("Enter", "#Les.PAR").at(2).endsWith("120000000 <  POR:120000001          -1.00"));

    // The same name is written again, so the earlier records are gone. Without forest records not
    // even the line of totals appears.
    writeDataSet(*workspace, "#Les.dbf", {meadow()});
    EXPECT_THAT(linesAfter("Enter", "#Les.PAR"), ElementsAre(""));
}

TEST_F(AreaCheck, TypedNameStaysInTheFolderAndOffTheDataAndTheFileCanBeViewed)
{
    writeForest();
    // Taken before the names are tried, to show afterwards that the settings file wasn't
    // overwritten through "../CISEL/config.mem".
    const QByteArray settings = readFile(workspace->pthc + "config.mem");
    const QByteArray outside = folder.path("ven.PAR").toUtf8(); // absolute
    // The names of the data set and its index are refused in other letter case too, and with a
    // trailing dot and space, which Windows drops from file names. Folders are refused with either
    // slash, as an absolute path and after a drive letter.
    const struct {
        const char* typed;
        const char* message;
    } refused[] = {
        {"#les.DBF", "příponou DBF"},
        {"#Les.cdx", "příponou DBF"},
        {"#Les.dbf. ", "příponou DBF"},
        {"../CISEL/config.mem", "nesmí obsahovat složku"},
        {"..\\CISEL\\quick.def", "nesmí obsahovat složku"},
        {outside.constData(), "nesmí obsahovat složku"},
        {"C:les.PAR", "nesmí obsahovat složku"},
        {"..", "Zadejte jméno"},
        {"   ", "Zadejte jméno"},
    };
    check([&](User& user) {
        for (const auto& [typed, message] : refused) {
            user.press("Tab Ctrl+A");
            user.type(typed);
            user.press("Enter");
            user.answers(message);
            // The dialog stays open after a refusal. Ctrl+A then selects the refused name, so that
            // the next one replaces it.
            user.sees("Kontrola výměr dle parcel - porostů");
        }
        user.press("Tab Ctrl+A");
        user.type("moje.txt");
        user.press("Enter");
        user.sees("pro kontrolu výměr porostů / parcel");
        user.press("Esc");
    });
    EXPECT_EQ(readFile(workspace->pthc + "config.mem"), settings);
    EXPECT_FALSE(fileExists(QString::fromUtf8(outside)));
    // The full list of the folder shows that the refused names left no file, and that the accepted
    // one kept its own extension.
    EXPECT_THAT(filesMatching(workspace->path, "*"),
                ElementsAre("#Les.CDX", "#Les.dbf", "1Les.dbf", "moje.txt"));

    check([](User& user) {
        user.press("Down Down Enter");
        user.sees("Výběr souboru pro kontroly");
        // Before a pattern is typed, the list offers the parent folder and the drives but no
        // files.
        EXPECT_EQ(user.listed(), QStringList{"[..]"} + drivesListed());
        user.press("Tab");
        // The leading space is deliberate: the pattern has to work in spite of it.
        user.type(" *.txt");
        user.press("Enter Enter"); // the first shows the list, with its first file marked
        user.sees("moje.txt");
        // The viewer shows the file written in the first half of this test, recognised by its line
        // of totals.
        EXPECT_TRUE(user.reads("CELKEM VÝMĚRY"));
        user.press("Esc");
        user.sees("Výběr souboru pro kontroly");
        user.press("Esc");
    });
}

} // namespace
} // namespace orvela
