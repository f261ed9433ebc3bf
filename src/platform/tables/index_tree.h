#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace orvela {

/// Appends one B-tree to an index file, from the leaves up.
class IndexTree {
public:
    /// `padding` is the byte that short keys end with.
    IndexTree(QByteArray& file, int keySize, char padding, quint32 largestRecord);

    /// Keys come in order, each of the full size. `isLastKey` says that the key is the one added last, which
    /// spares comparing and trimming it.
    void add(std::string_view key, quint32 record, bool isLastKey = false);

    /// Returns the position of the root.
    qint64 finish();

private:
    /// A node, as its parent refers to it.
    struct Child {
        std::string lastKey;
        quint32 lastRecord = 0;
        qint64 position = 0;
    };

    char* node() { return file_.data() + level_.back().position; }
    void beginNode(int kind);
    void beginLeaf();
    void addToBranch(const Child& child);

    QByteArray& file_;
    int keySize_;
    char padding_;
    int lengthBits_; ///< of the two lengths in a leaf's entry
    int entrySize_;
    int recordBits_;

    std::vector<Child> level_; ///< the nodes of the level being written; the last one is being filled
    int count_ = 0;            ///< its entries
    int free_ = 0;             ///< its free bytes, if it is a leaf
};

/// Nodes refer to each other by their positions in the file. A tree written on its own, from position 0 of
/// `nodes`, is made to refer to its nodes as they will lie from `position` of the file on.
void moveTree(QByteArray& nodes, int keySize, qint64 position);

} // namespace orvela
