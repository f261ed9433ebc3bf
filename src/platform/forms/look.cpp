#include "platform/forms/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QStyle>
#include <QTranslator>

#include <cmath>

namespace orvela {

void setUpLook()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle("Fusion");
    QPalette palette(QColor(0xef, 0xf1, 0xec), QColor(0xf5, 0xf6, 0xf2));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xf4));
    palette.setColor(QPalette::Highlight, colours::forest);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x92, 0x96, 0x90));
    palette.setColor(QPalette::Disabled, QPalette::Base, colours::readOnly);
    QApplication::setPalette(palette);
}

QWidget* topWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

int widthOfCharacters(const QWidget& widget, double count)
{
    return static_cast<int>(std::ceil(QFontMetricsF(widget.font()).horizontalAdvance('0') * count));
}

} // namespace orvela
