/*
 * Runs convertDataSet from one data set into another and checks both sides. The callback may
 * change a record on its way, while the source has to stay byte for byte as it was. The second
 * test takes the header and then the record file away from the source and looks at what reaches
 * the target.
 */
#include "cases.h"
#include "datasets/conversion.h"
#include "datasets/data_set.h"
#include "engine/forest.h"
#include "workspace/regulation_files.h"

namespace orvela {
namespace {

using Conversion = Cases;

TEST_F(Conversion, ValuesTheForestAndCopiesAllElse)
{
    const YieldModel model = readYieldModel(workspace->pthv + "u_o_200_000.dbf");
    Record spruce = forestRecord();
    spruce.veku = 60;
    spruce.bos = 3;
    spruce.p25 = 6000;
    spruce.p22 = 9;
    // Differs from the valued stand only in its species code, so the zero value and the false tf
    // expected below can come from nothing else.
    Record unknown = spruce;
    unknown.s55 = "XX";
    const PlanHeader plan{"LHC Křtiny", "Habrůvka", 2013, 2022};
    const DataSetFile source = write("#Les.dbf", {spruce, meadow(), unknown}, plan);
    const QByteArray sourceBytes = readFile(source.path());
    const DataSetFile target(*workspace, ownData, "#Kopie.dbf");

    convertDataSet(*workspace, source, target,
                   [&](Record& record) { zuvrankv(record, workspace->regulation(), model); });

    const auto copied = readRecords(target);
    ASSERT_EQ(copied.size(), 3U);
    EXPECT_EQ(std::pair(copied[0].kcs_ha, copied[0].tf), std::pair(72'252.0, true)); // 133,800 x 0.6 x 0.9
    EXPECT_EQ(copied[1], meadow());
    EXPECT_EQ(std::pair(copied[2].kcs_ha, copied[2].tf), std::pair(0.0, false));
    EXPECT_EQ(readHeader(target.headerPath()), plan);
    EXPECT_EQ(readFile(source.path()), sourceBytes);
}

TEST_F(Conversion, AMissingHeaderIsReportedAndAMissingRecordFileWritesNothing)
{
    const DataSetFile source = write("#Les.dbf", {meadow()}, {"LHC Křtiny", "Habrůvka", 2013, 2022});
    const DataSetFile target(*workspace, ownData, "#Kopie.dbf");
    // The records are still there, so the user gets a message, the conversion goes on and the
    // target receives a default header.
    removeFile(source.headerPath());
    drive([&] { convertDataSet(*workspace, source, target, [](Record&) {}); },
          [](User& user) { user.answers("neexistuje"); });
    EXPECT_EQ(readHeader(target.headerPath()), PlanHeader{});
    EXPECT_EQ(readRecords(target), std::vector{meadow()});

    // With the first result gone, the last check can tell that the failed run created neither
    // file.
    removeDataSet(target);
    removeFile(source.path());
    EXPECT_THROW(convertDataSet(*workspace, source, target, [](Record&) {}), FileFailure);
    EXPECT_FALSE(fileExists(target.path()) || fileExists(target.headerPath()));
}

} // namespace
} // namespace orvela
