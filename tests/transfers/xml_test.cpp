#include "addon/conversion.h"
#include "imports.h"

namespace orvela {
namespace {

using testing::ElementsAre;

class XmlReader : public Imports {
protected:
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
    read(path, "Import z XML: " + QDir::toNativeSeparators(path) + " do XML_(PP,JP,BZL).FST proběhl OK");

    const QString place = "7@a@1@B@Křtiny@";
    EXPECT_THAT(linesOf("lesy_kPP.FST"),
                ElementsAre("@", "&", "24", "ODD", "DIL", "POR", "PAS_OHR", "KU_NAZ", "PSK", "LT", "HS",
                            "IMISE", "OBMYTI", "ETAZ", "ETAZ_PP", "VEK", "ZAKM", "M_Z_ZASOBY", "DR_ZKR",
                            "ZAST", "BON_A", "BON_R", "TLOUSTKA", "DR_ZAS_CEL", "DR_TO", "DR_TV", "NIC", "4",
                            place + "1@3K@45@5@100@1@0.35@60@9@@sm@60@28@@24@120.5@10@5@",
                            place + "1@3K@45@5@100@1@0.35@60@9@@BK@40@7@@@@@@",
                            place + "1@3K@45@5@100@2@0.2@12@3@@@@@@@@@@",
                            "7@a@1@@Křtiny@2@5B@45@@110@1@1.2@90@10@@35@100@5@@@@@@"));
    EXPECT_THAT(linesOf("lesy_kBZ.FST"),
                ElementsAre("@", "&", "8", "ODD", "DIL", "POR", "PAS_OHR", "KU_NAZ", "BZL", "BZL_P", "NIC",
                            "1", "7@a@@A@Křtiny@A &amp;@0.12@"));
    EXPECT_THAT(linesOf("lesy_kJP.FST").mid(10),
                ElementsAre("JP_DRUH", "DRUH_POZ", "NIC", "1", "7@a@@@Nenalezen 99999@JP1@0.5@@2@"));
}

TEST_F(XmlReader, RefusesAFileOnOneLineAndTakesItAfterTheAddOn)
{
    const QString path = source("les.xml", QString(twoStandGroups).remove('\n'));
    read(path, "zvolte konverzi XML a opakujte zadání0");
    EXPECT_FALSE(fileExists(workspace->path + "lesPP.FST"));

    // The add-on's output goes beside the file, and its lines end after each tag.
    ASSERT_FALSE(tavrix::copyWithLineBreaks(path, path + "_QRB.XML", {}).failure);
    read(path + "_QRB.XML", "proběhl OK");
    EXPECT_EQ(linesOf("les.xmPP.FST").size(), 24 + 4 + 4);
}

TEST_F(XmlReader, RefusesWhatBreaksTheLinesOrTheXml)
{
    const struct {
        QString text;
        QString message;
    } cases[] = {
        {QString(twoStandGroups).replace("<DATAISLH>", " <DATAISLH>"), "opakujte zadání1"},
        {QString(twoStandGroups).remove("</DATAISLH>"), "opakujte zadání1"},
        {twoStandGroups + "<!--" + QString(1024, ' ') + "-->", "opakujte zadání0"},
        {QString(twoStandGroups).replace("></DRV>", ">"), "není platný soubor XML: na řádku 11"},
    };
    for (const auto& each : cases) {
        read(source("les.xml", each.text), each.message);
        EXPECT_FALSE(fileExists(workspace->path + "lesPP.FST")) << each.message.toStdString();
    }
    menu("3.1.2", [&](User& user) {
        user.sees("Vyberte XML soubor");
        user.press("Esc");
        user.answers("Nezadán zdrojový soubor - nelze provést.");
    });
}

TEST_F(XmlReader, FileThatCannotBeWrittenIsNamedAndNoOlderOneStays)
{
    source("lesBZ.FST", "starý");
    removeFile(workspace->pthc + "X_JIB.def");
    QDir(workspace->path).mkdir("lesJP.FST");
    const QString path = source("les.xml", twoStandGroups);
    menu("3.1.2", [&](User& user) {
        chooseFile(user, "Vyberte XML soubor pro import do ISLH:", path);
        user.answers("Nenalezen definiční soubor");
        user.answers("neproběhl celý. Nebyly zapsány:\nlesBZ.FST (chybí definiční soubor)\nSoubor ");
    });
    EXPECT_FALSE(fileExists(workspace->path + "lesBZ.FST"));
    EXPECT_TRUE(fileExists(workspace->path + "lesPP.FST"));
}

TEST_F(XmlReader, AddOnStartsInTheSourceFolderWithoutWaiting)
{
    menu("5.4");
#ifdef Q_OS_WIN
    const QString program = folder.path("Tavrix.exe");
#else
    const QString program = folder.path("Tavrix");
#endif
    EXPECT_THAT(launched, ElementsAre(program + "| in " + QDir::toNativeSeparators(workspace->path)));
}

} // namespace
} // namespace orvela
