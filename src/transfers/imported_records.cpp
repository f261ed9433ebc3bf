/*
 * Checks converted records against the limits of their fields, gathers what had to be altered for
 * one closing message, and keeps row numbers right when rows are dropped. An importer notes cut
 * texts and impossible values first and drops too wide numbers last, because dropping overwrites a
 * value with 0. Notes carry rows of the target table, so followSelection has to renumber them
 * while the "*" marks are still there, before dropUnselected removes those rows by the same test.
 * The lookups of species and cadastral names are built once and then asked record by record.
 */
#include "transfers/imported_records.h"

#include "engine/regulation.h"
#include "platform/basics/rounding.h"
#include "platform/forms/messages.h"
#include "platform/tables/record_layout.h"
#include "platform/tables/table.h"
#include "workspace/workspace.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>

namespace orvela {

bool fitsField(double value, int width, int decimals)
{
    // A number well inside the field fits without being written out: with a sign, its whole part rounded
    // and its decimals.
    const int wholeDigits = width - 1 - (decimals > 0 ? decimals + 1 : 0);
    // With width 6 and 2 decimals, 2 whole digits remain beside sign, point and decimals, so 98.5
    // passes here. The 1 taken off leaves room for rounding up: 99.999 would become 100.00 and
    // goes on to the exact checks.
    if (wholeDigits >= 1 && wholeDigits < std::ssize(powersOfTen) &&
        std::abs(value) < powersOfTen[wholeDigits] - 1)
        return true;
    // A number without a sign, as the narrow fields hold, is as wide as the digits of its rounded whole part
    // and its decimals: rounded, it is written with the whole part that it has.
    const double figure = rounded(value, decimals);
    // In the same field 999.99 has 3 digits and 3 places for point and decimals, which fits, while
    // 999.996 rounds to 1000.00 and needs 7. Negative numbers go on to be written out, as their
    // sign takes a place.
    if (figure < powersOfTen.back() && !std::signbit(figure)) {
        int digits = 1;
        while (digits < std::ssize(powersOfTen) && figure >= powersOfTen[digits])
            ++digits;
        return digits + (decimals > 0 ? decimals + 1 : 0) <= width;
    }
    return QString::number(figure, 'f', decimals).size() <= width;
}

SpeciesAbbreviations::SpeciesAbbreviations(const Regulation& regulation)
{
    for (const auto& [code, species] : regulation.species) {
        // The reference into the map lets a lower code replace a higher one whatever the order of
        // the species. The map keeps pointers into the regulation, which therefore has to outlive
        // this object.
        const Species*& found = species_[species.zkratka];
        if (!found || code < found->s55)
            found = &species;
    }
}

const Species* SpeciesAbbreviations::find(const QString& abbreviation) const
{
    const std::string wanted = abbreviation.trimmed().toUpper().toStdString();
    if (wanted.empty())
        return nullptr;
    const auto found = species_.find(wanted);
    // An abbreviation that the regulation doesn't have gives null, just as an empty one does, so
    // the result is tested before use.
    return found == species_.end() ? nullptr : found->second;
}

void coverLoneClearing(Record& record, bool aloneInStorey)
{
    // Call it once p17, p25 and zast are filled, because it overwrites the last two: with p17 of
    // 5000 and a share of 30, p25 becomes 5000 and the share 100.
    if (aloneInStorey && record.s55.starts_with("96")) {
        record.p25 = record.p17;
        record.zast = 100;
    }
}

namespace {

QString nameOf(std::string_view field)
{
    // The length is passed along because a string_view need not end with a null character.
    return QString::fromUtf8(field.data(), qsizetype(field.size()));
}

/// As the file would give it: with a decimal point, and without the zeros that end its decimals.
QString figure(double value)
{
    QString text = QString::number(value, 'f', 6);
    // The six decimals guarantee a point that stops this loop: 30 is "30.000000" and ends as "30",
    // not "3", and 12.5 ends as "12.5".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

/// "věta 3" or "věty 3, 5, 8", and how many more beyond the first few.
QString recordsOf(const std::vector<int>& rows)
{
    constexpr std::size_t shown = 5;
    QStringList numbers;
    for (std::size_t each = 0; each < rows.size() && each < shown; ++each)
        numbers << QString::number(rows[each] + 1);
    QString text = (rows.size() == 1 ? "věta " : "věty ") + numbers.join(", ");
    // Seven rows give five numbers and "a dalších 2". The numbers shown count from 1, the rows
    // from 0.
    if (rows.size() > shown)
        text += QString(" a dalších %1").arg(rows.size() - shown);
    return text;
}

/// One line for each field and value, with the records that have them.
QStringList listed(const std::vector<ImportNotes::Note>& notes, bool withStored)
{
    std::vector<std::pair<ImportNotes::Note, std::vector<int>>> lines;
    for (const auto& note : notes) {
        // A linear search keeps the lines in the order in which their values first turned up.
        const auto same = std::ranges::find_if(lines, [&](const auto& line) {
            return line.first.field == note.field && line.first.read == note.read &&
                   line.first.stored == note.stored;
        });
        if (same == lines.end())
            lines.push_back({note, {note.row}});
        else
            same->second.push_back(note.row);
    }
    QStringList texts;
    for (const auto& [note, rows] : lines) {
        QString text = recordsOf(rows) + ", " + note.field + ": \"" + note.read + "\"";
        if (withStored)
            text += " uloženo jako \"" + note.stored + "\"";
        texts << text;
    }
    return texts;
}

} // namespace

void ImportNotes::noteCut(int row, const Record& record)
{
    for (const RecordField<Record>& field : Record::fields()) {
        const auto* text = std::get_if<std::string Record::*>(&field.member);
        if (!text)
            continue;
        if (std::ssize(record.**text) <= field.width) // no character is shorter than its byte
            continue;
        const QString read = QString::fromStdString(record.**text);
        // Widths count characters, while the stored text is UTF-8: "Příbram" has 9 bytes but 7
        // characters, so it passes the byte test above for a field of 8 only here, and isn't
        // noted.
        if (read.size() > field.width)
            cut_.push_back({row, nameOf(field.name), read, read.left(field.width).trimmed()});
    }
}

bool ImportNotes::noteImpossible(int row, const Record& record)
{
    // The list holds the notes of earlier records as well, so only its growth tells about this
    // one.
    const std::size_t before = impossible_.size();
    const auto check = [&](const char* field, double value, bool possible) {
        if (!possible)
            impossible_.push_back({row, field, figure(value), {}});
    };
    check("p17", record.p17, record.p17 >= 0);
    check("p25", record.p25, record.p25 >= 0);
    check("parc_m2", record.parc_m2, record.parc_m2 >= 0);
    check("p18", record.p18, record.p18 >= 0);
    check("obm", record.obm, record.obm >= 0);
    // Both ends of a range are allowed: 0 and 100 pass, 100.5 is noted. The record itself isn't
    // changed.
    check("zast", record.zast, record.zast >= 0 && record.zast <= 100);
    check("p22", record.p22, record.p22 >= 0 && record.p22 <= 10);
    check("p61", record.p61, record.p61 >= 0 && record.p61 <= 5);
    return impossible_.size() > before;
}

bool ImportNotes::dropTooWide(int row, Record& record)
{
    // The qualified name reaches the template; unqualified, this method would hide it.
    return orvela::dropTooWide(record, [&](std::string_view field, double value) {
        cut_.push_back({row, nameOf(field), figure(value), "0"});
    });
}

void ImportNotes::append(ImportNotes&& later)
{
    std::ranges::move(later.impossible_, std::back_inserter(impossible_));
    std::ranges::move(later.cut_, std::back_inserter(cut_));
    // Moved-from notes stay in their vectors with emptied texts, so the source is cleared.
    later = {};
}

void ImportNotes::followSelection(const Table& records, int firstNew)
{
    const int ind = records.fieldIndex("ind");
    std::vector<int> moved(records.count(), -1); // the row that each keeps, or none
    for (int row = 0, kept = 0; row < records.count(); ++row) {
        // Rows before firstNew stay even with a "*". With firstNew 2 and row 3 of five marked, the
        // rows become 0, 1, 2, none and 3, so a note on row 4 moves to row 3 and one on row 3
        // goes.
        if (row < firstNew || records[row].text(ind) != "*")
            moved[row] = kept++;
    }
    for (auto* notes : {&impossible_, &cut_}) {
        std::erase_if(*notes, [&](Note& note) {
            note.row = note.row < std::ssize(moved) ? moved[note.row] : -1;
            return note.row < 0;
        });
    }
}

void ImportNotes::tell() const
{
    if (impossible_.empty() && cut_.empty())
        return;
    QStringList text{"Některé hodnoty importovaného souboru nebylo možné převzít tak, jak je udává."};
    if (!impossible_.empty())
        text << ""
             << "Nepřípustné hodnoty, věty zůstaly neúplné a neoceněné:" << listed(impossible_, false);
    if (!cut_.empty())
        text << ""
             << "Hodnoty, které se nevešly do své položky (věta s takovým číslem zůstala neúplná a neoceněná;"
             << "zkrácené označení může sloučit dva porosty, zkontrolujte je před tiskem):"
             << listed(cut_, true);
    orvela::tell(text.join('\n'), "Zpráva o Importu dat");
}

QString firstOwner(const Table& records)
{
    for (int row = 0; row < records.count(); ++row) {
        if (!records[row].isDeleted())
            return records[row].text("ico");
    }
    return {};
}

std::vector<int> dropUnselected(Table& records, int firstNew, const std::vector<int>& damaged)
{
    const int ind = records.fieldIndex("ind");
    std::vector<bool> isDamaged(records.count());
    for (const int row : damaged) {
        // Row numbers outside the table are passed over.
        if (row >= 0 && row < records.count())
            isDamaged[row] = true;
    }
    Rows kept;
    std::vector<int> stillDamaged;
    for (int row = 0; row < records.count(); ++row) {
        if (row >= firstNew && records[row].text(ind) == "*")
            continue;
        if (isDamaged[row])
            stillDamaged.push_back(static_cast<int>(kept.size()));
        kept.push_back(row);
    }
    // A table with memos is copied all the same, so that its memos are always those of the copy.
    if (std::ssize(kept) < records.count() || records.layout().hasMemos())
        records = records.copyRows(kept);
    return stillDamaged;
}

CadastralNames cadastralNames(const Workspace& workspace)
{
    struct ByCode {
        QHash<QString, QString> shortCode, fullCode;
    };
    // The returned function shares ownership of the maps, so they outlive this call and aren't
    // duplicated when the function is copied. Without the list they stay empty and every lookup
    // gives an empty name.
    auto names = std::make_shared<ByCode>();
    if (const auto table = Table::readIfPresent(workspace.pthc + "katastry.dbf")) {
        const int name = table->fieldIndex("nazev_kata");
        const int code = table->fieldIndex("katuz");
        const int fullCode = table->fieldIndex("katuze_kod");
        // An insert replaces the name already held for a code, hence the backward order.
        for (int row = table->count() - 1; row >= 0; --row) { // so that the first row of a code stays
            if ((*table)[row].isDeleted())
                continue;
            names->shortCode.insert((*table)[row].text(code), (*table)[row].text(name).trimmed());
            names->fullCode.insert((*table)[row].text(fullCode), (*table)[row].text(name).trimmed());
        }
    }
    return [names](const QString& code) {
        if (code.trimmed().isEmpty())
            return QString();
        return names->shortCode.value(code, names->fullCode.value(code));
    };
}

} // namespace orvela
