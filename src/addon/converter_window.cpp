/*
 * Builds the add-on's window and runs the conversion on the same thread as the interface. The copy
 * calls back at its progress points, where the window shows the remaining bytes and lets waiting
 * events in, so clicks and a close request can arrive in the middle of a copy. Two flags keep this
 * in order: one marks a running copy and turns other actions away, the other carries the wish to
 * end back to the copy. The program then quits only after the copy has returned.
 */
#include "addon/converter_window.h"

#include "addon/conversion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tavrix {

QString shownVersion(const QString& version)
{
    const QStringList parts = version.split('.');
    const auto part = [&](int at) { return at < parts.size() ? QString::number(parts[at].toInt()) : "0"; };
    return part(0) + '.' + part(1) + '.' + part(3);
}

frmMain::frmMain()
{
    setWindowTitle("Tavrix");
    setObjectName("frmMain");

    auto* caption = new QLabel("Zdrojové XML :", this);
    source_ = new QPlainTextEdit(this);
    source_->setObjectName("source");
    // Otherwise the edit box would take Tab as text and hold the keyboard focus.
    source_->setTabChangesFocus(true);
    source_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    source_->setFixedHeight(source_->fontMetrics().lineSpacing() * 3 + 12);
    caption->setBuddy(source_);

    auto* choose = new QPushButton("Vyber", this);
    auto* convert = new QPushButton("Zpracuj", this);
    auto* end = new QPushButton("Konec", this);
    for (QPushButton* button : {choose, convert, end})
        button->setAutoDefault(false);

    remaining_ = new QLineEdit(this);
    remaining_->setObjectName("remaining");
    remaining_->setReadOnly(true);
    remaining_->setFocusPolicy(Qt::NoFocus);
    remaining_->setAlignment(Qt::AlignCenter);

    auto* version = new QLabel(shownVersion(QApplication::applicationVersion()), this);
    version->setObjectName("version");
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* grid = new QGridLayout(this);
    grid->addWidget(caption, 0, 0, 1, 3);
    grid->addWidget(source_, 1, 0, 1, 3);
    grid->addWidget(choose, 2, 0);
    grid->addWidget(convert, 2, 1);
    grid->addWidget(end, 2, 2);
    grid->addWidget(remaining_, 3, 0, 1, 2);
    grid->addWidget(version, 3, 2);
    setMinimumWidth(fontMetrics().averageCharWidth() * 64);

    connect(choose, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(convert, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(end, &QPushButton::clicked, this, [this] { Command3_Click(); });
    source_->setFocus();
}

void frmMain::Command1_Click()
{
    if (copying_)
        return; // a click at a progress point
    const QString chosen =
        ShowOpenDialog("XML soubor", QApplication::applicationDirPath(), "XML", "*.XML", false, "Soubor");
    // A cancelled dialog leaves the typed text as it was.
    if (!chosen.isEmpty())
        source_->setPlainText(chosen);
}

void frmMain::Command2_Click()
{
    if (copying_)
        return; // a second copy never writes what a running copy writes
    const QString source = source_->toPlainText();
    if (source.isEmpty()) {
        QMessageBox box(QMessageBox::Critical, "Tavrix", "Není zadané XML !", QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // Must be set before SetFormReady, which processes events and could already deliver a click.
    // The buttons are no protection by themselves, since the INI switch DISABLE leaves them
    // enabled.
    copying_ = true;
    SetFormReady(*this, false);
    const CopyResult result = copyWithLineBreaks(source, outputOf(source), [this](qint64 remaining) {
        remaining_->setText(QString::number(remaining));
        // Repaints the number and delivers clicks. Konec or a close request sets endAsked_ here,
        // and the next line passes it on at once.
        QApplication::processEvents();
        return !endAsked_;
    });
    copying_ = false;
    // The controls stay as they are, because the program is ending.
    if (result.stopped) {
        QApplication::quit();
        return;
    }
    if (result.failure) {
        QMessageBox box(QMessageBox::NoIcon, "Tavrix", result.failure->text(), QMessageBox::Ok, this);
        // The text holds a file name, which must not be read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        SetFormReady(*this, true);
        return;
    }
    // The last progress point usually comes before the end of the source, so the box may still
    // show a number above 0.
    remaining_->setText("0");
    SetFormReady(*this, true);
    QMessageBox box(QMessageBox::NoIcon, "Tavrix", "XML soubor byl upraven.", QMessageBox::Ok, this);
    box.exec();
}

void frmMain::Command3_Click()
{
    if (copying_)
        endAsked_ = true; // the copy stops at this progress point, keeping what it wrote
    else
        QApplication::quit();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Accepting the close now would quit beneath a copy that is still on the call stack. The event
    // is refused, and Command2_Click quits once the copy has stopped.
    if (copying_) {
        endAsked_ = true;
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}

} // namespace tavrix
