/*
 * Imports forest stands from a delimited transfer file into a data set and values them. The rows
 * pass from the file into a work table, are shown to the user, become records through lcrRecord
 * and are appended and valued in memory by appendAndValue. The target is saved only after all rows
 * are through, and the notes on altered values are told last. The plan header has to be settled
 * before the valuation, because its dif is added to the ages.
 */
#include "transfers/lcr_import.h"

#include "datasets/header_dialogs.h"
#include "engine/recomputation.h"
#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/notices.h"
#include "platform/forms/table_view.h"
#include "platform/tables/csv.h"
#include "platform/tables/records.h"
#include "transfers/import_target.h"
#include "transfers/imported_records.h"
#include "workspace/office.h"
#include "workspace/workspace.h"

#include <QStringDecoder>

namespace orvela {
namespace {

constexpr double squareMetresInHectare = 10000;
const char* const messageTitle = "Zpráva o Importu dat";

QString transferFile(const Workspace& workspace)
{
    return workspace.programFolder + "LCR_IMPORT/LCR_LHP.DAT";
}

QString workTable(const Workspace& workspace)
{
    return workspace.pthc + "LCR_LHP.dbf";
}

/// UTF-8 when the bytes are valid UTF-8, else Windows-1250.
QString textOf(const QByteArray& bytes)
{
    QByteArrayView content = bytes;
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(content);
    // The decoder knows of an error only after decoding, so the text is made first and dropped if
    // the bytes weren't UTF-8.
    return utf8.hasError() ? decoded(content) : text;
}

/// The earlier records are recomputed with their ages as they are, and the new ones are valued as the same
/// recomputation values them once they are stored, so that a row gets the same values on its first import
/// as on any later one. A clearing alone in its storey covers all of it.
void appendAndValue(Workspace& workspace, TargetDataSet& target, const Table& work, int shift,
                    ImportNotes& notes)
{
    const Regulation& regulation = workspace.regulation();
    const Recomputation how{methodOf(target.file.kind()), AgeMode::Keep};
    const Records<Record> records(target.records);
    const CadastralNames cadastralName = cadastralNames(workspace);
    std::vector<Record> added;
    StoreyCounts storeys;
    // All rows are converted before the first is appended, as a clearing is known to be alone only
    // when its storey is fully counted. The count covers the new records, not those already in the
    // target.
    for (int row = 0; row < work.count(); ++row) {
        added.push_back(lcrRecord(work[row], target.owner, shift, cadastralName));
        ++storeys[storeyOf(added.back())];
    }
    Progress progress("Import a výpočet ocenění v souboru: ", target.file.name());
    target.records.rewrite([&] {
        for (int row = 0; row < target.firstNew; ++row) {
            if (!target.records[row].isDeleted())
                records.change(target.records, row, [&](Record& record) { prep(record, regulation, how); });
        }
        for (std::size_t each = 0; each < added.size(); ++each) {
            progress.ind(work.count(), int(each) + 1);
            Record& record = added[each];
            coverLoneClearing(record, storeys[storeyOf(record)] == 1);
            // The count before appending is the row that the record is about to get, which the
            // notes need.
            const int row = target.records.count();
            notes.noteCut(row, record);
            // Comes before the dropping, which would turn a negative number too wide for its field
            // into an acceptable 0. The result is kept apart so that both checks run and note
            // their findings.
            const bool impossible = notes.noteImpossible(row, record);
            const bool damaged = notes.dropTooWide(row, record) || impossible;
            records.append(target.records, record);
            // Reading the record back gives the values as the table holds them, so the valuation
            // starts from what a later recomputation will find.
            Record valued = records.read(target.records[row]);
            prep(valued, regulation, how);
            // A computed value can be too wide as well. Then the valued copy is discarded and the
            // converted record is stored with tf off; otherwise the valued copy replaces the
            // appended row.
            if (damaged || dropTooWide(valued)) {
                record.tf = false;
                records.write(target.records, row, record);
            } else {
                records.write(target.records, row, valued);
            }
        }
    });
}

} // namespace

Table readTransferFile(const Workspace& workspace)
{
    // The work table on disk lends only its structure; its rows from an earlier import aren't
    // taken over.
    Table work = Table::read(workTable(workspace)).copyStructure();
    const QString path = transferFile(workspace);
    if (!fileExists(path))
        return work;
    std::vector<QStringList> lines = parseCsv(textOf(readFile(path)), path);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const int row = work.append();
        // Cells go to fields by position, not by heading. Surplus cells are ignored, and a short
        // line leaves its last fields as append made them.
        for (int column = 0; column < std::ssize(work.fields()) && column < lines[line].size(); ++column) {
            const Field& field = work.fields()[column];
            const QString cell = lines[line][column].trimmed();
            try {
                if (field.type != FieldType::Numeric) {
                    work.set(row, column, cell);
                    continue;
                }
                bool isNumber = true;
                // A decimal comma is accepted, so "12,5" is read as 12.5, and an empty cell counts
                // as 0.
                const double number =
                    cell.isEmpty() ? 0 : QString(cell).replace(',', '.').toDouble(&isNumber);
                // Caught just below, where the message gets its line and field, so the text can
                // stay empty here.
                if (!isNumber)
                    throw Failure("");
                work.set(row, column, number);
            } catch (const Failure&) {
                throw FileFailure(path,
                                  QString("má na řádku %1 v poli %2 hodnotu \"%3\", kterou nelze převzít")
                                      .arg(line + 1)
                                      .arg(field.name, cell));
            }
        }
    }
    return work;
}

Record lcrRecord(Row row, const QString& owner, int shift, const CadastralNames& cadastralName)
{
    Record record;
    record.ico = owner.toStdString();
    record.dr_p = forestLand;
    record.x40 = QString::number(row.number("x40")).toStdString();
    record.x41 = row.text("x41").toStdString();
    record.y39 = row.text("y39").toStdString();
    record.x411 = row.text("x411").toStdString();
    record.p21_p21ch = row.text("p21_p21ch").toStdString();
    record.p17 = row.number("p17") * squareMetresInHectare;
    record.zast = row.number("zast");
    // The share has to be read first: 0.5 ha with a share of 40 gives 5000 * 40 / 100 = 2000
    // square metres.
    record.p25 = row.number("p25") * squareMetresInHectare * record.zast / 100;
    record.katastr = cadastralName(row.text("katastr").trimmed()).toStdString();
    record.hs = static_cast<int>(row.number("hs"));
    record.obm = static_cast<int>(row.number("obm"));
    record.p18 = static_cast<int>(row.number("p18"));
    record.p22 = row.number("p22");
    record.p28 = static_cast<int>(row.number("p28"));
    record.bos = static_cast<int>(row.number("bos"));
    const QString species = QString::number(static_cast<int>(row.number("s55")));
    // Codes are two characters wide: 1 becomes " 1", while 96 stays "96", the start that
    // coverLoneClearing looks for.
    record.s55 = (species.size() == 1 ? ' ' + species : species).toStdString();
    // An age of 45 with a shift of 3 gives 48; p18 itself keeps the age that was read.
    record.veku = record.p18 + shift;
    record.tf = true;
    return record;
}

void pre_lcr(Workspace& workspace)
{
    // Without the spreadsheet program, a transfer file made elsewhere is still imported.
    if (openInOffice(workspace, "Excel.exe", workspace.pthc + "LCR_LHP.xls"))
        tell("Proběhl import v Excelu do transformačního souboru", messageTitle);
    else if (!fileExists(transferFile(workspace)))
        return;

    Table work = readTransferFile(workspace);
    // Saved even when nothing was read, so the work table reflects the latest transfer.
    work.saveAs(workTable(workspace));
    if (work.count() == 0)
        return tell("Data nejsou k dispozici", messageTitle);
    {
        Cursor cursor(work);
        showTableView(cursor, {.title = "Kontrolní opis importovaných dat LČR-LHP - (pokračování [ESC])",
                               .columns = allColumns(work),
                               .window = workspace.brw()});
    }
    // A file left here would be imported again by a later run that can't open the spreadsheet.
    // From now on the rows are in memory and in the work table, also when the target dialog is
    // cancelled.
    removeFile(transferFile(workspace));

    auto target = fil_imp(workspace, NewPlan::Blank);
    if (!target)
        return;
    const QString planFile = workspace.pthc + "lhp.dbf";
    // The ages shift by the dif of this plan header, not of the one that belongs to the target.
    const PlanHeader plan = corrected(readHeader(planFile), Years::Editable);
    saveHeader(planFile, plan);
    ImportNotes notes;
    appendAndValue(workspace, *target, work, plan.dif(), notes);
    // Saving comes after the whole valuation, so an exception thrown there leaves the target's
    // files as fil_imp left them.
    target->save();
    notes.tell();
}

} // namespace orvela
