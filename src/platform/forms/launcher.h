#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace orvela {

bool startDetached(const QString& program, const QStringList& arguments);
bool startDetachedIn(const QString& program, const QStringList& arguments, const QString& folder);
bool openOnDesktop(const QUrl& address);

/// Runs a program in a working folder, never through a shell, and waits until it ends. Returns what it wrote
/// to its standard error, in UTF-8; none when it can't be started.
std::optional<QString> runToEnd(const QString& program, const QStringList& arguments, const QString& folder);

/// The one way out to other programs. It never goes through a shell and never waits; each function tells
/// whether the start succeeded. Tests replace the three members.
struct Launcher {
    std::function<bool(const QString& program, const QStringList& arguments)> start = startDetached;
    std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)> startIn =
        startDetachedIn;
    std::function<bool(const QUrl&)> browse = openOnDesktop;

    /// Starts the program with the file as its one argument. Off Windows, where the configured programs
    /// seldom exist, a file for a missing program goes to the desktop's default application.
    bool open(const QString& program, const QString& file) const;
};

} // namespace orvela
