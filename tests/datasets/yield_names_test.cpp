/*
 * Checks how the names of yield files are built, taken apart, converted to ordinary data set names
 * and refused. Most of it works on strings alone; the way back also goes through DataSetFile,
 * which derives the header and index paths from the record file's name.
 */
#include "datasets/kinds.h"
#include "datasets/yield_names.h"
#include "platform/files/file_names.h"
#include "support/folders.h"
#include "workspace/workspace.h"

#include <gtest/gtest.h>

namespace orvela {
namespace {

TEST(YieldNames, DeriveEachFileFromTheRecordFile)
{
    // In the header's name "#" becomes 1 and "&" becomes 2. The first model number is read in
    // hundredths, so 150 gives 1.5, and ncrok takes the last three characters before the
    // extension, even when they are "0_Q".
    const struct {
        const char* recordFile;
        const char* header;
        double prcd;
        const char* ncrok;
    } cases[] = {
        {"u#LESY^u_o_200_000.dbf", "u1LESY^u_o_200_000.dbf", 2, "000"},
        {"w&A^u_o_150_030.dbf", "w2A^u_o_150_030.dbf", 1.5, "030"},
        {"u&B^u_o_200_000.dbf", "u2B^u_o_200_000.dbf", 2, "000"},
        {"w#C^m.dbf", "w1C^m.dbf", 0, "C^m"},
        {"u#LESY^u_o_200_000_Q.dbf", "u1LESY^u_o_200_000_Q.dbf", 0, "0_Q"}, // a selection's subset
        {"u#^", "u1^", 0, ""},                                              // made without a model
    };
    for (const auto& each : cases) {
        EXPECT_EQ(yieldHeaderName(each.recordFile), each.header);
        const ModelParameters parameters = modelParametersOf(each.recordFile);
        EXPECT_EQ(std::pair(parameters.prcd, parameters.ncrok), std::pair(each.prcd, QString(each.ncrok)))
            << each.recordFile;
    }
    // Outer blanks are dropped from the name, and an empty name still leaves the "^" in place.
    EXPECT_EQ(yieldRecordFileName("w#", "  LESY ", "u_o_200_000.dbf"), "w#LESY^u_o_200_000.dbf");
    EXPECT_EQ(yieldRecordFileName("u#", "", "u_o_200_000.dbf"), "u#^u_o_200_000.dbf");
}

TEST(YieldNames, ConvertThereAndBack)
{
    EXPECT_EQ(yieldNameOf("#LESY.dbf", "u_o_200_000.dbf"), "u#LESY^u_o_200_000.dbf");
    EXPECT_EQ(yieldNameOf("&IMP.dbf", "u_o_200_000.dbf"), "u&IMP^u_o_200_000.dbf");

    // The way back drops the first letter and all that follows "^", but keeps the "^" itself.
    const struct {
        const char* yield;
        const char* records;
        const char* header;
        const char* index;
    } back[] = {
        {"u#LESY^u_o_200_000.dbf", "#LESY^.dbf", "1LESY^.dbf", "#LESY^.CDX"},
        {"w&A^u_o_150_030.dbf", "&A^.dbf", "2A^.dbf", "&A^.CDX"},
        {"u#LESY^.dbf", "#LESY^.dbf", "1LESY^.dbf", "#LESY^.CDX"}, // converted twice, it keeps one "^"
        {"u#BEZ.dbf", "#BEZ.dbf", "1BEZ.dbf", "#BEZ.CDX"},         // no "^": the whole stem
    };
    const Installation installation;
    const Workspace workspace(installation.path());
    for (const auto& each : back) {
        // The sign that now leads the name decides the kind of data set.
        const QString name = valuationNameOf(each.yield);
        const DataSetFile file(workspace, name.startsWith('&') ? importedData : ownData, name);
        EXPECT_EQ(std::tuple(file.name(), fileNameOf(file.headerPath()), fileNameOf(file.indexPath())),
                  std::tuple(QString(each.records), QString(each.header), QString(each.index)));
    }
}

TEST(YieldNames, RefuseWhatWouldBreakTheRules)
{
    // 31 characters is the longest name accepted; the list below has one of 32. Outer blanks don't
    // count, and accented letters are allowed.
    for (const char* name : {"LESY", "  LESY  ", "Les-2026_a", "ŘEKA", "1234567890123456789012345678901"})
        EXPECT_EQ(yieldNameRefusal(name), std::nullopt) << name;
    for (const char* name :
         {"", "  ", "A B", "A.B", "A^B", "../A", "A/B", "A\\B", "A:B", "12345678901234567890123456789012"})
        EXPECT_NE(yieldNameRefusal(name), std::nullopt) << name;
}

} // namespace
} // namespace orvela
