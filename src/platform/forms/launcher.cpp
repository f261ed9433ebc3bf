#include "platform/forms/launcher.h"

#include "platform/files/file_names.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>

namespace orvela {

bool startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool openOnDesktop(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

bool Launcher::open(const QString& program, const QString& file) const
{
    const QString path = resolvedPath(file);
#ifndef Q_OS_WIN
    if (!fileExists(program))
        return fileExists(path) && browse(QUrl::fromLocalFile(path));
#endif
    return start(resolvedPath(program), {QDir::toNativeSeparators(path)});
}

} // namespace orvela
