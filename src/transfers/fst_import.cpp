#include "transfers/fst_import.h"

#include "datasets/selection/selection.h"
#include "engine/codes.h"
#include "engine/recomputation.h"
#include "engine/site_class.h"
#include "fst/converted_table.h"
#include "platform/basics/parallel.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/file_picker.h"
#include "platform/forms/form.h"
#include "platform/forms/launcher.h"
#include "platform/forms/notices.h"
#include "platform/forms/table_view.h"
#include "platform/tables/records.h"
#include "transfers/import_target.h"
#include "transfers/imported_records.h"
#include "transfers/xml_plan.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QFileInfo>

namespace orvela {
namespace {

constexpr double squareMetresInHectare = 10000;
const char* const importHeading = "Import a výpočet ocenění v souboru: ";

/// Where the data of an FST file go, and what is said when there are none.
struct FstKind {
    const char* file;       ///< as the picker's title names it
    const char* mask;       ///< of the picker
    const char* definition; ///< in the code-list folder
    const char* noData;
    const char* noDataTitle;
};

const FstKind stands{"pp.fst", "*pp.FST", "X_jis.def",
                     "Váš imporovaný soubor dat neobsahuje data lesních pozemků", "Import lesních pozemků"};
const FstKind bareLand{"bzl.fst", "*bz*.FST", "bzl.def", "Váš imporovaný soubor dat neobsahuje data bezlesí",
                       "Import BZL"};
const FstKind otherLand{"jp.fst", "*jp.FST", "jp.def",
                        "Váš imporovaný soubor dat neobsahuje data nelesních pozemků",
                        "Import nelesních pozemků"};

QString programPath(const Workspace& workspace, const QString& name)
{
#ifdef Q_OS_WIN
    return workspace.programFolder + name + ".exe";
#else
    return workspace.programFolder + name;
#endif
}

/// Runs the converter on the FST file, in the data folder, and returns its table. When it wrote none, that is
/// a failure with the converter's cause, or without one the importer's message. An older table goes first, so
/// that it is never imported in place of the new one.
std::optional<Table> knvy(const Workspace& workspace, const FstKind& kind, const QString& fstFile)
{
    const QString converted = workspace.path + convertedTableName;
    removeFile(converted);
    const QString program = programPath(workspace, "knvy");
    const QStringList arguments{QDir::toNativeSeparators(workspace.pthc + kind.definition),
                                QDir::toNativeSeparators(fstFile)};
    std::optional<QString> cause;
    {
        const BusyNotice busy = wtx();
        cause = runToEnd(program, arguments, workspace.path);
    }
    if (!cause)
        throw FileFailure(program, "nelze spustit");
    auto table = Table::readIfPresent(converted);
    if (!table && !cause->isEmpty())
        throw Failure(*cause); // the file or the disk, which says more than that there are no data
    if (!table)
        tell(kind.noData, kind.noDataTitle);
    return table;
}

/// The picker of the FST file, then the converter.
std::optional<Table> convertedRows(const Workspace& workspace, const FstKind& kind)
{
    const QString title = QString("Otevírání souboru pro IMPORT dat \"%1\" - IS LH").arg(kind.file);
    finishFstReplacement(workspace.pth);
    finishFstReplacement(workspace.path);
    // The files of two plans whose names begin alike have one name: the time tells them apart.
    const QStringList fstFiles =
        pickFiles(title, workspace.path, kind.mask, WithoutFile::Stays, [](const QString& path) {
            return "Soubor zapsán " +
                   QFileInfo(resolvedPath(path)).lastModified().toString("d.M.yyyy H:mm:ss");
        });
    if (fstFiles.isEmpty())
        return std::nullopt;
    return knvy(workspace, kind, fstFiles.front());
}

/// The columns of the converted table that every kind of FST record takes, found once for all its rows.
struct PlaceColumns {
    explicit PlaceColumns(const Table& table)
        : odd(table.fieldIndex("odd")), dil(table.fieldIndex("dil")), por(table.fieldIndex("por")),
          ku_naz(table.fieldIndex("ku_naz")), pas_ohr(table.fieldIndex("pas_ohr"))
    {}

    int odd, dil, por, ku_naz, pas_ohr;
};

/// The compartment's number right-aligned in three places, as `QString::arg` writes it.
std::string compartmentText(double number)
{
    if (number != std::trunc(number) || std::signbit(number) || number >= 1e6) // in exponents or with a sign
        return QString("%1").arg(number, 3).toStdString();
    std::string digits = std::to_string(static_cast<long>(number));
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), ' ');
    return digits;
}

/// What every kind of FST record takes from its row.
Record placedRecord(Row row, const PlaceColumns& columns, const std::string& owner)
{
    Record record;
    record.x40 = compartmentText(row.number(columns.odd));
    record.x41 = (row.text(columns.dil) + row.text(columns.por)).toStdString();
    record.katastr = row.text(columns.ku_naz).trimmed().toStdString();
    record.d14 = row.text(columns.pas_ohr).toStdString();
    record.ico = owner;
    record.dr_p = forestLand;
    return record;
}

int whole(Row row, int field)
{
    return static_cast<int>(std::lround(row.number(field)));
}

/// The code of a species that the plan gives by its abbreviation.
std::string speciesOf(const QString& given, const SpeciesAbbreviations& abbreviations)
{
    const QString trimmed = given.trimmed();
    if (!trimmed.isEmpty() && trimmed.front().isLetter()) {
        if (const Species* species = abbreviations.find(trimmed))
            return species->s55;
    }
    return given.toStdString();
}

struct StandColumns : PlaceColumns {
    explicit StandColumns(const Table& table)
        : PlaceColumns(table), psk(table.fieldIndex("psk")), etaz(table.fieldIndex("etaz")),
          obmyti(table.fieldIndex("obmyti")), vek(table.fieldIndex("vek")),
          etaz_pp(table.fieldIndex("etaz_pp")), zast(table.fieldIndex("zast")),
          zakm(table.fieldIndex("zakm")), bon_a(table.fieldIndex("bon_a")),
          dr_zkr(table.fieldIndex("dr_zkr")), lt(table.fieldIndex("lt")), hs(table.fieldIndex("hs")),
          imise(table.fieldIndex("imise")), dr_zas_cel(table.fieldIndex("dr_zas_cel")),
          dr_to(table.fieldIndex("dr_to")), dr_tv(table.fieldIndex("dr_tv")),
          tloustka(table.fieldIndex("tloustka"))
    {}

    int psk, etaz, obmyti, vek, etaz_pp, zast, zakm, bon_a, dr_zkr, lt, hs, imise, dr_zas_cel, dr_to, dr_tv,
        tloustka;
};

Record standRecord(Row row, const StandColumns& columns, const std::string& owner,
                   const SpeciesAbbreviations& abbreviations)
{
    Record record = placedRecord(row, columns, owner);
    record.y39 = row.text(columns.psk).toStdString();
    record.x411 = row.text(columns.etaz).toStdString();
    record.obm = whole(row, columns.obmyti);
    record.p18 = record.veku = whole(row, columns.vek);
    record.p17 = std::round(row.number(columns.etaz_pp) * squareMetresInHectare); // the field holds whole m2
    record.zast = row.number(columns.zast);
    record.p25 = record.p17 * record.zast / 100;
    record.p22 = row.number(columns.zakm);
    record.p28 = whole(row, columns.bon_a);
    record.s55 = speciesOf(row.text(columns.dr_zkr), abbreviations);
    record.p21_p21ch = row.text(columns.lt).toStdString();
    record.hs = whole(row, columns.hs);
    record.p61 = whole(row, columns.imise);
    record.dr_zas_cel = row.number(columns.dr_zas_cel);
    record.dr_to = row.number(columns.dr_to);
    record.dr_tv = row.number(columns.dr_tv);
    record.tloustka = row.text(columns.tloustka).trimmed().replace(',', '.').toDouble();
    return record;
}

Record bareLandRecord(Row row, const PlaceColumns& columns, const std::string& owner)
{
    Record record = placedRecord(row, columns, owner);
    record.y39 = row.text("bzl").trimmed().toStdString();
    record.p17 = record.p25 = row.number("bzl_p") * squareMetresInHectare;
    record.zast = 100;
    record.bos = 1;
    record.s55 = "00";
    record.p21_p21ch = "XX";
    return record;
}

Record otherLandRecord(Row row, const PlaceColumns& columns, const std::string& owner)
{
    Record record = placedRecord(row, columns, owner);
    record.y39 = "00";
    record.p17 = record.p25 = record.parc_m2 = row.number("jp_p") * squareMetresInHectare;
    record.zast = 100;
    record.s55 = "xx";
    record.p21_p21ch = row.text("jp").trimmed().toStdString();
    record.dr_p = static_cast<int>(std::lround(row.number("druh_poz")));
    return record;
}

using Conversion = std::function<Record(Row)>;

/// A thread's share of the records that are converted or completed at once.
constexpr int rowsAPiece = 1024;

/// A record made on some core, for this thread to store.
struct Made {
    RecordDraft draft;
    ImportNotes notes;
    bool stored = true;
    bool damaged = false;
};

std::vector<Made> madeRecords(int count)
{
    return std::vector<Made>(std::min(count, rowsAPiece * threadCount()));
}

/// Appends a record for each converted row. Returns the rows of those that held a number too wide for its
/// field or an impossible one, which stay incomplete; `notes` hears of them and of texts cut. The records are
/// converted on every core, since that reads only the converted rows, and appended in order here.
std::vector<int> appendConverted(TargetDataSet& target, const Table& converted, const Conversion& conversion,
                                 bool showsProgress, ImportNotes& notes)
{
    std::optional<Progress> progress;
    if (showsProgress)
        progress.emplace(importHeading, "ISLH");
    const Records<Record> records(target.records);
    const std::string blank(target.records.blankRecord());
    const int count = converted.count();
    const int first = target.records.count();
    std::vector<Made> made = madeRecords(count);
    std::vector<int> damaged;
    target.records.reserve(first + count);
    const auto make = [&](int row, int slot) {
        Record record = conversion(converted[row]);
        const int added = first + row;
        Made& own = made[slot];
        own.notes.noteCut(added, record);
        const bool impossible = own.notes.noteImpossible(added, record);
        own.damaged = own.notes.dropTooWide(added, record) || impossible;
        records.draftWrite(blank, record, own.draft);
    };
    target.records.rewrite([&] {
        inPiecesKeptInOrder(count, rowsAPiece, make, [&](int row, int slot) {
            if (progress)
                progress->ind(count, row + 1);
            Made& own = made[slot];
            notes.append(std::move(own.notes));
            if (own.damaged)
                damaged.push_back(first + row);
            target.records.editRecord([&] { own.draft.store(target.records, target.records.append()); });
        });
    });
    return damaged;
}

/// The land deduction of a threat zone: its code, and the default percentage of zones A to C.
void deductLand(Record& record, const Deductions& deductions)
{
    const QString zone = QString::fromStdString(record.d14).toUpper();
    static const QStringList zones{"A", "B", "C"};
    const qsizetype index = zones.indexOf(zone);
    if (index >= 0) {
        record.kd = "1." + std::to_string(index + 1);
        record.psd = deductions.land[index];
    }
    if (record.psd == 0)
        record.kd = record.kd2 = "    ";
}

/// The stand deduction of an imission damage zone 1 to 5, with the default percentage of its degree.
void deductStand(Record& record, const Deductions& deductions)
{
    if (record.p61 >= 1 && record.p61 <= 5) {
        record.kp = "1." + std::to_string(6 - record.p61);
        record.psp = -deductions.stand[record.p61 - 1];
    } else {
        record.kp = std::to_string(record.p61);
    }
}

void setAllFlags(Record& record)
{
    record.t1 = record.t2 = record.t3 = record.t4 = record.t5 = record.t6 = record.t7 = record.t8 = true;
}

} // namespace

std::optional<Table> convertedStands(const Workspace& workspace)
{
    return convertedRows(workspace, stands);
}

void pre_tst(Record& record, const Deductions& deductions, int dif, const Regulation& regulation,
             ValuationMethod method, bool aloneInStorey)
{
    record.t1 = record.t2 = record.t3 = record.t4 = record.t5 = record.t6 = record.t7 = record.t8 = false;
    record.parcela = "    " + record.d6;
    record.podlomeni = record.d64;
    record.zast = record.p17 > 0 ? record.p25 / record.p17 * 100 : 0;
    record.veku = record.p18 + dif;
    deductLand(record, deductions);
    deductStand(record, deductions);
    record.t1 = record.p17 > 0;
    record.t2 = record.p25 > 0;
    const bool siteTypeKnown = regulation.slt.find(record.p21_p21ch).has_value();
    record.t4 = record.t5 = siteTypeKnown;
    record.t3 = record.veku >= 0;

    const std::string code = speciesCode(record.s55);
    if (code == "35" || code == "98" || code == "96") {
        record.s55 = "96";
        record.t3 = record.t4 = record.t6 = record.t7 = record.t8 = true;
    } else if (code == "33" || code == "39" || code == "75") {
        record.bos = 9;
        record.p28 = 0;
        record.t8 = true;
    } else if (code == "91" || code == "97") {
        record.bos = 5;
        record.p28 = 0;
        record.t8 = true;
    }
    const bool speciesKnown = regulation.findSpecies(record.s55) != nullptr;
    record.t7 |= speciesKnown;
    record.t6 |= record.p22 >= 0 && record.p22 <= 15;
    if (record.p28 > 0 && record.p28 < 10) {
        record.bos = record.p28;
        record.p28 = 0;
        record.t8 = true;
    }
    const int group = regulation.groupOf(record.s55);
    if (record.p28 > 9 && group != 0) {
        record.bos = bs(record, regulation);
        record.t8 = true;
    }
    const std::string species = speciesCode(record.s55);
    if (species == "00")
        setAllFlags(record);
    if (species == "96") {
        record.t8 = true;
        coverLoneClearing(record, aloneInStorey);
    }

    const bool complete = record.p25 > 0 && record.bos > 0 && record.bos <= rb(group) && speciesKnown &&
                          record.p18 > 0 && record.obm > 0 && siteTypeKnown;
    record.tf = false;
    if (complete) {
        setAllFlags(record);
        record.tf = true;
        valueInBatch(record, regulation, method);
    }
    if (species == "00" || species == "96" || species == "  ") {
        record.tf = true;
        valueInBatch(record, regulation, method);
        record.tf = true;
    }
}

namespace {

/// The fields of a record that name its storey, read alone: as they are read with all the others.
struct StoreyFields {
    std::string x40, x411, x41, y39;

    static std::span<const RecordField<StoreyFields>> fields()
    {
        static const RecordField<StoreyFields> all[]{{"x40", &StoreyFields::x40, 3},
                                                     {"x411", &StoreyFields::x411, 3},
                                                     {"x41", &StoreyFields::x41, 2},
                                                     {"y39", &StoreyFields::y39, 10}};
        return all;
    }
};

/// How many of the appended records that aren't marked deleted each storey holds; counted on every core.
StoreyCounts storeysOfAppended(const TargetDataSet& target)
{
    const Records<StoreyFields> records(target.records);
    const int first = target.firstNew;
    const int count = target.records.count() - first;
    std::vector<StoreyCounts> pieces(count > 0 ? (count - 1) / rowsAPiece + 1 : 0);
    inPieces(count, rowsAPiece, [&](int begin, int end) {
        StoreyCounts& own = pieces[begin / rowsAPiece];
        for (int row = first + begin; row < first + end; ++row) {
            if (!target.records[row].isDeleted())
                ++own[storeyOf(records.read(target.records[row]))];
        }
    });
    StoreyCounts storeys;
    for (const StoreyCounts& piece : pieces) {
        for (const auto& [storey, records] : piece)
            storeys[storey] += records;
    }
    return storeys;
}

/// Completes and values the appended records, as one rewrite. One whose completion can't be stored stays
/// as it was converted, incomplete. The records are valued on every core, and stored in order here.
void completeAppended(Workspace& workspace, TargetDataSet& target, const Deductions& deductions,
                      const std::vector<int>& damaged)
{
    const Regulation& regulation = workspace.regulation();
    const Records<Record> records(target.records);
    const int dif = target.header.dif(); // by today's date, once
    const ValuationMethod method = methodOf(target.file.kind());
    Progress progress(importHeading, target.file.name());
    const StoreyCounts storeys = storeysOfAppended(target);
    const int first = target.firstNew;
    const int total = target.records.count();
    std::vector<bool> isDamaged(total);
    for (const int row : damaged)
        isDamaged[row] = true;
    std::vector<Made> made = madeRecords(total - first);
    const auto make = [&](int index, int slot) {
        const int row = first + index;
        Made& own = made[slot];
        own.stored = !target.records[row].isDeleted();
        if (!own.stored)
            return;
        Record record = records.read(target.records[row]);
        const std::string_view bytes = target.records[row].bytes();
        if (!isDamaged[row]) {
            Record completed = record;
            pre_tst(completed, deductions, dif, regulation, method, storeys.at(storeyOf(record)) == 1);
            if (!dropTooWide(completed)) {
                records.draftWrite(bytes, completed, own.draft);
                return;
            }
        }
        record.tf = false;
        records.draftWrite(bytes, record, own.draft);
    };
    target.records.rewrite([&] {
        inPiecesKeptInOrder(total - first, rowsAPiece, make, [&](int index, int slot) {
            progress.ind(total, first + index + 1);
            if (made[slot].stored)
                made[slot].draft.store(target.records, first + index);
        });
    });
}

/// Lets the user choose which of the appended records to keep, and drops the others. `damaged` follows the
/// records that stay.
void selectAppended(Workspace& workspace, TargetDataSet& target, std::vector<int>& damaged,
                    ImportNotes& notes)
{
    const SelectionMode mode = sep();
    sep_imp(workspace, target.records, mode, target.firstNew);
    notes.followSelection(target.records, target.firstNew);
    damaged = dropUnselected(target.records, target.firstNew, damaged);
}

/// The converted rows, in a view in which they can still be corrected.
void showConverted(Workspace& workspace, Table& converted)
{
    Cursor cursor(converted);
    Columns columns = allColumns(converted);
    for (Column& column : columns)
        column.editable = true;
    showTableView(cursor, {.title = convertedTableName, .columns = columns, .window = workspace.brw()});
}

Deductions noDeductions()
{
    return {};
}

void importLand(Workspace& workspace, const FstKind& kind, bool valued)
{
    auto target = fil_imp(workspace, NewPlan::Blank);
    if (!target)
        return;
    const auto converted = convertedRows(workspace, kind);
    if (!converted)
        return;
    const std::string owner = target->owner.toStdString();
    const PlaceColumns columns(*converted);
    const Conversion conversion =
        valued ? Conversion([&](Row row) { return bareLandRecord(row, columns, owner); })
               : Conversion([&](Row row) { return otherLandRecord(row, columns, owner); });
    ImportNotes notes;
    const auto damaged = appendConverted(*target, *converted, conversion, valued, notes);
    if (valued)
        completeAppended(workspace, *target, noDeductions(), damaged);
    target->save();
    notes.tell();
}

} // namespace

Deductions saz_sr()
{
    Deductions deductions{{60, 40, 20}, {20, 30, 40, 60, 80}};
    const Deductions largest = deductions;
    Form form("ZADÁNÍ IMPLICITNÍCH PROCENT SRÁŽEK PŘI PŘEVODU");
    const auto row = [&](const QString& caption, int& value, int maximum) -> Items {
        Box& box = form.box(bound(value, 2)).check([&value, maximum] {
            return value >= 0 && value <= maximum
                       ? accept()
                       : refuse(QString("Procentická srážka max. %1 %").arg(maximum), "Chyba dat");
        });
        return {caption, across({box, "%", stretch})};
    };
    const char* const degrees[] = {"I", "II", "IIIa", "IIIb", "IVa"};
    std::vector<Items> standRows;
    for (int degree = 0; degree < 5; ++degree)
        standRows.push_back(row(QString("Stupeň poškození %1:").arg(degrees[degree]),
                                deductions.stand[degree], largest.stand[degree]));
    std::vector<Items> landRows;
    for (int zone = 0; zone < 3; ++zone)
        landRows.push_back(row(QString("Pásmo ohrožení %1:").arg(QChar('A' + zone)), deductions.land[zone],
                               largest.land[zone]));
    form.add(across({framed("SRÁŽKY PRO POROST", aligned(standRows)),
                     framed("SRÁŽKY PRO POZEMEK", down({aligned(landRows), stretch}))}));
    form.addButtons({form.okButton()});
    form.run();
    return deductions;
}

void pre_islh(Workspace& workspace)
{
    const Deductions deductions = saz_sr();
    auto target = fil_imp(workspace, NewPlan::Asked);
    if (!target)
        return;
    auto converted = convertedRows(workspace, stands);
    if (!converted)
        return;
    showConverted(workspace, *converted);
    const SpeciesAbbreviations abbreviations(workspace.regulation());
    const std::string owner = target->owner.toStdString();
    const StandColumns columns(*converted);
    ImportNotes notes;
    auto damaged = appendConverted(
        *target, *converted, [&](Row row) { return standRecord(row, columns, owner, abbreviations); }, true,
        notes);
    selectAppended(workspace, *target, damaged, notes);
    completeAppended(workspace, *target, deductions, damaged);
    target->save();
    notes.tell();
}

void pre_bzlx(Workspace& workspace)
{
    importLand(workspace, bareLand, true);
}

void pre_jp(Workspace& workspace)
{
    importLand(workspace, otherLand, false);
}

} // namespace orvela
