/*
 * Defines the kinds of data set and turns a kind and a typed name into file names and paths. A
 * DataSetFile keeps the address of its kind and asks the kind's naming for the record and header
 * names. Kinds are told apart by address, so code must pass these objects and not copies.
 */
#include "datasets/kinds.h"

#include "platform/tables/table.h"
#include "workspace/workspace.h"

namespace orvela {

QString typedName(const DataSetKind& kind, const Workspace&, const QString& typed)
{
    return kind.prefix + typed.trimmed() + ".dbf";
}

QString headerInPlaceOfPrefix(const DataSetKind& kind, const QString& recordFile)
{
    // For ownData, "#Les.dbf" gives "1Les.dbf". The name must start with the kind's prefix, as its
    // length is cut unchecked.
    return kind.headerPrefix + recordFile.mid(kind.prefix.size());
}

const DataSetKind ownData{"#", "1", "&Vlastní data", &Workspace::path, orvela_def};
const DataSetKind importedData{"&", "2", "&Importovaná data", &Workspace::path, orvela_def};
const DataSetKind nonForestStands{"$", "3", "&Nelesní porosty", &Workspace::path, orvela_def};
const DataSetKind simplifiedData{"§", "4", "&Zjednodušeně", &Workspace::path, orvela_def};

// The header of a block is named by a "2" before the whole name of its record file.
const DataSetKind ownBlocks{"S_", "2S_", "&Vlastní data", &Workspace::path, orvela_srt};
const DataSetKind importedBlocks{"SI_", "2SI_", "&Importovaná data", &Workspace::path, orvela_srt};

ValuationMethod methodOf(const DataSetKind& kind)
{
    // Compares addresses, not contents. Kinds not named here, the blocks included, get the age
    // value factors.
    if (&kind == &nonForestStands)
        return ValuationMethod::NonForestStands;
    if (&kind == &simplifiedData)
        return ValuationMethod::Simplified;
    return ValuationMethod::AgeValueFactors;
}

DataSetFile::DataSetFile(const Workspace& workspace, const DataSetKind& kind, const QString& name)
    : kind_(&kind), folder_(workspace.*kind.folder), name_(name)
{}

DataSetFile DataSetFile::named(const Workspace& workspace, const DataSetKind& kind, const QString& typed)
{
    return {workspace, kind, kind.naming.recordFile(kind, workspace, typed)};
}

QString DataSetFile::indexPath() const
{
    return indexPathOf(path());
}

QString DataSetFile::headerPath() const
{
    return folder_ + kind_->naming.headerFile(*kind_, name_);
}

} // namespace orvela
