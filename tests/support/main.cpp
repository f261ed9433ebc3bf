#include "platform/forms/look.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No display, and a screen as small as the smallest that our users have.
#ifdef Q_OS_WIN
    // In the current folder: Qt parts the platform's arguments at every colon, that of a drive too.
    QTemporaryFile screens("orvela-screens-XXXXXX.json");
#else
    QTemporaryFile screens;
#endif
    screens.open();
    screens.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1366, "height": 768,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QDir::current().relativeFilePath(screens.fileName()).toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // it says at every window what it doesn't support
    qputenv("QT_NO_GLIB", "1"); // Qt's own event loop tells reliably when it is about to wait

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orvela::setUpLook();
    // A run that is meant to read under a locale fails when the locale isn't there, rather than pass under C.
    const QByteArray locale = qgetenv("ORVELA_TEST_LOCALE");
    if (!locale.isEmpty() && locale != std::setlocale(LC_NUMERIC, nullptr)) {
        std::fprintf(stderr, "The locale %s is not installed.\n", locale.constData());
        return 1;
    }
    return RUN_ALL_TESTS();
}
