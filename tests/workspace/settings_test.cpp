/*
 * Sends a mixed set of saved variables through from and putInto to show how types and files decide
 * what is kept, then walks the field table to check prefixes and duplicate names.
 */
#include "platform/files/saved_variables.h"
#include "workspace/settings.h"

#include <gmock/gmock.h>

namespace orvela {
namespace {

TEST(Settings, AreTakenByTypeAndWrittenOnlyWhenKnown)
{
    SavedVariables variables;
    variables.set("__czmodel", "m.dbf");
    variables.set("__czdr", "1 000"); // a text where a number belongs
    variables.set("__czkp", 0.005);
    // Unlike the text given for __czdr, this one is not converted: the field stays nullopt, and
    // putInto then leaves the name out.
    variables.set("__czkx", "1");
    variables.set("_xpd", "D:/Data/");

    const Settings settings = Settings::from(variables);
    EXPECT_EQ(settings.czmodel, "m.dbf");
    EXPECT_EQ(settings.czdr, 1000);
    EXPECT_EQ(settings.czkp, 0.005);
    EXPECT_EQ(settings.czkx, std::nullopt);
    EXPECT_EQ(settings.xpd, "D:/Data/");
    EXPECT_EQ(settings.fontx, "TmsRoman");

    SavedVariables written;
    settings.putInto(written, SettingsFile::Config);
    EXPECT_EQ(written.text("__czmodel"), "m.dbf");
    EXPECT_EQ(written.number("__czdr"), 1000);
    EXPECT_EQ(written.number("__czkp"), 0.005);
    EXPECT_FALSE(written.contains("__czkx"));
    EXPECT_FALSE(written.contains("_xpd")); // of another file
    EXPECT_FALSE(written.contains("_fontx"));
}

TEST(Settings, EachHasOneNameThatBeginsWithItsFilesPrefix)
{
    QStringList names;
    for (const SettingField& field : Settings::fields()) {
        EXPECT_TRUE(QString(field.name).startsWith(nameOf(field.file).prefix)) << field.name;
        names << field.name;
    }
    // Two fields sharing a name would shorten the list here, so an unchanged size proves the names
    // distinct.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), std::ssize(Settings::fields()));
    EXPECT_STREQ(nameOf(&Settings::czmodel), "__czmodel");
}

} // namespace
} // namespace orvela
