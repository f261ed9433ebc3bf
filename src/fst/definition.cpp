/*
 * Cuts each field line of a definition file at a fixed width into a field name and a lower-cased
 * column name, and keeps the pairs in the order of the file.
 */
#include "fst/definition.h"

#include "platform/files/code_page.h"
#include "platform/files/safe_save.h"

namespace orvela {
namespace {

constexpr int nameWidth = 14;

bool isFieldLine(const QString& line)
{
    // The test for an empty line comes first, as `front` needs a character.
    return !line.isEmpty() && line.front().unicode() >= 'A' && line.front().unicode() <= 'z';
}

} // namespace

std::vector<DefinitionLine> readDefinition(const QString& path)
{
    std::vector<DefinitionLine> lines;
    for (QString line : decoded(readFile(path)).split('\n')) {
        line.remove('\r');
        if (isFieldLine(line))
            lines.push_back({line.left(nameWidth).trimmed(), line.mid(nameWidth).trimmed().toLower()});
    }
    return lines;
}

} // namespace orvela
