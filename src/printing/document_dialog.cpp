/*
 * Writes a printout as a Word document under a name the user confirms, then reports the result.
 * Both public functions prepare a name, a folder and message texts for writeAndTell, which runs
 * the name dialog and hands it the writing as a callback. A FileFailure from the writing leaves
 * the dialog and is turned into a message there.
 */
#include "printing/document_dialog.h"

#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/reports/document_output.h"
#include "workspace/output_files.h"

#include <QDir>
#include <QLabel>

namespace orvela {
namespace {

/// The one number that the error message knows; the cause follows it in words.
constexpr int notWritten = -1;

/// The name dialog. After "OK" it stays on the screen while `write` works. False after "Zpět".
/// A document of that name in `folder` is replaced only after the question; on "Ne" the dialog stays.
bool fil_neww(QString& name, const QString& folder, const std::function<void()>& write)
{
    Form form("Založení souboru a generování dat do tvaru MS WORD (*.DOC)");
    QLabel& status = heading({});
    form.add("Zadejte jméno souboru DOC, který bude vytvořen v MS WORD:");
    form.add(across({form.box(bound(name, 64)).named("outfil").wide(48), "Bez přípony !"}));
    form.add(status);
    form.add(hint("Transformace může trvat i několik minut, záleží na objemu dat"));

    QPushButton& ok = form.okButton("&OK", [&] {
        // Changes the caller's variable, which the writing callback reads for its path, so this
        // must come before the checks and the writing.
        name = name.trimmed();
        if (const Verdict verdict = checkOutputName(name); !verdict.accepted)
            return verdict;
        // Folder and name are simply joined, so the folder must come with its closing separator.
        if (!mayReplace(folder + name + ".DOC"))
            return refuse();
        status.setText("Chvíli strpení, pracuji ...");
        // Draws the waiting text at once. The writing blocks the event loop, so an ordinary update
        // would appear only when the work is over.
        form.repaint();
        write();
        return accept();
    });
    ok.setIcon(iconOf(Picture::Document));
    form.addButtons({ok, form.backButton()});
    return form.run();
}

// The wording in which the two kinds of document output differ.
struct DocumentTexts {
    QString successTitle;
    QString failureTitle;
    QString failurePrefix;
    bool extensionShown;
};

// The name is taken by value: it starts as the proposal, and the dialog changes this copy, which
// the path and the closing message then use.
void writeAndTell(const Printout& printout, QString name, const QString& folder, const DocumentTexts& texts)
{
    try {
        if (!fil_neww(name, folder, [&] { writeDocument(printout.report(), folder + name + ".DOC"); }))
            return;
    } catch (const FileFailure& failure) {
        // Reads "Nastala chyba číslo: -1" for an ordinary printout, with the cause on the next
        // line.
        return tell(texts.failurePrefix + QString::number(notWritten) + "\n" + failure.message(),
                    texts.failureTitle);
    }
    tell("Výstup do souboru " + name + (texts.extensionShown ? ".DOC" : "") +
             " proběhl OK  \n\nSložka: " + QDir::toNativeSeparators(folder),
         texts.successTitle);
}

} // namespace

void out_doc(const Printout& printout, const QString& sourcePath)
{
    writeAndTell(printout, fileNameOf(stemOf(sourcePath)), folderOf(sourcePath),
                 {"TISKOVÝ VÝSTUP", "CHYBA TISKOVÉHO VÝSTUPU", "Nastala chyba číslo: ", false});
}

void out_docs(const Printout& printout, const QString& blockName, const QString& folder)
{
    // Title of the success message, the name up to and including its first dot: "A1.DBF" gives
    // "A1.", and "A1" stays as it is.
    const QString uptoDot = blockName.section('.', 0, 0) + (blockName.contains('.') ? "." : "");
    writeAndTell(printout, stemOf(blockName), folder,
                 {uptoDot, "CHYBA PŘEVODU DAT", "Nastala chyba: ", true});
}

} // namespace orvela
