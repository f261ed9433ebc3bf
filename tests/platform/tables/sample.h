#pragma once

#include "platform/tables/table.h"
#include "support/folders.h"

namespace orvela {

/// Three records with a field of every type: nazev C12, cena N8.2, ok L, den D and popis M.
/// The tags are "nazev", and "drahe" for the prices above 10.
Table sampleTable();

/// The sample's records as `contentOf` gives them.
QStringList sampleContent();

/// A line for each record, its values between bars, and a star before a deleted one.
QStringList contentOf(const Table& table);

/// A scratch folder with the sample saved in it.
class SavedSample : public ScratchFolder {
public:
    SavedSample() { sampleTable().saveAs(table); }

    const QString table = path("les.dbf");
    const QString memos = path("les.fpt");
    const QString index = path("les.CDX");
};

} // namespace orvela
