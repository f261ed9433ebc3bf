#include "addon/converter_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Tavrix: copies an XML file with CR LF after every '>', so that the import of the main program can read it.

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(TAVRIX_VERSION);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    QTranslator translator; // the buttons of Qt's own dialogs
    if (translator.load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    tavrix::frmMain window;
    window.show();
    return QApplication::exec();
}
