#include "platform/basics/parallel.h"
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
#include <mutex>
#include <set>

namespace orvela {
namespace {

using namespace cdx;

constexpr int lookAhead = 8; ///< rows
constexpr qsizetype usualEntrySize = 8;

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

/// A term, parsed on the calling thread and worked out for all records by the first tag that needs it.
/// What fails is kept, to fail each tag that needs the term at the step where it did so before.
class TermSlot {
public:
    void parse(const QString& text, const Table& table)
    {
        try {
            expression_.emplace(text, table);
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    /// May be asked by several threads at once.
    const Term* term(const Table& table)
    {
        std::call_once(made_, [&] {
            if (failure_)
                return;
            try {
                term_.emplace(table, *expression_);
            } catch (...) {
                failure_ = std::current_exception();
            }
        });
        if (failure_)
            std::rethrow_exception(failure_);
        return &*term_;
    }

private:
    std::optional<Expression> expression_;
    std::exception_ptr failure_;
    std::once_flag made_;
    std::optional<Term> term_;
};

/// A tag on its way into the file: what it needs, found on the calling thread, and its tree, built on its
/// own.
struct TagWork {
    const Tag* tag;
    QByteArray name;
    std::exception_ptr failure;          ///< of the name or the key, on the calling thread
    std::exception_ptr conditionFailure; ///< of its parsing, on the calling thread
    QStringList termTexts;
    Filter isTaken;

    QByteArray nodes; ///< the tree, written from position 0
    qint64 root = 0;
    int keySize = 0;
};

class IndexWriter {
public:
    explicit IndexWriter(const Table& table) : table_(table) {}

    /// The tags are worked out at once, each in its own piece, after `meanwhile` in a piece of its own.
    /// Should some fail, the first of them throws, with what it threw when they were done one after the
    /// other.
    void build(const Tags& tags, const std::function<void()>& meanwhile)
    {
        std::set<QByteArray> names;
        for (const Tag& tag : tags)
            works_.push_back(prepared(tag, names));

        const int pieces = 1 + std::ssize(works_);
        inPieces(pieces, table_.count() < recordsWorthAThread ? pieces : 1, [&](int begin, int end) {
            for (int piece = begin; piece < end; ++piece) {
                if (piece > 0)
                    build(works_[piece - 1]);
                else if (meanwhile)
                    meanwhile();
            }
        });
    }

    /// Each tag's header, then its tree; the directory comes last, so that a file cut anywhere is known to be
    /// damaged.
    void write(SafeSave& file)
    {
        std::vector<TagWork>& works = works_;
        std::map<QByteArray, qint64> directory;
        std::vector<QByteArray> headers;
        qint64 size = header::size;
        for (TagWork& work : works) {
            directory.emplace(work.name.leftJustified(tagNameSize), size);
            const qint64 treePosition = size + header::size;
            moveTree(work.nodes, work.keySize, treePosition);
            headers.push_back(headerOf(treePosition + work.root, work.keySize,
                                       work.tag->condition.isEmpty() ? 0 : header::HasCondition, *work.tag));
            size = treePosition + work.nodes.size();
        }
        QByteArray directoryNodes;
        IndexTree tree(directoryNodes, tagNameSize, ' ', static_cast<quint32>(size));
        for (const auto& [name, position] : directory)
            tree.add(name.toStdString(), static_cast<quint32>(position));
        const qint64 root = tree.finish();
        moveTree(directoryNodes, tagNameSize, size);

        file.write(headerOf(size + root, tagNameSize, header::Directory, {}));
        for (std::size_t tag = 0; tag < works.size(); ++tag) {
            file.write(headers[tag]);
            file.write(std::exchange(works[tag].nodes, {}));
        }
        file.write(directoryNodes);
    }

private:
    /// The steps that read nothing of the records, in the order in which a tag took them, up to the first
    /// that fails.
    TagWork prepared(const Tag& tag, std::set<QByteArray>& names)
    {
        TagWork work{.tag = &tag, .name = encodedInCapitals(tag.name)};
        try {
            if (work.name.size() > tagNameSize || !names.insert(work.name.leftJustified(tagNameSize)).second)
                throw Failure("Pořadí \"" + tag.name + "\" má příliš dlouhé nebo již použité jméno.");
            work.termTexts = termsOf(tag.key);
        } catch (...) {
            work.failure = std::current_exception();
            return work;
        }
        for (const QString& text : work.termTexts)
            slot(text);
        if (work.termTexts.size() > 1)
            slot(tag.key); // in case the terms can't be sorted one by one
        try {
            work.isTaken = filterOf(tag.condition, table_);
        } catch (...) {
            work.conditionFailure = std::current_exception();
        }
        return work;
    }

    TermSlot& slot(const QString& text)
    {
        const auto [place, isNew] = slots_.try_emplace(text);
        if (isNew)
            place->second.parse(text, table_);
        return place->second;
    }

    /// Reads the records and writes the tree; the slots alone are shared with other tags.
    void build(TagWork& work)
    {
        if (work.failure)
            std::rethrow_exception(work.failure);
        std::vector<const Term*> terms;
        for (const QString& text : work.termTexts)
            terms.push_back(slots_.find(text)->second.term(table_));
        // Trimmed texts close up when they are joined, so such a key can't be sorted term by term.
        const auto isText = [](const Term* term) { return term->type == FieldType::Character; };
        if (terms.size() > 1 && std::ranges::all_of(terms, isText) &&
            std::ranges::any_of(terms, &Term::isRagged))
            terms = {slots_.find(work.tag->key)->second.term(table_)};
        if (work.conditionFailure)
            std::rethrow_exception(work.conditionFailure);

        work.keySize = static_cast<int>(std::clamp<std::size_t>(sizeOf(terms), 1, longestKey));
        work.nodes.reserve(usualEntrySize * table_.count());
        os::prepareToFill(work.nodes.data(), work.nodes.capacity());
        work.root = addTree(work.nodes, terms, work.keySize, sortedRows(terms, work.isTaken));
        headerTexts(*work.tag); // fails here as before, though it is written later
    }

    Rows sortedRows(const std::vector<const Term*>& terms, const Filter& isTaken) const
    {
        Rows rows;
        for (int row = 0; row < table_.count(); ++row) {
            if (!isTaken || isTaken(table_[row]))
                rows.push_back(row);
        }
        for (auto term = terms.rbegin(); term != terms.rend(); ++term)
            (*term)->column.sort(rows);
        return rows;
    }

    qint64 addTree(QByteArray& nodes, const std::vector<const Term*>& terms, int keySize,
                   const Rows& rows) const
    {
        const bool isNumber =
            terms.size() == 1 && (terms[0]->type == FieldType::Numeric || terms[0]->type == FieldType::Date);
        IndexTree tree(nodes, keySize, isNumber ? '\0' : ' ', table_.count());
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

    /// The key's expression and the condition, each closed by a zero, as the header holds them.
    static std::pair<QByteArray, QByteArray> headerTexts(const Tag& tag)
    {
        QByteArray expression = encoded(tag.key) + '\0';
        QByteArray condition = encoded(tag.condition) + '\0';
        if (expression.size() + condition.size() > header::size - header::textsAt)
            throw Failure("Pořadí \"" + tag.name + "\" má příliš dlouhý klíč nebo podmínku.");
        return {std::move(expression), std::move(condition)};
    }

    static QByteArray headerOf(qint64 root, int keySize, int options, const Tag& tag)
    {
        const auto [expression, condition] = headerTexts(tag);
        QByteArray block(header::size, '\0');
        char* const bytes = block.data();
        putLittleEndian<quint32>(bytes + header::rootAt, root);
        putLittleEndian<quint16>(bytes + header::keySizeAt, keySize);
        putLittleEndian<quint8>(bytes + header::optionsAt, header::Compact | header::Compound | options);
        putLittleEndian<quint8>(bytes + header::signatureAt, 1);
        putLittleEndian<quint16>(bytes + header::conditionStartAt, expression.size());
        putLittleEndian<quint16>(bytes + header::conditionSizeAt, condition.size());
        putLittleEndian<quint16>(bytes + header::expressionSizeAt, expression.size());
        std::ranges::copy(expression + condition, bytes + header::textsAt);
        return block;
    }

    const Table& table_;
    std::map<QString, TermSlot> slots_; ///< tags share many terms
    std::vector<TagWork> works_;
};
} // namespace

void writeIndex(const Table& table, SafeSave& file, const std::function<void()>& meanwhile)
{
    IndexWriter writer(table);
    writer.build(table.tags(), meanwhile);
    writer.write(file);
}

void saveIndex(const Table& table, const std::function<void()>& meanwhile)
{
    IndexWriter writer(table);
    writer.build(table.tags(), meanwhile);
    SafeSave file(indexPathOf(table.path()));
    writer.write(file);
    file.commit();
}

} // namespace orvela
