/*
 * Starts data sets, either with a single first record or with the non-forest land of another data
 * set. The name is asked and checked first, then comes the question about an existing file, then
 * the records are gathered in memory, and saveDataSet writes them last.
 */
#include "datasets/creation.h"

#include "datasets/data_set.h"
#include "datasets/header_dialogs.h"
#include "datasets/pickers.h"
#include "datasets/registers/owner_register.h"
#include "platform/files/file_names.h"
#include "platform/forms/form.h"
#include "platform/forms/notices.h"

#include <QLabel>

namespace orvela {
namespace {

constexpr int longestName = 31;

// The question is put only when the file exists; a new name passes at once.
bool mayCreate(const DataSetFile& file, const QString& shownName)
{
    return !fileExists(file.path()) || mayOverwrite(shownName);
}

Record firstRecord(const QString& ico)
{
    Record record;
    record.dr_p = forestLand;
    record.ico = ico.toStdString();
    record.s55 = "00";
    record.ki = record.kopr = record.xx = 1;
    return record;
}

} // namespace

std::optional<QString> nameRefusal(const QString& typed, NameMarks marks)
{
    // The checks run in a fixed order on the trimmed name, and the first broken rule gives the
    // message: "a.b c" is refused for its dot, not for its blank.
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return "Jméno souboru nesmí být prázdné";
    const bool caret = marks == NameMarks::WithCaret;
    if (name.contains(u'.') || (caret && name.contains(u'^')) || !isPlainFileName(name))
        return caret ? R"(Jméno souboru nesmí obsahovat tečku, znak ^ ani znaky \ / : * ? " < > |)"
                     : R"(Jméno souboru nesmí obsahovat tečku ani znaky \ / : * ? " < > |)";
    if (name.contains(u' '))
        return "Jméno souboru nesmí obsahovat mezery";
    return std::nullopt;
}

Verdict checkName(const QString& name)
{
    // The marks stay at Plain, so this dialog accepts a caret.
    const auto refusal = nameRefusal(name);
    return refusal ? refuse(*refusal) : accept();
}

std::optional<QString> askNewName(const QString& title, const QString& prefix)
{
    QString name;
    Form form(title);
    form.add(heading("Zadejte jméno souboru, který bude vytvořen :"));
    form.add("Zadejte jméno cílového souboru (max. 31 znaků)");
    form.add(across({heading(prefix), form.box(bound(name, longestName)).named("inpfil"), stretch}));
    form.add(hint("(nesmí obsahovat mezery)"));
    form.addOkBack([&] { return checkName(name); });
    if (!form.run())
        return std::nullopt;
    return name;
}

std::optional<DataSetFile> fil_new(const Workspace& workspace, const DataSetKind& kind, const QString& title)
{
    const auto name = askNewName(title, kind.prefix);
    if (!name)
        return std::nullopt;
    return DataSetFile::named(workspace, kind, *name);
}

void createDataSet(Workspace& workspace, const DataSetFile& file, const QString& shownName)
{
    if (!mayCreate(file, shownName))
        return;
    Table records = emptyRecords(file.kind());
    // The owner is asked within this statement and the plan in the next one, so the order of the
    // statements is the order of the dialogs.
    Records<Record>(records).append(records, firstRecord(majitele(workspace)));
    saveDataSet(file, records, lhci());
}

void new_fil(Workspace& workspace, const DataSetKind& kind)
{
    if (const auto file = fil_new(workspace, kind))
        createDataSet(workspace, *file, file->name());
}

int new_filnp(const DataSetFile& target, const DataSetFile& source)
{
    Table records = emptyRecords(target.kind());
    // Overwriting isn't questioned here; the caller does that first, as copy_nlp does. Deleted
    // records are left out, so the count returned is of the records really taken over.
    records.appendFrom(recordsOf(source),
                       [](Row row) { return !row.isDeleted() && row.number("dr_p") != forestLand; });
    saveDataSet(target, records, {});
    return records.count();
}

void copy_nlp(Workspace& workspace)
{
    const auto target = fil_new(workspace, nonForestStands, "Import pozemků pro NP");
    if (!target || !mayCreate(*target, target->name()))
        return;

    int count = 0;
    if (const auto source = fil(workspace)) {
        // The notice ends with this block, before the count is reported.
        const auto busy = wtx();
        count = new_filnp(*target, *source);
    } else if (fileExists(target->path())) {
        return; // only records that were picked may take the place of a data set
    } else {
        // With no source picked and no file in the way, an empty data set is still created, and
        // reported with a count of 0.
        saveDataSet(*target, emptyRecords(target->kind()), {});
    }
    tell(QString("Počet převedených vět: %1 ").arg(count, 5),
         "Převod do " + stemOf(target->name()) + " proběhl OK");
}

} // namespace orvela
