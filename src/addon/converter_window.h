#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavrix {

/// frmMain: the one window of the add-on. The user picks an XML file, and "Zpracuj" copies it with CR LF
/// after every '>'.
class frmMain : public QWidget {
public:
    frmMain();

    /// Command2_Click: the conversion of the file named in the source box.
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Command1_Click: the file-open dialog.
    void Command1_Click();
    /// Command3_Click: ends the program at once.
    void Command3_Click();

    QPlainTextEdit* source_;
    QLineEdit* remaining_;
    bool copying_ = false;
    bool endAsked_ = false;
};

/// The version that the label shows: major.minor.revision.
QString shownVersion(const QString& version);

} // namespace tavrix
