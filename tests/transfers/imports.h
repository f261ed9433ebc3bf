#pragma once

#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "support/data_sets.h"
#include "support/program.h"

#include <QDate>
#include <QDir>

namespace orvela {

/// The fixture of the imports: an installation with the converter beside the program.
class Imports : public Program {
protected:
    Imports()
    {
        QFile::copy(ORVELA_KNVY, folder.path(fileNameOf(ORVELA_KNVY)));
        QFile(folder.path(fileNameOf(ORVELA_KNVY)))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    /// A file in the data folder, which is also the source folder, in Windows-1250.
    QString source(const QString& name, const QString& text) const
    {
        const QString path = workspace->path + name;
        saveFile(path, encoded(text));
        return path;
    }

    /// Lines with CR LF.
    QStringList linesOf(const QString& name) const
    {
        QStringList lines = decoded(readFile(workspace->path + name)).split("\r\n");
        lines.removeLast();
        return lines;
    }

    /// Works the system's file chooser.
    static void chooseFile(User& user, const QString& title, const QString& path)
    {
        user.sees(title);
        user.type(QDir::toNativeSeparators(path));
        user.press("Enter");
    }

    /// Works the target dialog to a new data set with a new owner.
    static void newTarget(User& user, const QString& name, const QString& owner = "00123")
    {
        user.sees("Založení nového souboru pro IMPORT dat");
        user.type(name);
        user.press("Enter");
        user.sees("Registr majitelů");
        user.press("Alt+P");
        user.fill({owner, "Obec Křtiny"});
        user.press("Alt+O");
    }

    /// Works the target dialog to an existing data set: the first one of the kind that the keys choose.
    static void existingTarget(User& user, const QString& keys = "Down Enter")
    {
        user.sees("Založení nového souboru pro IMPORT dat");
        user.press("Alt+I");
        user.sees("Otevírání souboru");
        user.press(keys);
    }

    /// Works the picker of the FST file, whose list shows the files of the data folder that fit its mask.
    static void pickFst(User& user, const QString& file, const QString& name)
    {
        user.sees("Otevírání souboru pro IMPORT dat \"" + file + "\" - IS LH");
        const QStringList listed = user.listed();
        const qsizetype row = listed.indexOf(name);
        ASSERT_GE(row, 0) << listed.join(", ").toStdString();
        user.press(QString("Down ").repeated(row + 1) + "Enter");
    }

    const int year = QDate::currentDate().year();
};

} // namespace orvela
