/*
 * Checks the path and INI helpers directly, and the converter window through the keys a user would
 * press. The `Converter` fixture gives each test a scratch folder, a window and an INI path, and
 * `convert` runs one conversion up to its closing message. Tests then compare the files on disk
 * and whether the controls are usable again. `IniFile` is shared by the whole program, so the
 * fixture sets it and clears it again.
 */
#include "addon/conversion.h"
#include "addon/converter_window.h"
#include "support/folders.h"
#include "support/user.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

namespace tavrix {
namespace {

using orvela::drive;
using orvela::ScratchFolder;
using orvela::User;

// The marker keeps a file that can't be opened apart from an empty one, so a comparison fails with
// a telling text.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed assertion leaves this function only; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// The window, with the INI file that `disable` fills, if it is given.
class Converter : public testing::Test {
protected:
    // A null array means that no INI file is written. An empty but non-null one would still write
    // the `DISABLE` line, hence the test with `isNull`.
    explicit Converter(const QByteArray& disable = {})
    {
        // The window is a member and so already built here. The path is in place before it is
        // shown.
        IniFile = folder.path("Tavrix.INI");
        if (!disable.isNull())
            write(IniFile, "[QRB]\r\nDISABLE=" + disable + "\r\n");
        window.show();
    }
    // The path lies in the scratch folder of this test and must not carry over to the next one.
    ~Converter() override { IniFile.clear(); }

    /// Types the source, and presses "Zpracuj" by keys.
    void convert(const QString& source, const QString& message)
    {
        drive([&](User& user) {
            user.sees("Tavrix");
            // The focus is set by code, so the count of Tabs below starts from a known field.
            user.act([&] { window.findChild<QWidget*>("source")->setFocus(); });
            user.type(source);
            user.press("Tab Tab Space"); // past "Vyber"
            user.answers(message);
        });
    }

    bool controlsEnabled() const
    {
        // The first button found stands for the buttons as a whole. A false result tells that it
        // or the source field is disabled, not that both are.
        return window.findChild<QPushButton*>()->isEnabled() &&
               window.findChild<QWidget*>("source")->isEnabled();
    }

    ScratchFolder folder;
    frmMain window;
};

TEST(PathServices, SplitAndJoinAsTheyAlwaysDid)
{
    // The folder loses its closing backslash except at the root of a drive. A colon after the last
    // backslash splits the name as well: "a:b.xml" gives "b.xml", and "a:" is in neither part.
    const struct {
        QString path, folder, file;
    } paths[] = {
        {R"(C:\data\plan.xml)", R"(C:\data)", "plan.xml"},
        {R"(C:\plan.xml)", R"(C:\)", "plan.xml"},
        {R"(C:\data\)", R"(C:\data)", ""},
        {R"(\plan.xml)", "", "plan.xml"},
        {R"(\\server\share\plan.xml)", R"(\\server\share)", "plan.xml"},
        {R"(C:\data\a:b.xml)", R"(C:\data)", "b.xml"},
        {"/home/les/plan.xml", "/home/les", "plan.xml"},
    };
    for (const auto& each : paths) {
        EXPECT_EQ(GetFolderPart(each.path), each.folder) << each.path.toStdString();
        EXPECT_EQ(GetFilePart(each.path), each.file) << each.path.toStdString();
    }
    // Without a separator of folders the colon doesn't split, and the whole text counts as the
    // file name.
    EXPECT_EQ(GetFilePart("C:plan.xml"), "C:plan.xml");
    // Joining leaves one backslash between the parts, whether the folder ends with one, the name
    // begins with one, or neither does. An empty folder still gets it, so "x" becomes "\x".
    EXPECT_EQ(JoinPath(R"(C:\data)", "plan.xml_QRB.XML"), R"(C:\data\plan.xml_QRB.XML)");
    EXPECT_EQ(JoinPath(R"(C:\)", "x"), R"(C:\x)");
    EXPECT_EQ(JoinPath(R"(C:\data)", R"(\x)"), R"(C:\data\x)");
    EXPECT_EQ(JoinPath("", "x"), R"(\x)");
    // The suffix is added to the full name, with the extension kept. A file that is itself an
    // output gets the suffix a second time.
    EXPECT_EQ(outputOf(R"(C:\data\plan)"), R"(C:\data\plan_QRB.XML)");
    EXPECT_EQ(outputOf("/home/les/plan.xml_QRB.XML"), "/home/les/plan.xml_QRB.XML_QRB.XML");
    EXPECT_EQ(outputOf("plan.xml"), "plan.xml_QRB.XML");
}

TEST(PathServices, FolderOfABareNameIsAFailure)
{
    // The initial "x" shows that the function returned an empty folder after its message, and
    // didn't just leave the variable alone.
    QString folder = "x";
    drive([&] { folder = GetFolderPart("plan.xml"); }, [](User& user) { user.answers("5-"); });
    EXPECT_EQ(folder, "");
}

TEST(PathServices, IniValueIsReadByItsSection)
{
    const ScratchFolder folder;
    // The same key stands in an earlier section with another value, so a search that ignored
    // sections would return "1". A missing key and a missing file both give the default.
    write(folder.path("a.INI"), "[JINE]\r\nDISABLE=1\r\n[QRB]\r\nDISABLE=a,b\r\n");
    EXPECT_EQ(ReadIniString("QRB", "DISABLE", "-", folder.path("a.INI")), "a,b");
    EXPECT_EQ(ReadIniString("QRB", "CHYBI", "-", folder.path("a.INI")), "-");
    EXPECT_EQ(ReadIniString("QRB", "DISABLE", "-", folder.path("b.INI")), "-");
}

TEST_F(Converter, CopyPutsCrLfAfterEveryClosingBracket)
{
    // Long enough for many progress points, and with line ends and bytes of any value already in it.
    QByteArray source = "<DATAISLH><PSK PSK_C=\"1\">\r\n\xC8\x00<DRV/></PSK>";
    // Twelve doublings make 4096 copies of the piece.
    for (int i = 0; i < 12; ++i)
        source += source;
    write(folder.path("plan.xml"), source);
    // The new output grows by two bytes for each bracket and stays below three times the source.
    // Without truncation, the tail of the old file would remain behind it.
    write(folder.path("plan.xml_QRB.XML"), QByteArray(3 * source.size(), 'x')); // an older, longer output

    convert(folder.path("plan.xml"), "XML soubor byl upraven.");
    const QByteArray output = contentOf(folder.path("plan.xml_QRB.XML"));
    // "<a>" of 3 bytes would become 5. Line ends already present are kept, so a bracket followed
    // by one has two after the conversion.
    EXPECT_EQ(output.size(), source.size() + 2 * source.count('>'));
    EXPECT_EQ(output, QByteArray(source).replace(">", ">\r\n"));
    EXPECT_EQ(window.findChild<QWidget*>("remaining")->property("text").toString(), "0");
    EXPECT_TRUE(controlsEnabled());
}

TEST_F(Converter, EmptySourceAndMissingSourceAreRefused)
{
    // Both refusals run in the same window, which shows that it can be used again after the first.
    convert("", "Není zadané XML !");
    convert(folder.path("chybi.xml"), "53-Soubor");
    // Opening the source must not create it, and a refused conversion must not leave an output
    // behind.
    EXPECT_FALSE(QFile::exists(folder.path("chybi.xml")));
    EXPECT_FALSE(QFile::exists(folder.path("chybi.xml_QRB.XML")));
    EXPECT_TRUE(controlsEnabled());
}

TEST_F(Converter, OutputThatCannotBeWrittenIsReported)
{
    write(folder.path("plan.xml"), "<a>");
    // A folder under the name of the output makes opening it for writing fail, whatever rights the
    // user has.
    QDir(folder.path()).mkdir("plan.xml_QRB.XML");
    convert(folder.path("plan.xml"), "75-Soubor");
    EXPECT_TRUE(controlsEnabled());
}

TEST_F(Converter, AFullDiskHasItsOwnMessage)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the limit on the size of files is a POSIX one";
#else
    QByteArray source;
    // The source comes to 548890 bytes, far beyond the limit set below, so the conversion can't
    // finish before reaching it.
    for (int i = 0; i < 40000; ++i)
        source += "<P a=\"" + QByteArray::number(i) + "\"/>";
    write(folder.path("plan.xml"), source);

    // Past the limit a write fails as on a full disk: the first one in part, the next one wholly.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process. Ignored, it lets the write return an error that the
    // converter can report.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    limited.rlim_cur = 100'001;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    convert(folder.path("plan.xml"),
            "61-Soubor " + folder.path("plan.xml_QRB.XML") + " nelze zapsat: disk je plný.");
    // The limit and the signal handler belong to the whole process, and later tests would be
    // affected by them.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal);
    EXPECT_TRUE(controlsEnabled());
#endif
}

TEST_F(Converter, ControlsAreDisabledWhileBusyUnlessTheIniSaysOtherwise)
{
    // The INI file doesn't exist in this test, so this is the behaviour without a setting.
    SetFormReady(window, false);
    EXPECT_FALSE(controlsEnabled());
    SetFormReady(window, true);
    EXPECT_TRUE(controlsEnabled());
}

class ConverterWithSwitch : public Converter {
protected:
    // With "0" as the value, a busy window leaves its controls enabled.
    ConverterWithSwitch() : Converter("0") {}
};

TEST_F(ConverterWithSwitch, ControlsStayEnabledWhileBusy)
{
    SetFormReady(window, false);
    EXPECT_TRUE(controlsEnabled());
    write(IniFile, "[QRB]\r\nDISABLE=\r\n"); // read anew at every call
    SetFormReady(window, false);
    EXPECT_FALSE(controlsEnabled());
    SetFormReady(window, true);
}

TEST_F(Converter, WindowShowsTheVersionAndCancelKeepsTheSource)
{
    // The third of the four parts is left out of the version shown.
    EXPECT_EQ(shownVersion("1.1.0.3"), "1.1.3");
    drive([&](User& user) {
        user.sees("Tavrix");
        user.act([&] { window.findChild<QWidget*>("source")->setFocus(); });
        user.type("C:\\plan.xml");
        // One Tab leads from the source to "Vyber", which opens the file dialog; `convert` needs
        // two to get past it.
        user.press("Tab Space");
        user.sees("XML soubor");
        user.press("Esc");
        user.sees("Tavrix");
        EXPECT_EQ(user.shown("source"), "C:\\plan.xml");
    });
}

} // namespace
} // namespace tavrix
