#pragma once

#include "engine/recomputation.h"
#include "records/layouts.h"

namespace orvela {

class Workspace;
struct DataSetKind;

/// The record file's name from the name that the user types: the kind's prefix, the name and ".dbf".
QString typedName(const DataSetKind& kind, const Workspace& workspace, const QString& typed);

/// The header file's name: the header prefix in place of the kind's prefix, so "#Les.dbf" has "1Les.dbf".
QString headerInPlaceOfPrefix(const DataSetKind& kind, const QString& recordFile);

/// How the names of a data set's files follow from one another. They are bare names, without the folder; the
/// index is always the record file's name up to its first "." and then ".CDX".
struct NamingRule {
    QString (*recordFile)(const DataSetKind& kind, const Workspace& workspace,
                          const QString& typed) = typedName;
    QString (*headerFile)(const DataSetKind& kind, const QString& recordFile) = headerInPlaceOfPrefix;
};

/// What tells one kind of data set from another. Pickers, creation, the opener and deletion work from this
/// description alone, whatever the type of its records.
struct DataSetKind {
    QString prefix;       ///< begins the name of the record file
    QString headerPrefix; ///< begins the name of the header file
    QString caption;      ///< of its option in a picker, with the access key
    const QString Workspace::*folder;
    const Layout& (*layout)();
    NamingRule naming = {};
};

// The kinds of valuation data sets.
extern const DataSetKind ownData;         ///< #
extern const DataSetKind importedData;    ///< &
extern const DataSetKind nonForestStands; ///< $
extern const DataSetKind simplifiedData;  ///< §
extern const DataSetKind ownBlocks;       ///< S_, sortimentation blocks made by hand
extern const DataSetKind importedBlocks;  ///< SI_, sortimentation blocks filled by an import

/// How the stands of a valuation data set of this kind are valued.
ValuationMethod methodOf(const DataSetKind& kind);

/// Names the three files of one data set, which need not exist.
class DataSetFile {
public:
    /// `name` is the bare name of the record file, such as "#Les.dbf".
    DataSetFile(const Workspace& workspace, const DataSetKind& kind, const QString& name);

    /// From the name as the user types it: "Les" gives "#Les.dbf".
    static DataSetFile named(const Workspace& workspace, const DataSetKind& kind, const QString& typed);

    const DataSetKind& kind() const { return *kind_; }
    const QString& folder() const { return folder_; }
    const QString& name() const { return name_; }

    QString path() const { return folder_ + name_; }
    QString indexPath() const;
    QString headerPath() const;

private:
    const DataSetKind* kind_;
    QString folder_;
    QString name_;
};

} // namespace orvela
