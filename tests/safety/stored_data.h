#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace orvela {

/// A fingerprint of each file that holds a user's work, by its path within the installation.
using StoredData = QMap<QString, size_t>;

/// The data sets with their outputs. Indexes and backups are left out, since they only follow from these.
/// Throws when a table can't be read.
StoredData dataSetsIn(const QString& installation);

/// The same with the registers and the settings.
StoredData storedIn(const QString& installation);

/// The files in which the two differ.
QStringList differences(const StoredData& first, const StoredData& second);

/// The files below a folder as they are now.
class FolderCopy {
public:
    explicit FolderCopy(const QString& folder);

    /// Makes `folder` hold these files and no others.
    void restoreTo(const QString& folder) const;

private:
    QMap<QString, QByteArray> files_;
};

/// The paths of all files below a folder, relative to it.
QStringList filesBelow(const QString& folder);

} // namespace orvela
