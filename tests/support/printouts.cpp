/*
 * Turns a printout of any supported format into lines that tests can compare. Documents are first
 * converted to PDF, PDFs go through a text extractor, and the resulting text is split and tidied
 * in one place. Blank lines are dropped, so an expectation can't rely on them.
 */
#include "support/printouts.h"

#include "platform/files/code_page.h"
#include "platform/files/safe_save.h"
#include "support/folders.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

namespace orvela {
namespace {

QStringList linesOf(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split('\n'))
        lines << line.simplified();
    lines.removeAll(QString());
    return lines;
}

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit, so false comes back when the program could not be started.
    EXPECT_TRUE(process.waitForFinished(-1)) << program.toStdString() << " is not installed";
    return process.readAllStandardOutput();
}

} // namespace

QStringList linesOfTextFile(const QString& path)
{
    return linesOf(decoded(readFile(path)));
}

QStringList linesOfPdf(const QString& path)
{
    // The closing "-" sends the text to standard output.
    return linesOf(QString::fromUtf8(outputOf("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"})));
}

QStringList linesOfDocument(const QString& path)
{
    // A profile of its own keeps LibreOffice from handing the job to a copy that is already running.
    const ScratchFolder folder;
    const QString profile = QUrl::fromLocalFile(folder.path("profile")).toString();
    outputOf("soffice", {"-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf", "--outdir",
                         folder.path(), path});
    // The converter keeps the base name: "a.b.rtf" becomes "a.b.pdf". The lines are read before
    // the scratch folder goes.
    return linesOfPdf(folder.path(QFileInfo(path).completeBaseName() + ".pdf"));
}

} // namespace orvela
