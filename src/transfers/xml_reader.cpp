/*
 * Turns an exchange file chosen by the user into the FST files of the workspace folder. The marker
 * count is taken first and settles whether the file is converted at all. A table then pairs each
 * definition with an output suffix and an element, and the pairs whose definition exists go to a
 * single reading pass. Outputs without a definition are handed over for removal in that same
 * replacement.
 */
#include "transfers/xml_reader.h"

#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/messages.h"
#include "platform/forms/notices.h"
#include "platform/forms/system_dialogs.h"
#include "platform/tables/table.h"
#include "transfers/imported_records.h"
#include "transfers/xml_plan.h"
#include "workspace/workspace.h"

#include <QDir>

namespace orvela {
namespace {

const char* const informationTitle = "INFORMACE";

/// What becomes of one kind of record: its definition, the end of its file's name and its element.
struct Pass {
    const char* definition;
    const char* suffix;
    const char* element;
};

constexpr Pass passes[] = {
    {"X_JIB.def", "BZ.FST", "BZL"}, {"X_JIJ.def", "JP.FST", "JP"}, {"X_JIS.def", "PP.FST", "PSK"}};

void informAbout(const QString& text)
{
    tell(text, informationTitle, Icon::Information);
}

} // namespace

void xml_ishl(Workspace& workspace)
{
    // Comes before the choice, so a replacement cut short earlier is settled even when the user
    // then picks nothing.
    finishFstReplacement(workspace.pth);
    const auto chosen = chooseFile("Vyberte XML soubor pro import do ISLH:", workspace.pth, {"XML"});
    if (!chosen || !fileExists(*chosen))
        return informAbout("Nezadán zdrojový soubor - nelze provést.");
    const QString path = QDir::toNativeSeparators(*chosen);

    int markers = 0;
    {
        Progress progress("Kontrola správnosti souboru XML", path);
        // The callback gets the bytes done first, while ind takes the size first, so the two
        // change places here.
        markers = checkedMarkerLines(*chosen, [&](qint64 done, qint64 size) { progress.ind(size, done); });
    }
    if (markers != 2)
        return informAbout("Formát zdrojového souboru není klasický XML - nelze převést. Pravděpodobně je v "
                           "'plovocím' tvaru QRB, zvolte konverzi XML a opakujte zadání" +
                           QString::number(markers));

    const QString name = fileNameOf(*chosen);
    // At most six characters before the last dot are kept, or of the whole name when it has no
    // dot: "PLAN2024.xml" gives "PLAN20" and so "PLAN20BZ.FST".
    const QString stem = name.left(name.lastIndexOf('.') < 0 ? name.size() : name.lastIndexOf('.')).left(6);
    std::vector<XmlPass> read;
    QStringList written;
    QStringList notWritten;
    QStringList dropped; // an older one would be imported with the new plan
    for (const Pass& pass : passes) {
        const QString output = workspace.pth + stem + pass.suffix;
        const QString definitionPath = workspace.pthc + pass.definition;
        if (fileExists(definitionPath)) {
            read.push_back({readDefinition(definitionPath), pass.element, output});
            // Prepending lists the names in the reverse of the table's order, with PP first when
            // all three definitions are there.
            written.prepend(fileNameOf(output));
            continue;
        }
        informAbout("Nenalezen definiční soubor");
        notWritten << fileNameOf(output) + " (chybí definiční soubor)";
        dropped << output;
    }

    {
        Progress progress("Z XML: " + path + " do:", written.join(", "));
        fstFromXml(
            *chosen, read, cadastralNames(workspace),
            [&](qint64 done, qint64 size) { progress.ind(size, done); }, dropped);
    }
    // A missing definition doesn't stop the other kinds, so their files are already in place when
    // this message names the rest.
    if (!notWritten.isEmpty())
        return tell("Import z XML: " + path + " neproběhl celý. Nebyly zapsány:\n" + notWritten.join('\n'),
                    informationTitle);
    informAbout("Import z XML: " + path + " do " + written.join(", ") + " proběhl OK");
}

} // namespace orvela
