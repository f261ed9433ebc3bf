#include "platform/files/file_names.h"
#include "support/folders.h"
#include "workspace/active_yield_model.h"
#include "workspace/regulation_files.h"
#include "workspace/workspace.h"

#include <QFile>

#include <gmock/gmock.h>

namespace orvela {
namespace {

/// The message with which the regulation of a fresh run is refused; empty when it loads.
std::string refusal(const Installation& installation)
{
    Workspace workspace(installation.path());
    try {
        workspace.regulation();
        return {};
    } catch (const FileFailure& failure) {
        return failure.what();
    }
}

TEST(RegulationFiles, NothingIsValuedWithoutAFileThatPricesDependOn)
{
    const Installation installation;
    for (const QString name : {"SLT_540.dbf", "naz_drv.dbf", "skup_drv.dbf", "dr_poz.dbf", "saz37a.dbf",
                               "pxl.pxl", "avb173.mem", "par33.mem", "config.mem"}) {
        const QString path = installation.path("CISEL/" + name);
        const auto namesTheFile = testing::HasSubstr(name.toStdString());
        ASSERT_TRUE(QFile::rename(path, path + ".kept"));
        EXPECT_THAT(refusal(installation), namesTheFile) << "missing";

        QFile::copy(path + ".kept", path);
        QFile::resize(path, QFile(path).size() / 2);
        EXPECT_THAT(refusal(installation), namesTheFile) << "cut";

        if (name.endsWith(".dbf"))
            Table::read(deliveredFolder() + "CISEL/" + name).copyStructure().saveAs(path);
        else
            SavedVariables().save(path, {});
        EXPECT_THAT(refusal(installation), namesTheFile) << "empty";

        QFile::remove(path);
        QFile::rename(path + ".kept", path);
    }
}

TEST(RegulationFiles, GrowthTablesEditionAndYieldModelMayBeMissing)
{
    const Installation installation;
    EXPECT_THAT(Workspace(installation.path()).regulation().edition, testing::HasSubstr("3/2008 Sb."));

    const QString model = installation.path("VYNOS/MODELY/u_o_200_000.dbf");
    ASSERT_TRUE(QFile::remove(resolvedPath(indexPathOf(model))));
    EXPECT_TRUE(readYieldModel(model).empty()) << "only its tags say which rows belong to a group";

    for (const QString& path :
         {installation.path("SORTIM/polyrt.dbf"), installation.path("CISEL/predpis.dbf"), model})
        ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(refusal(installation), "");
    EXPECT_TRUE(readYieldModel(model).empty());
}

} // namespace
} // namespace orvela

namespace orvela {
namespace {

TEST(RegulationFiles, NoYieldValuationWithoutAReadableModel)
{
    const Installation installation;
    const QString model = installation.path("VYNOS/MODELY/u_o_200_000.dbf");
    const auto refusalOf = [&](const QString& chosen) -> std::string {
        Workspace workspace(installation.path());
        workspace.settings.czmodel = chosen;
        try {
            return activeYieldModel(workspace).empty() ? "empty" : "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    };
    EXPECT_EQ(refusalOf("u_o_200_000.dbf"), "");

    const auto pointsToTheSettings = testing::HasSubstr("menu 1.9.1");
    EXPECT_THAT(refusalOf(""), pointsToTheSettings) << "none chosen";
    EXPECT_THAT(refusalOf("jiny.dbf"), testing::AllOf(pointsToTheSettings, testing::HasSubstr("jiny.dbf")));

    QFile::copy(model, model + ".kept");
    QFile::resize(model, QFile(model).size() / 2);
    EXPECT_THAT(refusalOf("u_o_200_000.dbf"),
                testing::AllOf(pointsToTheSettings, testing::HasSubstr("u_o_200_000")))
        << "cut";
    Table::read(model + ".kept").copyStructure().saveAs(model);
    EXPECT_THAT(refusalOf("u_o_200_000.dbf"), pointsToTheSettings) << "no rows";
}

} // namespace
} // namespace orvela
