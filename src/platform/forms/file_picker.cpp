#include "platform/forms/file_picker.h"

#include "platform/forms/file_list.h"
#include "platform/forms/form.h"

#include <QLabel>

namespace orvela {
namespace {

/// The extension of a print file may end with a digit, and "*.prn" is meant to list those too.
QString widened(const QString& typed)
{
    const QString mask = typed.trimmed();
    return mask.endsWith(".prn", Qt::CaseInsensitive) ? mask + '*' : mask;
}

QLayout& hints()
{
    return down({
        hint("Chcete-li zobrazit názvy souborů v adresáři, klepněte na  [Adresář]."),
        hint("Chcete-li vybrat mateřský adresář, klepněte na [..]."),
        hint("Vyberte jsoubor v adresáři. Chcete-li soubory otevřít, zvolte \"Otevřít vybraný soubor\""),
        hint("Chcete-li vybrat jednotku, klepněte na písmeno jednotky."),
    });
}

} // namespace

QStringList pickFiles(const QString& title, const QString& folder, const QString& mask,
                      WithoutFile withoutFile, const std::function<QString(const QString& path)>& describe)
{
    Form form(title);
    FileList& list = form.make<FileList>(folder, widened(mask), FileList::Folders::Offered);
    list.onActivated([&] { form.finish(); });

    QString wild = mask;
    bool refilled = false; // so that Enter in the box shows the new list instead of closing the dialog
    Box& maskBox = form.box(bound(wild, 40)).named("wild").wide(16);
    maskBox.left([&] { refilled = list.setMask(widened(wild)); });

    const auto mayClose = [&] {
        if (std::exchange(refilled, false))
            return refuse();
        return withoutFile == WithoutFile::Closes || !list.selectedFiles().isEmpty() ? accept() : refuse();
    };
    form.add(list);
    if (describe) {
        QLabel& about = hint({});
        about.setObjectName("about");
        const auto update = [&list, &about, describe] {
            const QStringList files = list.selectedFiles();
            about.setText(files.isEmpty() ? QString() : describe(list.folder() + files.front()));
        };
        QObject::connect(&list, &QListWidget::itemSelectionChanged, &about, update);
        update();
        form.add(about);
    }
    form.add(across({"Přípona souborů", maskBox, stretch}));
    form.add(hints());
    form.addButtons({form.okButton("Otevřít vybraný soubor", mayClose), form.backButton()});
    if (!form.run())
        return {};

    QStringList paths = list.selectedFiles();
    for (QString& path : paths)
        path.prepend(list.folder());
    return paths;
}

} // namespace orvela
