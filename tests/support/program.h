#pragma once

#include "shell/main_window.h"
#include "support/folders.h"
#include "support/user.h"
#include "workspace/workspace.h"

#include <gmock/gmock.h>

namespace orvela {

/// Chooses a bar by its keys: "4.1.2.1" is Alt+V, 1, 2, 1.
inline void chooseBar(User& user, const QString& number)
{
    const QChar pad = QString("INLPVSH").at(number.front().digitValue());
    user.sees("OCENĚNÍ LESA (pozemků a porostů)");
    user.press("Alt+" + QString(pad) + number.mid(1).replace('.', ' '));
}

/// The fixture of tests that work through the menu: the real main window on a fresh installation.
///
///     menu("1.4", [](User& user) { user.answers("implicitní nastavení", "Ano"); });
///
/// Only for test programs that link the shell.
class Program : public testing::Test {
protected:
    Program() { restart(); }

    /// Chooses the bar, and lets the script work its command to the end.
    static void menu(const QString& number, const Script& script = {})
    {
        drive([&](User& user) {
            chooseBar(user, number);
            if (script)
                script(user);
        });
    }

    /// Starts the program anew in the same folder, or in another installation, which reads the settings files
    /// again.
    void restart(const QString& installation = {})
    {
        window.reset();
        workspace.emplace(installation.isEmpty() ? folder.path() : installation);
        workspace->launcher.start = [this](const QString& program, const QStringList& arguments) {
            launched << program + '|' + arguments.join('|');
            return launchSucceeds;
        };
        workspace->launcher.startIn = [this](const QString& program, const QStringList& arguments,
                                             const QString& folder) {
            launched << program + '|' + arguments.join('|') + " in " + folder;
            return launchSucceeds;
        };
        workspace->launcher.browse = [this](const QUrl& address) {
            launched << address.toString();
            return launchSucceeds;
        };
        window.emplace(*workspace, [this] { ended = true; });
        window->strtoce();
    }

    Installation folder;
    std::optional<Workspace> workspace;
    std::optional<MainWindow> window;

    /// In place of starting them: "program|argument", with " in folder" when started in a folder; or an
    /// address.
    QStringList launched;
    bool launchSucceeds = true;
    bool ended = false;
};

} // namespace orvela
