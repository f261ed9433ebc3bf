/*
 * Drives the printing commands through their real dialogs and checks where the output ends up: a
 * preview, a printer, a text file or a document. A typical test opens a menu bar, picks a data
 * set, chooses a destination and then a kind of print, and afterwards looks at the files in the
 * data folder. The later tests leave the printing of annexes for the viewers of print files and
 * the previews of code lists and registers. Scripts run inside menu(), so whatever they capture by
 * reference has to be declared before it, and files are compared once it has returned.
 */
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "printing/printed_case.h"
#include "support/failing_disk.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

#include <functional>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace orvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString byParcel = "Dle \"Čísel parcel\"";

// Each test starts with all three kinds of data set in the data folder, and the dialogs list them
// from there.
class Routing : public PrintedCase {
protected:
    Routing() { writeEveryKind(); }

    /// Picks the first data set, of the kind with this option, and arrives at the destination dialog.
    static void pickDataSet(User& user, const QString& option = {})
    {
        // An empty option leaves the kind of data set that the dialog presets for the bar. Any
        // other is clicked before the list is used, since it decides which files are listed.
        user.sees("Otevírání souboru");
        if (!option.isEmpty())
            user.click(option);
        user.press("Down Enter");
        user.sees("Směrování tisku");
    }

    /// Confirms the destination that the keys choose, and prints by parcel.
    static void printBy(User& user, const QString& keys)
    {
        // The keys start from the preset preview: "Up" reaches the printer, "Up Up" the text file
        // and "Down" the document. Empty keys confirm whatever is chosen already.
        user.press(keys + " Enter");
        user.sees("Vyberte typ pro tiskový výstup");
        user.click(byParcel);
    }

    // Sees only print files whose names begin with P, as both proposed names do, so a name typed
    // by a test must begin with P as well to be noticed. The pattern "*.doc" also has to find
    // "#Les.DOC".
    QStringList written() const
    {
        return filesMatching(workspace->path, "P*") + filesMatching(workspace->path, "*.doc");
    }
};

TEST_F(Routing, TextFilesGoUnderTheProposedOrTheTypedName)
{
    // The folder name has 4 x 13 - 1 = 51 characters, so the proposed path is longer than the 40
    // that can be typed into the box, and must still be shown and used whole. The closing slash is
    // needed because dataFile() just appends the name.
    workspace->path += QString("dlouhá cesta ").repeated(4).trimmed() + '/';
    makeFolder(workspace->path);
    // The constructor wrote its data sets to the former folder, so the new one needs its own.
    writeEveryKind();
    workspace->row = 50;

    menu("4.1.3.1", [&](User& user) {
        pickDataSet(user);
        // Text typed into the box is dropped once another destination is chosen: going down and up
        // again brings back the proposed name.
        user.press("Up Up Tab");
        user.type("zahozeno");
        user.press("Shift+Tab Down Up");
        EXPECT_EQ(user.shown("outfil"), QDir::toNativeSeparators(dataFile("P_#Les.PRN")));
        printBy(user, "");
    });
    menu("4.1.3.4", [&](User& user) {
        pickDataSet(user);
        printBy(user, "Alt+A");
    });
    menu("4.1.3.2", [&](User& user) {
        pickDataSet(user);
        user.press("Alt+A Tab");
        // The spaces around the name must not reach the disk: the file is expected as
        // "Porosty.txt2".
        user.type(" Porosty.txt ");
        printBy(user, "");
    });

    EXPECT_THAT(written(),
                testing::UnorderedElementsAre("P_#Les.PRN2", "PrintFile_§Les.PRN", "Porosty.txt2"));
    EXPECT_EQ(readFile(dataFile("P_#Les.PRN2")).count('\n'), 50);
    EXPECT_EQ(linesOfTextFile(dataFile("Porosty.txt2")).first(), "OCENĚNÍ LESNÍCH POROSTŮ");
}

TEST_F(Routing, APrintFileMayGoToAnotherFolderButNeverOntoTheProgramsOwnFiles)
{
    const ScratchFolder elsewhere;
    const QByteArray settings = readFile(workspace->pthc + "config.mem");
    // The box takes 40 characters, which a temporary folder of Windows outgrows: there, the paths are typed
    // from the data folder, where a relative name starts.
    constexpr int boxWidth = 40;
    const QString ownFolder = workspace->pthc + "x.PRN";
    const QString otherFolder = elsewhere.path("les.txt");
    // The closing slash is cut off first, because QFileInfo gives an empty file name for a path
    // that ends in one. A scratch folder "/tmp/abc/" thus becomes "../../abc/les.txt".
    const QString otherFromData = "../../" + QFileInfo(elsewhere.path().chopped(1)).fileName() + "/les.txt";
    menu("4.1.3.4", [&](User& user) {
        pickDataSet(user);
        user.press("Alt+A");
        // Each refusal must lead back to the destination dialog, where the next name replaces the
        // last. The first three lead out of the data folder to the program's own places, with
        // either kind of slash; the fourth stays in the data folder and is refused for its
        // extension, with another message.
        for (const QString& typed :
             QStringList{"..\\CISEL\\config.mem", ownFolder.size() <= boxWidth ? ownFolder : "../CISEL/x.PRN",
                         "../orvela", "§Les.dbf"}) {
            user.press("Tab Ctrl+A");
            user.type(typed);
            user.press("Enter");
            user.answers(typed.endsWith(".dbf") ? "příponou DBF" : "zapisuje jen program sám");
            user.sees("Směrování tisku");
        }
        user.press("Tab Ctrl+A");
        user.type(otherFolder.size() <= boxWidth ? otherFolder : otherFromData);
        printBy(user, "");
    });
    EXPECT_EQ(readFile(workspace->pthc + "config.mem"), settings);
    EXPECT_THAT(filesMatching(workspace->pthc, "x.PRN"), IsEmpty());
    EXPECT_EQ(linesOfTextFile(elsewhere.path("les.txt")).first(),
              "OCENĚNÍ LESNÍCH POROSTŮ ZJEDNODUŠENÝM ZPŮSOBEM");
}

TEST_F(Routing, TheKindDialogOffersWhatTheDataSetHasAndPrintsNothingOnRequest)
{
    const QString greenery = QString(nonForestStands.caption).remove('&');
    // The expected text has one character for each button, in the order of the children of the
    // window, with "-" for a disabled one. An enabled "Dle "Čísel parcel"" loses its first word
    // and quote and counts as "Č".
    const std::tuple<const char*, QString, const char*> cases[] = {
        {"4.1.3.1", "", "-NOČD"},       {"4.1.3.2", "", "-NOČD"},       {"4.1.3.3", "", "VNOČD"},
        {"4.1.3.1", greenery, "-N-Č-"}, {"4.1.3.2", greenery, "-N-Č-"}, {"4.1.3.3", greenery, "VN---"},
        {"4.1.3.4", "", "-NOČ-"},
    };
    for (const auto& [bar, option, expected] : cases) {
        menu(bar, [&](User& user) {
            pickDataSet(user, option);
            user.press("Alt+A Enter");
            user.sees("Vyberte typ");
            QString enabled; // by the first letters of the options
            for (const auto* button : user.window().findChildren<QAbstractButton*>())
                enabled += button->isEnabled() ? button->text().remove("Dle \"").remove('&').front() : '-';
            EXPECT_EQ(enabled, expected) << bar;
            user.click("Netiskni nic");
        });
    }
    EXPECT_THAT(written(), IsEmpty());
}

TEST_F(Routing, PreviewIsPresetAndThePrinterAsksFirst)
{
    menu("4.1.3.3", [&](User& user) {
        pickDataSet(user);
        printBy(user, "");
        user.sees("Náhled tisku – Celkové ocenění");
        user.press("Esc");
    });
#ifndef Q_OS_WIN // there the printer dialog is the system's own, which a script can't work
    menu("4.1.3.3", [&](User& user) {
        pickDataSet(user);
        printBy(user, "Up");
        // The class identifies the dialog here, not its title. A failed ASSERT leaves only this
        // lambda, not the test.
        ASSERT_TRUE(user.modalWindow() && user.modalWindow()->inherits("QPrintDialog"));
        user.sees("");
        user.press("Esc");
    });
#else
    // Without a printer its dialog shows nothing, so the program says what to do.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        menu("4.1.3.3", [&](User& user) {
            pickDataSet(user);
            printBy(user, "Up");
            user.answers(
                "není nainstalována žádná tiskárna. Soubor PDF vytvoří tiskárna „Microsoft Print to PDF“");
        });
    }
#endif
    menu("4.1.3.3", [&](User& user) {
        pickDataSet(user);
        user.press("Alt+A Esc");
    });
    EXPECT_THAT(written(), IsEmpty());
}

TEST_F(Routing, ADocumentStaysInItsFolderAndReplacesAnotherOnlyWhenAskedAndFinished)
{
    // The proposed name is that of the data set without its extension; the program adds ".DOC"
    // itself.
    const auto toNameDialog = [&](User& user) {
        pickDataSet(user);
        printBy(user, "Down");
        user.sees("generování dat do tvaru MS WORD");
        EXPECT_EQ(user.shown("outfil"), "#Les");
    };
    menu("4.1.3.1", [&](User& user) {
        toNameDialog(user);
        user.type("../ven");
        user.press("Enter");
        user.answers("nesmí obsahovat složku");
        user.press("Ctrl+A");
        user.type("  #Les ");
        user.press("Enter");
        user.answers("Výstup do souboru #Les proběhl OK  \n\nSložka: " +
                     QDir::toNativeSeparators(workspace->path));
    });
    const QByteArray document = readFile(dataFile("#Les.DOC"));
    EXPECT_TRUE(document.startsWith("{\\rtf1"));

    // Every annex proposes the same name: the second asks, and "Ne" leaves the dialog for another name.
    menu("4.1.3.2", [&](User& user) {
        toNameDialog(user);
        user.press("Enter");
        user.answers("Soubor #Les.DOC již existuje, přepsat Ano/Ne?", "Ne");
        user.sees("generování dat do tvaru MS WORD");
        user.press("Esc");
    });
    EXPECT_EQ(readFile(dataFile("#Les.DOC")), document);

    // The disk fails only from here on, because the document to be replaced had to be written
    // first. After "Ano" the old document must still be there byte for byte, so it may not be
    // given up before the new one is complete.
    const FailingDisk full;
    menu("4.1.3.2", [&](User& user) {
        toNameDialog(user);
        user.press("Enter");
        user.answers("již existuje", "Ano");
        user.answers("Nastala chyba číslo: -1\nSoubor ");
    });
    EXPECT_EQ(readFile(dataFile("#Les.DOC")), document);
    EXPECT_THAT(written(), ElementsAre("#Les.DOC"));
}

TEST_F(Routing, TheDocumentsNameDialogTakesItsAccessKeysFromTheBox)
{
    menu("4.1.3.1", [&](User& user) {
        pickDataSet(user);
        printBy(user, "Down");
        user.sees("generování dat do tvaru MS WORD");
        user.press("Alt+X"); // no key of the dialog, and no letter for the name either
        EXPECT_EQ(user.shown("outfil"), "#Les");
        user.press("Alt+O");
        user.answers("Výstup do souboru #Les proběhl OK");
    });
    EXPECT_THAT(written(), ElementsAre("#Les.DOC"));
}

TEST_F(Routing, AnUnwritableFileAndADamagedLayoutAreReportedAndAMissingLayoutIsNot)
{
    // An empty message means that the script has nothing to answer after choosing the kind.
    const auto printLand = [&](const QString& message) {
        menu("4.1.3.1", [&](User& user) {
            pickDataSet(user);
            printBy(user, "Alt+A");
            if (!message.isEmpty())
                user.answers(message);
        });
    };
    {
        // The block ends the failure of the disk before the layouts are changed below, which needs
        // working writes.
        const FailingDisk full;
        printLand("P_#Les.PRN2 nelze");
    }
    // The first line is valid and the second isn't, hence "řádku 2" in the message.
    saveFile(workspace->pthc + "annex_land.layout", "title X\nnesmysl");
    printLand("annex_land.layout má chybu na řádku 2");
    // The damaged annex_land.layout is still in place, yet no message is expected: without
    // orvela_cpy.layout the printing ends silently and writes nothing.
    removeFile(workspace->pthc + "orvela_cpy.layout");
    printLand({});
    EXPECT_THAT(written(), IsEmpty());
}

TEST_F(Routing, TheViewersListPrintFilesOrCharacteristicsAndOpenThemInTurn)
{
    // Each file holds its own name, so the text in a viewer tells which file was opened.
    for (const char* name : {"a.PRN", "b.PRN2", "c.chr"})
        saveFile(dataFile(name), name);
    menu("5.7", [&](User& user) {
        user.sees("Otevírání  tiskových souborů");
        EXPECT_EQ(user.shown("wild"), "*.prn");
        EXPECT_EQ(user.listed(), QStringList({"a.PRN", "b.PRN2", "[..]"}) + drivesListed());
        // Selects both files. Closing the first viewer opens the next one.
        user.press("Shift+Down Enter");
        user.sees("a.PRN");
        user.press("Esc");
        user.sees("b.PRN2");
        user.press("Esc");
    });
    menu("5.8.2", [&](User& user) {
        user.sees("Otevírání  tiskových souborů");
        EXPECT_EQ(user.shown("wild"), "*.chr");
        EXPECT_EQ(user.listed(), QStringList({"c.chr", "[..]"}) + drivesListed());
        user.press("Enter");
        user.sees("c.chr");
        EXPECT_TRUE(user.reads("c.chr"));
        user.press("Esc");
    });
}

TEST_F(Routing, TheViewerTellsInCzechWhyAFileCannotBeOpenedOrSaved)
{
    const QString path = dataFile("a.PRN");
    const QString name = QDir::toNativeSeparators(path);
    struct Case {
        const char* failure;
        std::function<void()> breakFile; // after the file is listed
        QString message;
        bool saves = false;
    };
    std::vector<Case> cases = {
        {"gone", [&] { removeFile(path); }, "Soubor " + name + " nebyl nalezen."},
        {"full disk on saving", [] {}, "Soubor " + name + " nelze zapsat: disk je plný.", true},
    };
#ifndef Q_OS_WIN
    if (geteuid() != 0) // root reads any file
        cases.push_back({"denied", [&] { QFile::setPermissions(path, {}); },
                         "Soubor " + name + " nelze otevoít. Poístup k souboru byl znemožněn..\n\n"});
#else
    HANDLE held = INVALID_HANDLE_VALUE;
    cases.push_back({"held open",
                     [&] {
                         constexpr DWORD notShared = 0;
                         held = CreateFileW(name.toStdWString().c_str(), GENERIC_READ, notShared, nullptr,
                                            OPEN_EXISTING, 0, nullptr);
                     },
                     "Soubor " + name + " je otevřen jiným programem; zavřete jej a opakujte."});
#endif
    for (const Case& each : cases) {
        SCOPED_TRACE(each.failure);
        saveFile(path, "Dub\r\n");
        // Declared outside the script so that the disk can start to fail in the middle of it,
        // after the file was opened and changed, and keep failing until the menu command is over.
        std::optional<FailingDisk> full;
        menu("5.7", [&](User& user) {
            user.sees("Otevírání  tiskových souborů");
            user.act(each.breakFile);
            user.press("Enter");
            if (each.saves) {
                user.sees("a.PRN");
                user.type("Ž");
                user.act([&] { full.emplace(); });
                user.press("Esc");
                user.answers("Uložit změny", "Ano");
            }
            user.answers(each.message);
        });
        // The next round writes the file anew, so the disk has to work again by then.
        full.reset();
#ifdef Q_OS_WIN
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(std::exchange(held, INVALID_HANDLE_VALUE));
#endif
        // Gives back the permissions that the "denied" case took away; otherwise the file could be
        // neither read here nor written in the next round.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // Only the case that removes the file leaves none. In the others the old text must
        // survive, without the typed "Ž".
        if (fileExists(path)) {
            EXPECT_TRUE(readFile(path) == "Dub\r\n");
        }
    }
}

TEST_F(Routing, CodeListsAndRegistersOpenTheirPreviews)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2.1", "", "Vlastníci a nájemci"},
        {"2.5.1", "", "Názvy, zkratky a kódy dřevin"},
        {"2.5.7", "F12", "Sazby zjednodušeného oceňování"},
        {"2.7.6", "F12", "Výnosové ceny"},
    };
    for (const auto& [bar, key, title] : cases) {
        menu(bar, [&](User& user) {
            user.sees("");
            // An empty key stands for a form whose preview opens by its "Tisk" button.
            if (*key)
                user.press(key);
            else
                user.click("Tisk");
            user.sees(QString("Náhled tisku – ") + title);
            user.press("Esc");
            user.press("Esc");
        });
    }
}

TEST_F(Routing, TheOwnerRegisterStaysUsableBesideItsPreviewAndTakesItAlongWhenItCloses)
{
    // A QPointer becomes null when its widget is destroyed, so it can be asked about the preview
    // after the form has closed.
    QPointer<QWidget> preview;
    menu("2.1", [&](User& user) {
        user.sees("Registr majitelů");
        QWidget* const form = &user.window();
        user.click("Tisk");
        user.sees("Náhled tisku");
        preview = &user.window();
        // The form is still the modal window while the preview is open, so the preview doesn't
        // block it.
        EXPECT_EQ(user.modalWindow(), form);
        user.sees("Registr majitelů");
        user.click("OK / Vyber");
    });
    EXPECT_TRUE(preview.isNull());
}

} // namespace
} // namespace orvela
