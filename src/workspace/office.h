#pragma once

#include <QString>

namespace orvela {

class Workspace;

/// The path of a program, such as "Excel.exe", in the Office folder of the settings.
QString officeProgram(const Workspace& workspace, const QString& program);

/// Starts that program with the file. If it can't be started, tells the user and returns false.
bool openInOffice(const Workspace& workspace, const QString& program, const QString& file);

} // namespace orvela
