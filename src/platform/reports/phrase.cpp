#include "platform/reports/phrase.h"

#include "platform/files/code_page.h"
#include "platform/files/czech.h"
#include "platform/files/failure.h"
#include "platform/tables/field_codec.h"
#include "platform/tables/record_layout.h"

#include <QRegularExpression>
#include <QVarLengthArray>

namespace orvela {
namespace {

/// With only the decimals that it needs and no groups, as years and codes are written.
QString plainNumber(double value)
{
    QString text = czechNumber(value, 4, Groups::None);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith(','))
        text.chop(1);
    return text;
}

/// A field on its own is read as it is: an expression would pad it with blanks that only have to go again.
Expression::Name formulaOf(const QString& text, const Table& table, const Expression::Names& names)
{
    if (const auto field = table.findField(text)) {
        const Expression::Name read{{}, [field = *field](Row row) { return row.value(field); }};
        if (table.fields()[*field].type == FieldType::Memo) // its bytes only say where the text is
            return read;
        return {read.type, read.value, std::vector{*field}};
    }
    const Expression formula(text, table, names);
    return {{}, formula, formula.sources()};
}

/// An annex puts millions of short texts together, so they grow on the stack.
using Draft = QVarLengthArray<QChar, 128>;

bool isBlank(QChar character)
{
    return character <= u' ' || character.isSpace();
}

/// Without the blanks around it, and with blanks in place of line ends.
void appendOnOneLine(Draft& draft, QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    for (const QChar character : text)
        draft.push_back(std::max(character, QChar(u' ')));
}

/// The same for a character field of the row, decoded in place: most pieces of an annex's texts are such
/// fields, and a text made for each of them took much of an annex's time.
void appendFieldOnOneLine(Draft& draft, Row row, int field)
{
    const RecordLayout& layout = row.table().layout();
    const std::string_view bytes = withoutPadding(layout.columns()[field].in(row.bytes()));
    const auto start = draft.size();
    draft.resize(start + std::ssize(bytes));
    QChar* const begin = draft.data() + start;
    decodeInto(QByteArrayView(bytes.data(), std::ssize(bytes)), layout.codePage(), begin);

    const QChar* first = begin;
    const QChar* last = draft.data() + draft.size();
    while (first != last && isBlank(*first))
        ++first;
    while (last != first && isBlank(last[-1]))
        --last;
    QChar* kept = begin;
    for (; first != last; ++first)
        *kept++ = std::max(*first, QChar(u' '));
    draft.resize(kept - draft.data());
}

QString shown(Value value, std::optional<int> decimals)
{
    if (auto* text = std::get_if<QString>(&value))
        return std::move(*text);
    if (const auto* number = std::get_if<double>(&value))
        return decimals ? czechNumber(*number, *decimals) : plainNumber(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "ano" : "ne";
    return std::get<QDate>(value).toString("d. M. yyyy").replace(' ', QChar::Nbsp);
}

} // namespace

Phrase::Phrase(const QString& text, const Table& table, const Expression::Names& names)
{
    static const QRegularExpression token(R"(\{([^{}]*?)(?::(\d))?\}|[^\[\]{}]+|.)");
    const auto refuse = [&] { throw Failure(QString("V textu „%1“ nesouhlasí závorky.").arg(text)); };

    bool inBrackets = false;
    std::vector<std::optional<std::vector<int>>> sources;
    for (const auto& match : token.globalMatch(text)) {
        const QString word = match.captured();
        if (word == (inBrackets ? "]" : "[")) {
            inBrackets = !inBrackets;
            sections_.push_back({.optional = inBrackets});
            continue;
        }
        if (word.size() == 1 && QString("[]{}").contains(word))
            refuse();
        if (sections_.empty())
            sections_.emplace_back();
        Piece& piece = sections_.back().pieces.emplace_back();
        if (!word.startsWith('{')) {
            piece.literal = word;
            continue;
        }
        Expression::Name formula = formulaOf(match.captured(1), table, names);
        piece.formula = std::move(formula.value);
        if (const auto field = table.findField(match.captured(1));
            field && table.fields()[*field].type == FieldType::Character)
            piece.textField = *field;
        sources.push_back(std::move(formula.sources));
        if (match.hasCaptured(2))
            piece.decimals = match.captured(2).toInt();
    }
    if (inBrackets)
        refuse();

    std::vector<const std::optional<std::vector<int>>*> parts;
    for (const auto& part : sources)
        parts.push_back(&part);
    sources_ = sourcesOf(parts);
    if (!sources_)
        return;
    memory_ = std::make_shared<Memory>();
    for (const int field : *sources_) {
        const StoredField& column = table.layout().columns()[field];
        memory_->columns.emplace_back(column.offset, column.size);
    }
}

QString Phrase::operator()(Row row) const
{
    if (!memory_)
        return composed(row);
    Memory& memory = *memory_;
    const std::string_view record = row.bytes();
    memory.next.clear();
    for (const auto& [offset, size] : memory.columns)
        memory.next.append(record.substr(offset, size));
    if (memory.table != &row.table() || memory.next != memory.bytes) {
        memory.text = composed(row);
        memory.bytes.swap(memory.next);
        memory.table = &row.table(); // whose code page the text also depends on
    }
    return memory.text;
}

QString Phrase::composed(Row row) const
{
    Draft text;
    for (const Section& section : sections_) {
        const auto start = text.size();
        for (const Piece& piece : section.pieces) {
            if (!piece.formula) {
                text.append(piece.literal.constData(), piece.literal.size());
                continue;
            }
            const auto before = text.size();
            bool isZero = false;
            if (piece.textField >= 0) {
                appendFieldOnOneLine(text, row, piece.textField);
            } else {
                Value value = piece.formula(row);
                isZero = value == Value(0.0);
                appendOnOneLine(text, shown(std::move(value), piece.decimals));
            }
            if (section.optional && (isZero || text.size() == before)) {
                text.resize(start);
                break;
            }
        }
    }
    return QStringView(text).trimmed().toString();
}

} // namespace orvela
