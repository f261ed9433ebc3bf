/*
 * Sets the look of the whole application and offers the measures that windows size themselves by.
 * The set-up needs an existing QApplication, and it registers the font files before it chooses the
 * type, then installs the style and the palette. Widths are derived from the font of the widget at
 * hand, so they follow a change of type or size.
 */
#include "platform/forms/look.h"

#include "platform/forms/pictures.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QProxyStyle>
#include <QTranslator>

#include <cmath>

namespace orvela {
namespace {

/// Gives Qt's own dialogs our pictures, and buttons as plain as ours.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // Zero turns off icons on the buttons of dialog button boxes; other hints keep Fusion's
        // answer.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }

    // Replaces the four message box pictures; other standard icons come from the base style.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return iconOf(Picture::Information);
        case SP_MessageBoxQuestion:
            return iconOf(Picture::Question);
        case SP_MessageBoxWarning:
            return iconOf(Picture::Incomplete);
        case SP_MessageBoxCritical:
            return iconOf(Picture::Stop);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

} // namespace

void setUpLook()
{
    // Reaches only default locale objects made afterwards, so it comes first.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    // Installing a translator doesn't pass on its ownership; as a child of the application it
    // lives as long as it is needed.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    const QDir fonts(QApplication::applicationDirPath() + "/fonts");
    // A missing folder gives an empty list, and the type must then be installed on the system.
    for (const QFileInfo& file : fonts.entryInfoList({"*.ttf"}, QDir::Files))
        QFontDatabase::addApplicationFont(file.filePath());
    // Starting from the current font keeps its size and changes only the family.
    QFont type = QApplication::font();
    type.setFamilies({typeFamily});
    type.setStyleHint(QFont::SansSerif);
    QApplication::setFont(type);
    // What Windows gives menus, messages and buttons: where it has no such type, as under Wine, ours stands
    // in.
    for (const char* own : {"MS Shell Dlg", "MS Shell Dlg 2"})
        QFont::insertSubstitution(own, typeFamily);

    QApplication::setStyle(new Style);
    QApplication::setWindowIcon(iconOf(Picture::Tree));
    // The two colours are for buttons and windows; Qt derives the remaining roles from them, and
    // the lines below override some.
    QPalette palette(QColor(0xef, 0xf1, 0xec), QColor(0xf5, 0xf6, 0xf2));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xf4));
    palette.setColor(QPalette::Highlight, colours::forest);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x92, 0x96, 0x90));
    // Must follow the setting of Base above: without a group, setColor writes to all groups and
    // would undo this one.
    palette.setColor(QPalette::Disabled, QPalette::Base, colours::readOnly);
    QApplication::setPalette(palette);
}

QWidget* topWindow()
{
    // A dialog opened over a modal one needs it as parent, so this is asked before the main
    // window.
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
    // Rounds up so that the last character isn't cut: 12 characters of 7.3 pixels make 87.6, hence
    // 88.
    return static_cast<int>(std::ceil(QFontMetricsF(widget.font()).horizontalAdvance('0') * count));
}

// Needs the title to be set already. A caption of 200 pixels gives 200 * 6 / 5 = 240, plus twelve
// characters; multiplying first matters, as 6 / 5 alone is 1 in integers.
int widthForCaption(const QWidget& window)
{
    // Title bars are often bold, and hold an icon and three buttons.
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) * 6 / 5 +
           widthOfCharacters(window, 12);
}

} // namespace orvela
