/*
 * Gives the add-on its message box, file dialog, path handling, INI reading and the switch between
 * a busy and a ready window. The path functions work on text alone and accept both separators,
 * while SafeDir asks the file system. Switching a window's state reads the INI file each time,
 * after working out its name on first use and keeping it in a global. Some of these functions show
 * a dialog or process events, so the caller's own handlers may run before they return.
 */
#include "addon/services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>

namespace tavrix {
namespace {

constexpr int folderAttribute = 16;
constexpr int longestIniValue = 254;

bool isSeparator(QChar c)
{
    return c == '\\' || c == '/';
}

qsizetype lastSeparator(const QString& path)
{
    // Gives -1 when the path has neither separator, which the callers test for.
    return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
}

} // namespace

QString IniFile;

void showFailure(const AddonFailure& failure)
{
    QMessageBox box(QMessageBox::Critical, "Tavrix", failure.text(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString ShowOpenDialog(const QString& title, const QString& initialFolder, const QString& defaultExtension,
                       const QString& pattern, bool keepFolder, const QString& description)
{
    Q_UNUSED(keepFolder) // the add-on never changes its current folder
    // The host of the dialog lives only as long as the dialog.
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name of no file is returned as chosen
    dialog.setDefaultSuffix(defaultExtension);
    // The pattern is meant whatever the case of the letters.
    dialog.setNameFilter(description + " (" + pattern + ' ' + pattern.toLower() + ')');
    // A folder that does not exist is passed over, and the dialog starts where Qt chooses.
    if (!initialFolder.isEmpty() && !SafeDir(initialFolder, folderAttribute).isEmpty())
        dialog.setDirectory(initialFolder);
    dialog.selectFile({});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // Has no effect unless an override cursor is set.
        QApplication::restoreOverrideCursor();
        return {};
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().front());
}

QString GetFolderPart(const QString& path)
{
    if (path.isEmpty())
        return {};
    const qsizetype separator = lastSeparator(path);
    if (separator < 0) {
        showFailure({invalidArgument, "Cesta " + path + " neobsahuje adresář."});
        return {};
    }
    QString folder = path.left(separator);
    // "C:" without its separator would mean the current folder of that drive, not its root.
    if (folder.size() == 2 && folder.at(1) == ':')
        folder += path.at(separator); // a drive's root keeps its separator
    return folder;
}

QString GetFilePart(const QString& path)
{
    if (lastSeparator(path) < 0)
        return path;
    // A colon counts only when it stands after the last separator, so "C:\data\plan.xml" is cut at
    // its second backslash and gives "plan.xml".
    return path.mid(std::max(lastSeparator(path), path.lastIndexOf(':')) + 1);
}

QString JoinPath(const QString& folder, const QString& name)
{
    QString joined = folder;
    // The added separator follows the folder's style: "/" if the folder uses only that, otherwise
    // a backslash, also for an empty folder.
    if (joined.isEmpty() || !isSeparator(joined.back()))
        joined += folder.contains('/') && !folder.contains('\\') ? '/' : '\\';
    // One leading separator of the name is dropped, so "C:\" and "\a.xml" give "C:\a.xml".
    return joined + (!name.isEmpty() && isSeparator(name.front()) ? name.mid(1) : name);
}

QString ReadIniString(const QString& section, const QString& key, const QString& fallback,
                      const QString& file)
{
    if (!QFileInfo(file).isFile())
        return fallback;
    const QSettings ini(file, QSettings::IniFormat);
    const QVariant value = ini.value(section + '/' + key);
    if (!value.isValid())
        return fallback;
    // QSettings splits a value at its commas.
    const QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
    return text.left(longestIniValue);
}

void SetFormReady(QWidget& form, bool ready)
{
    form.setCursor(ready ? Qt::ArrowCursor : Qt::WaitCursor);
    // Lets the pointer change before long work begins. Waiting clicks are delivered too, so
    // callers must set their own flags first.
    QApplication::processEvents();
    if (IniFile.isEmpty()) {
        const QFileInfo program(QApplication::applicationFilePath());
        IniFile = program.absolutePath() + '/' + program.completeBaseName() + ".INI";
    }
    if (ReadIniString("QRB", "DISABLE", {}, IniFile).isEmpty()) {
        // Direct children are enough, since Qt disables whatever lies inside a disabled widget.
        // Radio buttons are left alone in both directions.
        for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<QRadioButton*>(control))
                control->setEnabled(ready);
        }
    }
    QApplication::processEvents();
}

QString SafeDir(const QString& path, int attributes)
{
    QString trimmed = path;
    // A single separator is kept, so that a root does not become an empty path.
    while (trimmed.size() > 1 && isSeparator(trimmed.back()))
        trimmed.chop(1);
    const QFileInfo found(QString(trimmed).replace('\\', '/'));
    // Without the attribute 16 a folder counts as not found; a file is found whatever the
    // attributes are.
    if (!found.exists() || (found.isDir() && !(attributes & folderAttribute)))
        return {};
    // A root has no file name. Its path is returned instead, because an empty result would mean
    // that nothing is there.
    return found.fileName().isEmpty() ? trimmed : found.fileName();
}

} // namespace tavrix
