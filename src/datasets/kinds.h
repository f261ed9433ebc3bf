#pragma once

#include "engine/recomputation.h"
#include "records/layouts.h"

namespace orvela {

class Workspace;

/// What tells one kind of data set from another. Pickers, creation, the opener and deletion work from this
/// description alone.
struct DataSetKind {
    QString prefix;       ///< begins the name of the record file
    QString headerPrefix; ///< takes the place of `prefix` in the name of the header file
    QString caption;      ///< of its option in a picker, with the access key
    ValuationMethod method;
    const QString Workspace::*folder;
    const Layout& (*layout)();
};

extern const DataSetKind ownData;         ///< #
extern const DataSetKind importedData;    ///< &
extern const DataSetKind nonForestStands; ///< $
extern const DataSetKind simplifiedData;  ///< §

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
