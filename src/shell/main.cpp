#include "platform/basics/memory.h"
#include "platform/forms/look.h"
#include "shell/main_window.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

/// Outside a desktop session, as under su or in a container, Qt says at every start that it has no folder
/// for the files of the running program. It gets a private one, which ends with the run.
std::unique_ptr<QTemporaryDir> runtimeFolder()
{
#ifdef Q_OS_WIN
    return {};
#else
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return {};
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/orvela-runtime-XXXXXX");
    if (folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    orvela::setUpMemory();
    const auto runtime = runtimeFolder();
    QApplication application(argc, argv);
    orvela::setUpLook();

    orvela::Workspace workspace(
        orvela::installationFolder(QDir::currentPath(), QApplication::applicationDirPath()));
    orvela::MainWindow window(workspace, [] { QApplication::exit(); });
    window.strtoce();
    return QApplication::exec();
}
