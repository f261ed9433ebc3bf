#include "datasets/data_set.h"
#include "platform/files/safe_save.h"
#include "platform/reports/document_output.h"
#include "platform/reports/painted_pages.h"
#include "platform/reports/text_output.h"
#include "platform/tables/order.h"
#include "printing/annex_names.h"
#include "samples.h"
#include "target.h"
#include "workspace/workspace.h"

// The input is the layout of an annex. It may include the delivered layouts, and itself as "input".

namespace orvela {

void feed(const QByteArray& bytes)
{
    static Workspace workspace(deliveredFolder());
    static const DataSet set(workspace, DataSetFile::named(workspace, ownData, "Les"), sampleDataSet(), {});
    static const Expression::Names names = namesFrom(annexNames(workspace, set, PrintKind::ByStand));

    const ReportLayout layout = parseLayout(workspace.pthc, "input", [&](const QString& path) {
        return path.endsWith("/input.layout") ? bytes : readFile(path);
    });

    // The length of the input picks the variant, so that one input need not pay for them all.
    const Rows rows = bytes.size() % 7 == 0 ? Rows() : orderedRows(set.table);
    const Report report(layout, set.table, rows, names,
                        bytes.size() % 5 == 0 ? Details::Hidden : Details::Shown);
    mustSucceed([&] {
        constexpr int shortPage = 14;
        writeText(report, scratchPath("report.txt"), shortPage);
        writeDocument(report, scratchPath("report.doc"));
        require(PaintedPages(report).count() > 0, "a report has a page");
    });
}

} // namespace orvela
