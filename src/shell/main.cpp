#include "platform/forms/look.h"
#include "shell/main_window.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    orvela::setUpLook();

    orvela::Workspace workspace(
        orvela::installationFolder(QDir::currentPath(), QApplication::applicationDirPath()));
    orvela::MainWindow window(workspace, [] { QApplication::exit(); });
    window.strtoce();
    return QApplication::exec();
}
