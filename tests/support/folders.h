#pragma once

#include "support/printers.h"

#include <QTemporaryDir>

namespace orvela {

/// The root of the repository, with its closing separator.
QString sourceFolder();

/// The delivered files as the build laid them out, with the closing separator. Only to be read.
QString deliveredFolder();

/// What a file list shows below the folders: the drives, where there are several.
QStringList drivesListed();

/// An empty folder that lives as long as the test.
class ScratchFolder {
public:
    /// The folder with its closing separator, or a file in it.
    QString path(const QString& name = {}) const { return folder_.path() + '/' + name; }

private:
    QTemporaryDir folder_;
};

/// A scratch folder that holds a fresh installation.
class Installation : public ScratchFolder {
public:
    Installation();
};

} // namespace orvela
