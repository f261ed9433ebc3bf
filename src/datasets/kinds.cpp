#include "datasets/kinds.h"

#include "platform/tables/table.h"
#include "workspace/workspace.h"

namespace orvela {

const DataSetKind ownData{"#",       "1", "&Vlastní data", ValuationMethod::AgeValueFactors, &Workspace::path,
                          orvela_def};
const DataSetKind importedData{
    "&", "2", "&Importovaná data", ValuationMethod::AgeValueFactors, &Workspace::path, orvela_def};
const DataSetKind nonForestStands{
    "$", "3", "&Nelesní porosty", ValuationMethod::NonForestStands, &Workspace::path, orvela_def};
const DataSetKind simplifiedData{
    "§", "4", "&Zjednodušeně", ValuationMethod::Simplified, &Workspace::path, orvela_def};

DataSetFile::DataSetFile(const Workspace& workspace, const DataSetKind& kind, const QString& name)
    : kind_(&kind), folder_(workspace.*kind.folder), name_(name)
{}

DataSetFile DataSetFile::named(const Workspace& workspace, const DataSetKind& kind, const QString& typed)
{
    return {workspace, kind, kind.prefix + typed.trimmed() + ".dbf"};
}

QString DataSetFile::indexPath() const
{
    return indexPathOf(path());
}

QString DataSetFile::headerPath() const
{
    return folder_ + kind_->headerPrefix + name_.mid(kind_->prefix.size());
}

} // namespace orvela
