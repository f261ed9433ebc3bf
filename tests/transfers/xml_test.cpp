#include "addon/conversion.h"
#include "imports.h"

#include <QFileInfo>

namespace orvela {
namespace {

using testing::ElementsAre;

class XmlReader : public Imports {
protected:
    // The tests pass only a part of the message, often its end. It answers a single message, so a
    // run that shows two has to script the menu itself.
    void read(const QString& path, const QString& message)
    {
        menu("3.1.2", [&](User& user) {
            chooseFile(user, "Vyberte XML soubor pro import do ISLH:", path);
            user.answers(message);
        });
    }
};

TEST_F(XmlReader, WritesALineForEachSpeciesEachStoreyWithoutOneAndEachLandItem)
{
    const QString path = source("lesy_krtiny.xml", twoStandGroups);
    read(path, "Import z XML: " + QDir::toNativeSeparators(path) +
                   " do lesy_kPP.FST, lesy_kJP.FST, lesy_kBZ.FST proběhl OK");

    // The values of ODD, DIL, POR, PAS_OHR and KU_NAZ, each closed by @. The last record has no
    // PAS_OHR and so can't use it.
    const QString place = "7@a@1@B@Křtiny@";
    // After two marks come the number of field names, the 24 names, the number of records and the
    // records. NIC is counted as a name but gets no value, so a record has 23 values. Storey 1
    // gives a line for each of its two species; storey 2 has no species and still gets a line,
    // with the species fields empty.
    EXPECT_THAT(linesOf("lesy_kPP.FST"),
                ElementsAre("@", "&", "24", "ODD", "DIL", "POR", "PAS_OHR", "KU_NAZ", "PSK", "LT", "HS",
                            "IMISE", "OBMYTI", "ETAZ", "ETAZ_PP", "VEK", "ZAKM", "M_Z_ZASOBY", "DR_ZKR",
                            "ZAST", "BON_A", "BON_R", "TLOUSTKA", "DR_ZAS_CEL", "DR_TO", "DR_TV", "NIC", "4",
                            place + "1@3K@45@5@100@1@0.35@60@9@@sm@60@28@@24@120.5@10@5@",
                            place + "1@3K@45@5@100@1@0.35@60@9@@BK@40@7@@@@@@",
                            place + "1@3K@45@5@100@2@0.2@12@3@@@@@@@@@@",
                            "7@a@1@@Křtiny@2@5B@45@@110@1@1.2@90@10@@35@100@5@@@@@@"));
    // An @ inside a value would split it, so the `A@&amp;` of the source arrives with a space
    // instead. The entity is not decoded.
    EXPECT_THAT(linesOf("lesy_kBZ.FST"),
                ElementsAre("@", "&", "8", "ODD", "DIL", "POR", "PAS_OHR", "KU_NAZ", "BZL", "BZL_P", "NIC",
                            "1", "7@a@@A@Křtiny@A &amp;@0.12@"));
    // Skips the three lines at the top and the first seven field names. A cadastral code without a
    // name is written as "Nenalezen" and the code.
    EXPECT_THAT(linesOf("lesy_kJP.FST").mid(10),
                ElementsAre("JP_DRUH", "DRUH_POZ", "NIC", "1", "7@a@@@Nenalezen 99999@JP1@0.5@@2@"));
}

TEST_F(XmlReader, RefusesAFileOnOneLineAndTakesItAfterTheAddOn)
{
    const QString path = source("les.xml", QString(twoStandGroups).remove('\n'));
    // The digit that ends the message tells the refusals apart: 0 for a file on one line, 1 in the
    // cases below where a space precedes the root tag or its end tag is missing.
    read(path, "zvolte konverzi XML a opakujte zadání0");
    EXPECT_FALSE(fileExists(workspace->path + "lesPP.FST"));

    // The add-on's output goes beside the file, and its lines end after each tag.
    ASSERT_FALSE(tavrix::copyWithLineBreaks(path, path + "_QRB.XML", {}).failure);
    read(path + "_QRB.XML", "proběhl OK");
    // The stem of les.xml_QRB.XML is cut to six characters, "les.xm". The sum is 24 names, 4 other
    // heading lines and 4 records.
    EXPECT_EQ(linesOf("les.xmPP.FST").size(), 24 + 4 + 4);
}

/// The plan in UTF-8, declared so.
QByteArray inUtf8(const QString& text)
{
    return QString(text).replace("windows-1250", "UTF-8").toUtf8();
}

TEST_F(XmlReader, RefusesWhatBreaksTheLinesTheEncodingOrTheXmlAndWritesNothing)
{
    const QString entity = R"(<!DOCTYPE DATAISLH [<!ENTITY x "xxxxxxxxxx">]>)";
    // Each case spoils one thing in the plan. The edits search for exact text and the messages
    // name lines, so a change to `twoStandGroups` can upset both. Dropping the XML declaration,
    // for example, moves the first line with an accented name from 3 to 2.
    const struct {
        QByteArray bytes;
        QString message;
    } cases[] = {
        {encoded(QString(twoStandGroups).replace("<DATAISLH>", " <DATAISLH>")), "opakujte zadání1"},
        {encoded(QString(twoStandGroups).remove("</DATAISLH>")), "opakujte zadání1"},
        {encoded(QString(twoStandGroups).replace("></DRV>", ">")),
         "není platný soubor XML: na řádku 11 má koncovou značku ETZ, ale otevřen je prvek DRV."},
        {encoded(QString(twoStandGroups).replace("BZL_P=\"0.12\"", "BZL_P=0.12")),
         "na řádku 20 nemá hodnotu atributu BZL_P v uvozovkách"},
        {encoded(QString(twoStandGroups).replace("A@&amp;", "A&nbsp;")),
         "na řádku 20 odkazuje na neznámou entitu &nbsp;"},
        {encoded(QString(twoStandGroups).remove("</LHC>\n")),
         "na řádku 24 má koncovou značku DATAISLH, ale "},
        {encoded(QString(twoStandGroups).replace("?>\n", "?>\n" + entity + "\n")),
         "není platný soubor XML: na řádku 2 deklaruje entitu; výměnný formát entity nepoužívá."},
        {"", ".xml je prázdný."},
        {QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(QString(twoStandGroups).utf16()),
                                             2 * twoStandGroups.size()),
         "je v kódování UTF-16;"},
        {encoded(QString(twoStandGroups).replace("<DATAISLH>", "<DATAISLH verze=\"2\">")),
         "má na řádku 2 kořenový prvek DATAISLH s atributy"},
        // Windows-1250 declared UTF-8, and without a declaration, which means UTF-8 too.
        {encoded(QString(twoStandGroups).replace("windows-1250", "UTF-8")),
         "má na řádku 3 bajty, které v kódování UTF-8 nic neznamenají"},
        {encoded(QString(twoStandGroups).section('\n', 1)),
         "má na řádku 2 bajty, které v kódování UTF-8 nic neznamenají"},
        {encoded(twoStandGroups).replace(encoded(u"\"Křtiny"), "\"K\x81tiny"),
         "má na řádku 3 bajty, které v kódování Windows-1250 nic neznamenají"},
        {inUtf8(QString(twoStandGroups).replace("LT=\"3K\"", "LT=\"Ж\"")),
         "na řádku 7 má znak „Ж“, který v kódování Windows-1250 souborů FST není"},
        {encoded(QString(twoStandGroups).replace("windows-1250", "koi8-r")),
         "je v kódování koi8-r, které program nezná."},
    };
    for (const auto& each : cases) {
        const QString path = workspace->path + "les.xml";
        saveFile(path, each.bytes);
        read(path, each.message);
        // The cases share one folder, so a file wrongly written by one would fail the later ones
        // too.
        for (const char* suffix : {"PP.FST", "JP.FST", "BZ.FST"})
            EXPECT_FALSE(fileExists(workspace->path + "les" + suffix)) << each.message.toStdString();
    }
    menu("3.1.2", [&](User& user) {
        user.sees("Vyberte XML soubor");
        user.press("Esc");
        user.answers("Nezadán zdrojový soubor - nelze provést.");
    });
}

TEST_F(XmlReader, ReadsEveryEncodingAndLineLengthToTheSameFiles)
{
    read(source("lesy_krtiny.xml", twoStandGroups), "proběhl OK");
    const QByteArray expected = readFile(workspace->path + "lesy_kPP.FST");
    // Makes sure that the file used as the measure holds the name in the encoding of FST files, as
    // comparing equal but wrong files would prove nothing.
    ASSERT_TRUE(expected.contains(encoded(u"Křtiny")));
    // 23 characters repeated 400 times make a line of over 9,200 characters.
    const QString geometry = " GEOMETRIE=\"" + QString("-612345.67 -1160000.12 ").repeated(400) + "\"";
    // In turn: UTF-8 declared; UTF-8 with a byte order mark and no declaration; a very long
    // attribute ahead of PSK; and CRLF line ends with a > inside a comment and a tag broken over
    // two lines.
    const QByteArray cases[] = {
        inUtf8(twoStandGroups),
        "\xEF\xBB\xBF" + inUtf8(twoStandGroups).sliced(inUtf8(twoStandGroups).indexOf('\n') + 1),
        encoded(QString(twoStandGroups).replace("<PSK PSK=\"2\"", "<PSK" + geometry + " PSK=\"2\"")),
        encoded(QString(twoStandGroups).replace("\n", "\r\n").replace("<ODD ", "<!-- > -->\n<ODD\n ")),
    };
    for (const QByteArray& bytes : cases) {
        // Otherwise a run that wrote nothing would pass on the file of the round before.
        removeFile(workspace->path + "lesy_kPP.FST");
        saveFile(workspace->path + "lesy_krtiny.xml", bytes);
        read(workspace->path + "lesy_krtiny.xml", "proběhl OK");
        ASSERT_TRUE(fileExists(workspace->path + "lesy_kPP.FST")) << bytes.left(300).toStdString();
        EXPECT_EQ(readFile(workspace->path + "lesy_kPP.FST"), expected) << bytes.left(300).toStdString();
    }
}

TEST_F(XmlReader, PlansOfOneStemNameTheirFilesAndThePickerTellsWhenEachWasWritten)
{
    read(source("lesy_krtiny.xml", twoStandGroups), "do lesy_kPP.FST, lesy_kJP.FST, lesy_kBZ.FST proběhl OK");
    // Only the group number differs, so the 9 in the last line shows that the second plan has
    // replaced the first.
    const QString older = QString(twoStandGroups).replace("PSK=\"2\"", "PSK=\"9\"");
    read(source("lesy_kanice.xml", older),
         "lesy_kanice.xml do lesy_kPP.FST, lesy_kJP.FST, lesy_kBZ.FST proběhl");
    EXPECT_TRUE(linesOf("lesy_kPP.FST").back().startsWith("7@a@1@@Křtiny@9@"));

    // Taken after both imports, so it is the time of the second one, which the picker has to show.
    const QDateTime written = QFileInfo(workspace->path + "lesy_kPP.FST").lastModified();
    menu("3.1.1.1", [&](User& user) {
        user.sees("ZADÁNÍ IMPLICITNÍCH PROCENT");
        user.press("Enter");
        newTarget(user, "Les");
        user.sees("Změna údajů LHP");
        user.fill({"LHO Křtiny", "Habrůvka", "2020", ""});
        user.press("Enter");
        user.sees("Otevírání souboru pro IMPORT dat \"pp.fst\" - IS LH");
        EXPECT_EQ(user.listed().front(), "lesy_kPP.FST");
        EXPECT_EQ(user.shown("about"), "Soubor zapsán " + written.toString("d.M.yyyy H:mm:ss"));
        user.press("Esc");
    });
}

TEST_F(XmlReader, FailedWriteChangesNoFileAndAMissingDefinitionRemovesTheOlderFile)
{
    source("lesBZ.FST", "starý");
    source("lesPP.FST", "starý");
    // A folder under the output's name makes that write fail. The BZ and PP files must then keep
    // their old text, so the three are replaced together or not at all.
    QDir(workspace->path).mkdir("lesJP.FST");
    const QString path = source("les.xml", twoStandGroups);
    read(path, "Soubor " + QDir::toNativeSeparators(workspace->path + "lesJP.FST") + " nelze zapsat");
    EXPECT_EQ(readFile(workspace->path + "lesBZ.FST"), encoded(u"starý"));
    EXPECT_EQ(readFile(workspace->path + "lesPP.FST"), encoded(u"starý"));

    QDir(workspace->path).rmdir("lesJP.FST");
    // Without its definition the BZ file can't be written. The other two still are, and the older
    // lesBZ.FST goes, so that it can't pass for a part of the new plan.
    removeFile(workspace->pthc + "X_JIB.def");
    menu("3.1.2", [&](User& user) {
        chooseFile(user, "Vyberte XML soubor pro import do ISLH:", path);
        user.answers("Nenalezen definiční soubor");
        user.answers("neproběhl celý. Nebyly zapsány:\nlesBZ.FST (chybí definiční soubor)");
    });
    EXPECT_FALSE(fileExists(workspace->path + "lesBZ.FST"));
    EXPECT_EQ(linesOf("lesPP.FST").size(), 24 + 4 + 4);
    EXPECT_TRUE(fileExists(workspace->path + "lesJP.FST"));
}

TEST_F(XmlReader, AddOnStartsInTheSourceFolderWithoutWaiting)
{
    menu("5.4");
#ifdef Q_OS_WIN
    const QString program = folder.path("Tavrix.exe");
#else
    const QString program = folder.path("Tavrix");
#endif
    // An entry holds the program, a bar, its arguments and the folder it starts in. Nothing stands
    // between the bar and " in", as the add-on gets no arguments.
    EXPECT_THAT(launched, ElementsAre(program + "| in " + QDir::toNativeSeparators(workspace->path)));
}

} // namespace
} // namespace orvela
