#include "addon/converter_window.h"

#include <QApplication>

// Tavrix: copies an XML file with CR LF after every '>', so that the import of the main program can read it.

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(TAVRIX_VERSION);
    tavrix::frmMain window;
    window.show();
    return QApplication::exec();
}
