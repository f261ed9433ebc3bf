/*
 * Names, checks and writes a subset of a data set. The proposal and the check split the source's
 * name at the same place, so a proposed name keeps the model that the check demands. The dialog
 * runs the check on the name as typed and yields a file of the source's kind. Writing collects the
 * matching row numbers first, copies those rows, and then saves them with the source's header.
 */
#include "datasets/criteria/subset.h"

#include "datasets/creation.h"
#include "datasets/criteria/criterion.h"
#include "datasets/data_set.h"
#include "datasets/yield_kinds.h"
#include "datasets/yield_names.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/form.h"
#include "platform/forms/notices.h"

#include <QLabel>

namespace orvela {
namespace {

constexpr int longestName = 31;

bool isYield(const DataSetKind& kind)
{
    // Kinds are compared by address, so an equal copy of one of these objects would not count as a
    // yield kind.
    return &kind == &yieldOwn || &kind == &yieldImported || &kind == &yieldTimeWindow ||
           &kind == &yieldTimeWindowImport;
}

QString stemOfName(const QString& name)
{
    // The first dot ends the stem: "a.b.dbf" gives "a".
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

/// Where "_Q" goes: before the model of a yield data set, else at the end.
qsizetype modelStart(const DataSetFile& source, const QString& stem)
{
    // In "u#LESY^u_o_200_000" the caret is at 6, so "_Q" is inserted there and the model starts
    // there. Other kinds may hold a caret as an ordinary character; for them the result is the
    // length of the stem.
    const qsizetype caret = isYield(source.kind()) ? stem.indexOf(u'^') : -1;
    return caret < 0 ? stem.size() : caret;
}

} // namespace

QString proposedSubsetName(const DataSetFile& source)
{
    QString stem = stemOfName(source.name());
    return stem.insert(modelStart(source, stem), "_Q");
}

Verdict checkSubsetName(const DataSetFile& source, const QString& typed)
{
    const QString name = typed.trimmed();
    if (Verdict plain = checkName(name); !plain.accepted)
        return plain;
    const QString prefix = source.kind().prefix;
    if (!name.startsWith(prefix, Qt::CaseInsensitive))
        return refuse("Jméno souboru musí začínat znaky " + prefix + " jako jméno zdrojového souboru " +
                      source.name() + ", aby byl soubor nalezen mezi soubory svého druhu.");
    const QString stem = stemOfName(source.name());
    // Case is ignored, since names that differ only in case mean the same file on Windows.
    if (name.compare(stem, Qt::CaseInsensitive) == 0)
        return refuse("Soubor " + source.name() +
                      " je zdrojem výběru a nelze jej nahradit. Zadejte jiné jméno souboru.");
    // Starts with the caret. Empty for a source without a model, which then skips the checks
    // below.
    const QString model = stem.mid(modelStart(source, stem));
    if (!model.isEmpty()) {
        // The length test refuses a name that is nothing but the model.
        if (!name.endsWith(model, Qt::CaseInsensitive) || name.size() <= model.size())
            return refuse("Jméno souboru musí končit znaky " + model +
                          ", jménem modelu, podle kterého je oceněn zdrojový soubor " + source.name() + ".");
        // What is left between the prefix and the model is the part the user chooses, and only
        // this goes to the rule for yield names.
        const QString own = name.mid(prefix.size(), name.size() - prefix.size() - model.size());
        if (const auto refusal = yieldNameRefusal(own))
            return refuse(*refusal);
    }
    return accept();
}

std::optional<DataSetFile> fil_newq(const Workspace& workspace, const DataSetFile& source)
{
    QString name = proposedSubsetName(source);
    Form form("Založení souboru z \"Query\" podmínek");
    form.add(heading("Zadejte jméno souboru, který bude vytvořen  (Q):"));
    form.add("Zadejte jméno cílového souboru (max. 31 znaků)");
    // The box limits what is typed; a longer proposal stays whole.
    form.add(across({form.box(bound(name, longestName)).named("inpfil").wide(longestName + 4), stretch}));
    form.add(hint("(nesmí obsahovat mezery)"));
    // The check sees the current text of the box through the reference to `name`. It trims its own
    // copy, so the name is trimmed again for the file below.
    form.addOkBack([&] { return checkSubsetName(source, name); });
    if (!form.run())
        return std::nullopt;
    return DataSetFile(workspace, source.kind(), name.trimmed() + ".dbf");
}

Table sourceRecords(const DataSetFile& source)
{
    const auto busy = busyReading(source);
    Table records = Table::read(source.path());
    // A source without tags is read a second time with those of its kind, so that the subset's
    // index gets tags too.
    if (records.tags().empty())
        records = Table::read(source.path(), source.kind().layout().tags);
    return records;
}

int writeSubset(const DataSetFile& source, Table records, const Criterion& criterion,
                const DataSetFile& subset)
{
    const auto busy = busyWith(Work::Saving, records.count());
    Rows taken;
    for (int row = 0; row < records.count(); ++row) {
        // Row numbers are gathered in ascending order, so the subset keeps the order of the
        // source.
        if (!records[row].isDeleted() && criterion.matches(records[row]))
            taken.push_back(row);
    }
    const Table copy = records.copyRows(taken);
    records = Table(); // the source's records go before the subset's index and files are made
    // An existing header is copied byte for byte; without one the subset gets a default header.
    if (fileExists(source.headerPath()))
        saveDataSetWithHeaderFile(subset, copy, readFile(source.headerPath()));
    else
        saveDataSet(subset, copy, PlanHeader{});
    return int(taken.size());
}

} // namespace orvela
