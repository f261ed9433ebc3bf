#include "fst/converted_table.h"

#include "platform/basics/parallel.h"
#include "platform/basics/rounding.h"
#include "platform/files/failure.h"
#include "platform/tables/field_codec.h"
#include "platform/tables/record_layout.h"

namespace orvela {
namespace {

Field text(const char* name, int width)
{
    return {name, FieldType::Character, width};
}

Field number(const char* name, int width, int decimals = 0)
{
    return {name, FieldType::Numeric, width, decimals};
}

/// How a text column takes its value: trimmed, or without any blank (the stand group keeps them, since groups
/// differ by them), or as a species code. Told once for each column, not for each value.
enum class TextKind { Trimmed, LosesBlanks, Species };

TextKind textKind(const QString& column)
{
    if (column == "dil" || column == "por")
        return TextKind::LosesBlanks;
    return column == "dr_zkr" ? TextKind::Species : TextKind::Trimmed;
}

/// "5" and " 5" are the same species; the list writes it with the blank.
QString speciesCode(QStringView trimmed)
{
    return trimmed.size() == 1 && trimmed.front().isDigit() ? ' ' + trimmed.toString() : trimmed.toString();
}

/// Digits with a decimal point or comma between them, and perhaps a minus before them, as most numbers of a
/// plan are written: worked out at once, and exactly, as long as the digits and the power of ten are whole
/// numbers that a double holds. Empty for any other text.
std::optional<double> plainNumber(QStringView text)
{
    const bool isNegative = text.startsWith(u'-');
    const QStringView unsignedText = text.sliced(isNegative);
    qint64 digits = 0;
    int count = 0;
    int decimals = -1; // none before a point
    for (const QChar character : unsignedText) {
        const char16_t code = character.unicode();
        if (code >= '0' && code <= '9') {
            if (++count > exactDigits) // more than a double holds exactly, and soon more than `digits`
                return std::nullopt;
            digits = digits * 10 + (code - '0');
            decimals += decimals >= 0;
        } else if ((code == '.' || code == ',') && decimals < 0 && count > 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    const int wholeDigits = decimals > 0 ? count - decimals : count;
    if (count == 0 || decimals == 0 || (wholeDigits > 1 && unsignedText.front() == '0'))
        return std::nullopt;
    const double whole = isNegative ? -static_cast<double>(digits) : static_cast<double>(digits);
    return decimals > 0 ? whole / powersOfTen[decimals] : whole;
}

/// A number with a decimal point or comma.
double numberOf(QStringView trimmed, bool& isNumber)
{
    if (const std::optional<double> plain = plainNumber(trimmed))
        return *plain;
    if (trimmed.contains(u','))
        return trimmed.toString().replace(',', '.').toDouble(&isNumber);
    return trimmed.toDouble(&isNumber);
}

/// A thread's share of the records that are converted at once.
constexpr int recordsAPiece = 1024;

} // namespace

Table emptyConvertedTable()
{
    return Table({
        number("odd", 5),
        text("dil", 3),
        text("por", 3),
        text("pas_ohr", 1),
        text("ku_naz", 40),
        text("etaz", 2),
        text("psk", 10),
        text("dr_zkr", 6),
        text("lt", 6),
        text("tloustka", 6),
        number("obmyti", 4),
        number("vek", 4),
        number("etaz_pp", 12, 4),
        number("zakm", 5, 1),
        number("zast", 6, 2),
        number("bon_a", 5, 1),
        number("bon_r", 2),
        number("hs", 3),
        number("imise", 1),
        number("dr_zas_cel", 12, 2),
        number("dr_to", 12, 2),
        number("dr_tv", 12, 2),
        text("m_z_zasoby", 4),
        text("bzl", 10),
        number("bzl_p", 12, 4),
        text("jp", 10),
        number("jp_p", 12, 4),
        number("druh_poz", 3),
    });
}

Table convertedTable(const FstLines& file, const std::vector<DefinitionLine>& definition, const QString& path)
{
    Table table = emptyConvertedTable();
    // For each column of the table that the file feeds, the position of its field in the file. Where several
    // fields feed one column, the first of them that a record fills gives its value.
    struct Source {
        int column;
        qsizetype position;
        TextKind kind;
    };
    std::vector<Source> sources;
    for (const DefinitionLine& line : definition) {
        const auto column = table.findField(line.column);
        const auto found = std::ranges::find_if(file.fields, [&](const QString& name) {
            return name.compare(line.field, Qt::CaseInsensitive) == 0;
        });
        const qsizetype position = found == file.fields.end() ? -1 : found - file.fields.begin();
        if (column && position >= 0)
            sources.push_back({*column, position, textKind(table.layout().columns()[*column].field.name)});
    }

    // The records are made on every core, each into bytes of its own, and appended in the file's order.
    // A field that means what it is set to keeps its bytes, as `Table::set` keeps them; every column starts
    // blank and is set again only while its sources are blank, so a number of 0 leaves its blank 0.
    const RecordLayout& layout = table.layout();
    const std::string blank(table.blankRecord());
    const int count = static_cast<int>(file.records.size());
    std::vector<std::string> made(std::min(count, recordsAPiece * threadCount()));
    // Before the records: "@", "&", the count of fields, their names and the count of records.
    const qsizetype firstRecordLine = file.fields.size() + 5;
    const auto make = [&](int record, int slot) {
        thread_local std::vector<QStringView> values;
        splitRecord(file.records[record], values);
        std::string& bytes = made[slot];
        bytes = blank;
        std::vector<bool> filled(layout.columns().size());
        for (const auto& [column, position, kind] : sources) {
            if (filled[column])
                continue;
            const StoredField& stored = layout.columns()[column];
            const Field& field = stored.field;
            const QStringView value = values[position];
            const QStringView trimmed = value.trimmed();
            filled[column] = !trimmed.isEmpty();
            const auto fail = [&](const QString& cause) {
                throw FileFailure(path, QString("má na řádku %1 ve větě %2 v položce %3 %4")
                                            .arg(firstRecordLine + record)
                                            .arg(record + 1)
                                            .arg(file.fields[position], cause));
            };
            const std::span<char> place(bytes.data() + stored.offset, std::size_t(stored.size));
            if (field.type == FieldType::Numeric) {
                bool isNumber = true;
                const double figure = trimmed.isEmpty() ? 0 : numberOf(trimmed, isNumber);
                if (!isNumber)
                    fail("hodnotu \"" + value.toString() + "\", která není číslem");
                if (figure != storedNumber(stored.in(bytes)) && !storeNumber(figure, field.decimals, place))
                    fail("hodnotu \"" + value.toString() + "\", která se do tabulky nevejde");
            } else {
                QString text;
                if (kind == TextKind::LosesBlanks)
                    text = value.toString().remove(' ');
                else if (kind == TextKind::Species)
                    text = speciesCode(trimmed);
                const QStringView taken = kind == TextKind::Trimmed ? trimmed : QStringView(text);
                if (taken.size() > field.width)
                    fail("hodnotu \"" + taken.toString() + "\", delší než " + QString::number(field.width) +
                         " znaků");
                const QByteArray encodedText = encoded(taken, layout.codePage());
                storeText(std::string_view(encodedText.constData(), encodedText.size()), place);
            }
        }
    };
    table.reserve(count);
    inPiecesKeptInOrder(count, recordsAPiece, make,
                        [&](int, int slot) { table.setBytes(table.append(), made[slot]); });
    return table;
}

} // namespace orvela
