#include "platform/basics/prefetch.h"
#include "platform/files/code_page.h"
#include "platform/files/failure.h"
#include "platform/files/safe_save.h"
#include "platform/files/system_calls.h"
#include "platform/tables/bytes.h"
#include "platform/tables/index_file.h"
#include "platform/tables/index_format.h"
#include "platform/tables/index_tree.h"
#include "platform/tables/key_column.h"

#include <algorithm>
#include <map>

namespace orvela {
namespace {

using namespace cdx;

constexpr int lookAhead = 8; ///< rows

std::string storedKey(const Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    return text ? encoded(*text).toStdString() : plainKey(value);
}

/// A term of a key, with the room that it takes in the stored key.
struct Term {
    Term(const Table& table, const Expression& expression)
        : type(expression.type()), column(table, expression, storedKey)
    {
        // A blank record gives the size even when the table is empty.
        Table sample = table.copyStructure();
        size = storedKey(expression(sample[sample.append()])).size();
        for (const std::string& key : column.keys())
            size = std::max(size, key.size());
        for (const std::string& key : column.keys())
            paddedKeys.append(key).append(size - key.size(), ' ');
    }

    const char* keyOf(int row) const { return paddedKeys.data() + column.rankOf(row) * size; }

    bool isRagged() const
    {
        return std::ranges::any_of(column.keys(), [&](const std::string& key) { return key.size() != size; });
    }

    FieldType type;
    KeyColumn column;
    std::size_t size = 0;
    std::string paddedKeys;
};

std::size_t sizeOf(const std::vector<const Term*>& terms)
{
    std::size_t size = 0;
    for (const Term* term : terms)
        size += term->size;
    return size;
}

class IndexWriter {
public:
    explicit IndexWriter(const Table& table) : table_(table), file_(header::size, '\0')
    {
        constexpr qsizetype usualEntrySize = 8;
        file_.reserve(usualEntrySize * table.count() * std::ssize(table.tags()));
        os::prepareToFill(file_.data(), file_.capacity());
    }

    void addTag(const Tag& tag)
    {
        const qint64 position = file_.size();
        const QByteArray name = encodedInCapitals(tag.name);
        if (name.size() > tagNameSize ||
            !directory_.emplace(name.leftJustified(tagNameSize), position).second)
            throw Failure("Pořadí \"" + tag.name + "\" má příliš dlouhé nebo již použité jméno.");
        file_.append(header::size, '\0');

        const std::vector<const Term*> terms = termsFor(tag.key);
        const int keySize = static_cast<int>(std::clamp<std::size_t>(sizeOf(terms), 1, longestKey));
        const qint64 root = addTree(terms, keySize, sortedRows(terms, tag.condition));
        fillHeader(position, root, keySize, tag.condition.isEmpty() ? 0 : header::HasCondition, tag);
    }

    /// The directory comes last, so that a file cut anywhere is known to be damaged.
    QByteArray finish()
    {
        IndexTree tree(file_, tagNameSize, ' ', static_cast<quint32>(file_.size()));
        for (const auto& [name, position] : directory_)
            tree.add(name.toStdString(), static_cast<quint32>(position));
        fillHeader(0, tree.finish(), tagNameSize, header::Directory, {});
        return std::move(file_);
    }

private:
    const Term* term(const QString& text)
    {
        return &terms_.try_emplace(text, table_, Expression(text, table_)).first->second;
    }

    std::vector<const Term*> termsFor(const QString& key)
    {
        std::vector<const Term*> terms;
        for (const QString& text : termsOf(key))
            terms.push_back(term(text));

        // Trimmed texts close up when they are joined, so such a key can't be sorted term by term.
        const auto isText = [](const Term* term) { return term->type == FieldType::Character; };
        if (terms.size() > 1 && std::ranges::all_of(terms, isText) &&
            std::ranges::any_of(terms, &Term::isRagged))
            return {term(key)};
        return terms;
    }

    Rows sortedRows(const std::vector<const Term*>& terms, const QString& condition) const
    {
        const Filter isTaken = filterOf(condition, table_);
        Rows rows;
        for (int row = 0; row < table_.count(); ++row) {
            if (!isTaken || isTaken(table_[row]))
                rows.push_back(row);
        }
        for (auto term = terms.rbegin(); term != terms.rend(); ++term)
            (*term)->column.sort(rows);
        return rows;
    }

    qint64 addTree(const std::vector<const Term*>& terms, int keySize, const Rows& rows)
    {
        const bool isNumber =
            terms.size() == 1 && (terms[0]->type == FieldType::Numeric || terms[0]->type == FieldType::Date);
        IndexTree tree(file_, keySize, isNumber ? '\0' : ' ', table_.count());
        std::string key(std::max<std::size_t>(sizeOf(terms), keySize), ' ');
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            // Rows of the same key lie side by side; it is made once for all of them.
            const bool isLastKey = row != rows.begin() && std::ranges::all_of(terms, [&](const Term* term) {
                                       return term->column.rankOf(*row) == term->column.rankOf(row[-1]);
                                   });
            // The rows come in the order of the key, so their keys lie all over the memory.
            if (rows.end() - row > lookAhead) {
                for (const Term* term : terms)
                    prefetch({term->keyOf(row[lookAhead]), term->size});
            }
            if (!isLastKey) {
                char* next = key.data();
                for (const Term* term : terms)
                    next = std::copy_n(term->keyOf(*row), term->size, next);
            }
            tree.add(std::string_view(key).substr(0, keySize), *row + 1, isLastKey);
        }
        return tree.finish();
    }

    void fillHeader(qint64 position, qint64 root, int keySize, int options, const Tag& tag)
    {
        const QByteArray expression = encoded(tag.key) + '\0';
        const QByteArray condition = encoded(tag.condition) + '\0';
        if (expression.size() + condition.size() > header::size - header::textsAt)
            throw Failure("Pořadí \"" + tag.name + "\" má příliš dlouhý klíč nebo podmínku.");

        char* const bytes = file_.data() + position;
        putLittleEndian<quint32>(bytes + header::rootAt, root);
        putLittleEndian<quint16>(bytes + header::keySizeAt, keySize);
        putLittleEndian<quint8>(bytes + header::optionsAt, header::Compact | header::Compound | options);
        putLittleEndian<quint8>(bytes + header::signatureAt, 1);
        putLittleEndian<quint16>(bytes + header::conditionStartAt, expression.size());
        putLittleEndian<quint16>(bytes + header::conditionSizeAt, condition.size());
        putLittleEndian<quint16>(bytes + header::expressionSizeAt, expression.size());
        std::ranges::copy(expression + condition, bytes + header::textsAt);
    }

    const Table& table_;
    QByteArray file_;
    std::map<QByteArray, qint64> directory_;
    std::map<QString, Term> terms_; ///< tags share many of them
};

} // namespace

void writeIndex(const Table& table, SafeSave& file)
{
    IndexWriter writer(table);
    for (const Tag& tag : table.tags())
        writer.addTag(tag);
    file.write(writer.finish());
}

void saveIndex(const Table& table)
{
    SafeSave file(indexPathOf(table.path()));
    writeIndex(table, file);
    file.commit();
}

} // namespace orvela
