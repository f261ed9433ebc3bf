#include "printing/print_file_viewer.h"

#include "platform/forms/file_list.h"
#include "platform/forms/form.h"
#include "platform/forms/text_window.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QLabel>

namespace orvela {
namespace {

QString widened(const QString& typed)
{
    const QString mask = typed.trimmed();
    return mask.endsWith(".prn", Qt::CaseInsensitive) ? mask + '*' : mask;
}

void openInTextWindow(const QString& path)
{
    if (QFile file(path); !file.open(QFile::ReadOnly)) {
        const bool denied = file.exists() && !QFileInfo(path).isReadable();
        return tell(denied ? "Soubor " + QDir::toNativeSeparators(path) +
                                 " nelze otevoít. Poístup k souboru byl znemožněn..\n\n"
                                 "Soubor může být na síťovém disku, který je pouze pro čtení."
                           : QString("Chyba: %1\n").arg(file.error()) + file.errorString(),
                    {}, Icon::None);
    }
    QFont font("Courier New", 10);
    font.setStyleHint(QFont::TypeWriter);
    editTextFile(path, {.rows = 36, .columns = 132, .font = font});
}

} // namespace

void multfile(const Workspace& workspace, const QString& mask)
{
    QString typed = mask;
    Form form("Otevírání  tiskových souborů (TXT, PRN, PRS, CHR.....)");
    auto& list = form.make<FileList>(workspace.path, widened(mask), FileList::Folders::Offered);
    const auto open = [&] {
        for (const QString& name : list.selectedFiles())
            openInTextWindow(list.folder() + name);
        form.finish();
    };
    list.onActivated(open);

    form.add(list);
    form.add(across({"Přípona souborů", form.box(bound(typed, 20)).named("wild").left([&] {
                         list.setMask(widened(typed));
                     }),
                     stretch}));
    form.add(down({
        hint("Chcete-li zobrazit názvy souborů v adresáři, klepněte na  [Adresář]."),
        hint("Chcete-li vybrat mateřský adresář, klepněte na [..]."),
        hint("Vyberte jsoubor v adresáři. Chcete-li soubory otevřít, zvolte \"Otevřít vybraný soubor\" "),
        hint("Chcete-li vybrat jednotku, klepněte na písmeno jednotky."),
    }));
    QPushButton& openButton = form.button("&Otevřít vybraný soubor", open);
    form.setDefault(openButton);
    form.addButtons({openButton, form.backButton()});
    form.run();
}

} // namespace orvela
