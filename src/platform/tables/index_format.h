#pragma once

// A compound index is a set of B-trees, each under a header. The tree of the first header is the directory:
// its keys are the names of the tags, and its record numbers the positions of their headers.
// Numbers are little-endian, except in the entries of a branch.

namespace orvela::cdx {

constexpr int nodeSize = 512;
constexpr int tagNameSize = 10;
constexpr int longestKey = 240;

namespace header {
constexpr int size = 1024;
constexpr int rootAt = 0;
constexpr int keySizeAt = 12;
constexpr int optionsAt = 14;
constexpr int signatureAt = 15;
constexpr int conditionStartAt = 504;
constexpr int conditionSizeAt = 506;
constexpr int expressionSizeAt = 510;
constexpr int textsAt = 512; ///< the key's expression and the condition, each closed by a zero

enum Option { HasCondition = 0x08, Compact = 0x20, Compound = 0x40, Directory = 0x80 };
} // namespace header

namespace node {
constexpr int kindAt = 0;
constexpr int countAt = 2;
constexpr int leftAt = 4; ///< the neighbours on the same level, or -1
constexpr int rightAt = 8;

enum Kind { Branch = 0, Root = 1, Leaf = 2 };
} // namespace node

/// An entry is the last key of a child, its record number, and the child's position.
namespace branch {
constexpr int entriesAt = 12;
constexpr int numbersSize = 8;
} // namespace branch

/// An entry packs three numbers: the record, how many bytes the key shares with the one before, and how many
/// bytes of padding it ends with. The bytes in between are stacked from the end of the node.
namespace leaf {
constexpr int freeAt = 12;
constexpr int recordMaskAt = 14;
constexpr int sharedMaskAt = 18;
constexpr int paddingMaskAt = 19;
constexpr int recordBitsAt = 20;
constexpr int sharedBitsAt = 21;
constexpr int paddingBitsAt = 22;
constexpr int entrySizeAt = 23;
constexpr int entriesAt = 24;
} // namespace leaf

} // namespace orvela::cdx
