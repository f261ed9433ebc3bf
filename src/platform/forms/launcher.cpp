/*
 * Starts other programs in two ways: detached, where the caller goes on at once, or run to the end
 * with the caller blocked meanwhile. Launcher reaches the detached starts through replaceable
 * members, and its open method uses those members, not the functions directly.
 */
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

bool startDetachedIn(const QString& program, const QStringList& arguments, const QString& folder)
{
    return QProcess::startDetached(program, arguments, folder);
}

std::optional<QString> runToEnd(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    // Output that nobody reads would otherwise pile up in the process object's buffer.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted())
        return std::nullopt;
    // -1 lifts the default limit of 30 seconds, so a program that never ends holds the caller for
    // good.
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardError()).trimmed();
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
    // The path travels as one list element, so spaces in it need no quoting.
    return start(resolvedPath(program), {QDir::toNativeSeparators(path)});
}

} // namespace orvela
