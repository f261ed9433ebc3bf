#pragma once

#include <QString>

class QWidget;

// The general services of the add-on. None of them knows anything of XML.

namespace tavrix {

/// Something that went wrong, as the add-on reports it: its number, "-" and its description.
struct AddonFailure {
    int number;
    QString description;

    QString text() const { return QString::number(number) + '-' + description; }
};

// The numbers are those that users of the add-on know from its earlier versions.
constexpr int invalidArgument = 5;
constexpr int overflow = 6;
constexpr int badFileName = 52;
constexpr int fileNotFound = 53;
constexpr int ioError = 57;
constexpr int diskFull = 61;
constexpr int accessError = 75;

/// The message box of a failure: stop icon, "OK", titled "Tavrix".
void showFailure(const AddonFailure& failure);

/// The INI file of the add-on: its folder, its own name without extension, and ".INI". Empty until the first
/// `SetFormReady`, which works it out, unless it was set before.
extern QString IniFile;

/// The system's file-open dialog. The chosen full path, or empty after a cancel or a failure.
QString ShowOpenDialog(const QString& title, const QString& initialFolder, const QString& defaultExtension,
                       const QString& pattern, bool keepFolder, const QString& description);

/// The folder part of a path: "C:\data\plan.xml" gives "C:\data", "C:\plan.xml" gives "C:\". A path without
/// any separator is reported as a failure and gives an empty text. Both "\" and "/" separate.
QString GetFolderPart(const QString& path);

/// What follows the last separator or ":"; a path without a separator is returned whole.
QString GetFilePart(const QString& path);

/// The folder, one separator, and the name.
QString JoinPath(const QString& folder, const QString& name);

/// The value of a key; the default when the file, the section or the key is missing. At most 254 characters.
QString ReadIniString(const QString& section, const QString& key, const QString& fallback,
                      const QString& file);

/// Switches a window between busy and ready: its pointer, and, unless the INI file's switch DISABLE holds a
/// value, whether its controls are enabled. Never fails.
void SetFormReady(QWidget& form, bool ready);

/// The name of the file or, with the attribute 16, of the folder that the path names; empty when there is
/// none. Never fails.
QString SafeDir(const QString& path, int attributes);

} // namespace tavrix
