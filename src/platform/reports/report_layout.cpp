/*
 * Turns layout files into a ReportLayout, or throws a FileFailure at the first fault. Each line is
 * cut into a keyword and an argument: a line that starts at the margin sets a value or opens a
 * block, and an indented one describes the block last opened. An included file is read on the spot
 * into the same layout, so its statements take effect where the include stands. Rules that span
 * several statements are checked only after everything is read. Formulas and phrases are stored as
 * plain text and not examined here.
 */
#include "platform/reports/report_layout.h"

#include "platform/files/failure.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"

#include <QStringDecoder>

#include <algorithm>

namespace orvela {
namespace {

constexpr int mostDecimals = 9;

// The parts are joined as they are, so `folder` has to end with its separator.
QString layoutPath(const QString& folder, const QString& name)
{
    return folder + name + ".layout";
}

/// A line of a layout: its first word and the rest.
struct Statement {
    QString path;
    int line = 0;
    QString keyword;
    QString argument;

    [[noreturn]] void refuse(const QString& cause) const
    {
        // The cause goes in last: it may quote the layout, and a "%2" in it would otherwise be
        // taken for a placeholder.
        throw FileFailure(path, QString("má chybu na řádku %1: %2").arg(line).arg(cause));
    }

    [[noreturn]] void refuseKeyword() const { refuse(QString("slovo „%1“ sem nepatří").arg(keyword)); }

    ReportLayout::Named named() const
    {
        const auto sign = argument.indexOf('=');
        // Position 0 is refused as well as -1, since the name before the sign would be empty. Only
        // the first sign divides: "a = b = c" gives the name "a" and the text "b = c".
        if (sign < 1)
            refuse("chybí název a znak „=“");
        return {argument.first(sign).trimmed(), argument.sliced(sign + 1).trimmed()};
    }
};

void describe(ReportLayout::Column& column, const Statement& statement)
{
    if (statement.keyword == "unit") {
        column.unit = statement.argument;
    } else if (statement.keyword == "text") {
        column.text = statement.argument;
    } else if (statement.keyword == "number") {
        column.number = statement.argument;
    } else if (statement.keyword == "when") {
        column.when = statement.argument;
    } else if (statement.keyword == "sum") {
        column.sum = true;
    } else if (statement.keyword == "decimals") {
        bool isNumber = false;
        // A failed conversion yields 0, which lies within the range, so the flag has to be tested
        // too.
        column.decimals = statement.argument.toInt(&isNumber);
        if (!isNumber || column.decimals < 0 || column.decimals > mostDecimals)
            statement.refuse(QString("počet desetinných míst má být 0 až %1").arg(mostDecimals));
    } else {
        statement.refuseKeyword();
    }
}

void describe(ReportLayout::Group& group, const Statement& statement)
{
    if (statement.keyword == "heading")
        group.heading = statement.argument;
    else if (statement.keyword == "total")
        group.total = statement.argument;
    else if (statement.keyword == "without")
        group.without << statement.argument;
    else
        statement.refuseKeyword();
}

void describe(ReportLayout::Fact& fact, const Statement& statement)
{
    if (statement.keyword == "when")
        fact.when = statement.argument;
    else
        statement.refuseKeyword();
}

void describe(ReportLayout::Note& note, const Statement& statement)
{
    // Arguments come without outer blanks, so the one that parts the joined lines is added here.
    if (statement.keyword == "and")
        note.text += ' ' + statement.argument;
    else if (statement.keyword == "when")
        note.when = statement.argument;
    else
        statement.refuseKeyword();
}

class LayoutParser {
public:
    LayoutParser(const QString& folder, const LayoutSource& source) : folder_(folder), source_(source) {}

    ReportLayout parse(const QString& name)
    {
        layout_.path = layoutPath(folder_, name);
        readStatements(name);
        checkColumns();
        // The layout is moved out of the parser, so a parser serves for one call.
        return std::move(layout_);
    }

private:
    void readStatements(const QString& name)
    {
        // Noted before the content is read, so that a file that includes itself is already
        // refused.
        namesRead_ << name;
        const QString path = layoutPath(folder_, name);
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder converts only when its result becomes a QString, so the type is spelled out:
        // with `auto`, the error check below would come before the decoding.
        const QString content = utf8(source_(path));
        if (utf8.hasError())
            throw FileFailure(path, "není text v kódování UTF-8");

        int number = 0;
        // Local to each file: an included file can't continue a block of the file that includes
        // it, and after an include the block is "include", which takes no indented lines.
        QString block; // the keyword that indented lines belong to
        for (const QString& line : content.split('\n')) {
            // Blank lines and comments count too, so that messages give the line as an editor
            // shows it.
            ++number;
            // Also drops the '\r' of a Windows line end and makes each run of blanks inside an
            // argument a single one.
            const QString words = line.simplified();
            if (words.isEmpty() || words.startsWith('#'))
                continue;
            // "column Cena celkem" gives the keyword "column" and the argument "Cena celkem"; a
            // lone word gives an empty argument.
            const Statement statement{path, number, words.section(' ', 0, 0), words.section(' ', 1)};
            if (line.front().isSpace()) {
                addProperty(block, statement);
            } else {
                block = statement.keyword;
                add(statement);
            }
        }
    }

    void add(const Statement& statement)
    {
        // A repeated keyword replaces the earlier text, so a layout can override what it included
        // by stating its own further down.
        static constexpr std::pair<const char*, QString ReportLayout::*> texts[] = {
            {"title", &ReportLayout::title},           {"subtitle", &ReportLayout::subtitle},
            {"running", &ReportLayout::running},       {"footer", &ReportLayout::footer},
            {"incomplete", &ReportLayout::incomplete},
        };
        for (const auto& [keyword, member] : texts) {
            if (statement.keyword == keyword) {
                layout_.*member = statement.argument;
                return;
            }
        }
        if (statement.keyword == "include")
            include(statement);
        else if (statement.keyword == "portrait")
            layout_.portrait = true;
        else if (statement.keyword == "let" || statement.keyword == "phrase")
            layout_.definitions.push_back({statement.named(), statement.keyword == "phrase"});
        else if (statement.keyword == "fact")
            layout_.facts.push_back({statement.named()});
        else if (statement.keyword == "group")
            layout_.groups.push_back({statement.argument});
        else if (statement.keyword == "column")
            layout_.columns.push_back({statement.argument});
        else if (statement.keyword == "note")
            layout_.notes.push_back({statement.argument});
        else
            statement.refuseKeyword();
    }

    void addProperty(const QString& block, const Statement& statement)
    {
        // `back()` has an element here: the block gets its name only from a line of the same file
        // that `add` has just handled by appending one.
        if (block == "column")
            describe(layout_.columns.back(), statement);
        else if (block == "group")
            describe(layout_.groups.back(), statement);
        else if (block == "fact")
            describe(layout_.facts.back(), statement);
        else if (block == "note")
            describe(layout_.notes.back(), statement);
        else
            statement.refuseKeyword();
    }

    /// Each file is read once, which also rules out cycles.
    void include(const Statement& statement)
    {
        const QString& name = statement.argument;
        if (name.isEmpty() || !isPlainFileName(name))
            statement.refuse("vložit lze jen soubor z téže složky");
        // Case is ignored, so "Base" and "base" count as one file. The list also holds the layout
        // that the reading began with.
        if (namesRead_.contains(name, Qt::CaseInsensitive))
            statement.refuse(QString("soubor „%1“ už byl vložen").arg(name));
        readStatements(name);
    }

    // Runs after all the files are read, because a group may leave out the sum of a column that is
    // declared further down.
    void checkColumns() const
    {
        const auto refuse = [&](const QString& cause) {
            throw FileFailure(layout_.path, "má chybu: " + cause);
        };
        // Comes first, since the check of the first column below needs one to exist.
        if (layout_.columns.empty())
            refuse("sestava nemá žádný sloupec");
        for (const auto& column : layout_.columns) {
            // Equal when both are empty or both are filled, so this refuses a column with neither
            // and a column with both.
            if (column.text.isEmpty() == column.number.isEmpty())
                refuse(QString("sloupec „%1“ má mít buď „text“, nebo „number“").arg(column.heading));
            if (column.sum && column.number.isEmpty())
                refuse(QString("textový sloupec „%1“ nelze sečíst").arg(column.heading));
        }
        if (layout_.columns.front().sum || !layout_.columns.front().when.isEmpty())
            refuse("první sloupec nese popisky součtů, a nesmí proto mít „sum“ ani „when“");
        for (const auto& group : layout_.groups) {
            for (const QString& heading : group.without) {
                // The heading has to match exactly, case included, and belong to a column with a
                // sum; a misspelt one would otherwise go unnoticed.
                if (std::ranges::none_of(layout_.columns, [&](const ReportLayout::Column& column) {
                        return column.sum && column.heading == heading;
                    }))
                    refuse(QString("skupina „%1“ vynechává součet sloupce „%2“, který žádný součet nemá")
                               .arg(group.key, heading));
            }
        }
    }

    QString folder_;
    // Held by reference, so the source must outlive the parser.
    const LayoutSource& source_;
    QStringList namesRead_;
    ReportLayout layout_;
};

} // namespace

ReportLayout parseLayout(const QString& folder, const QString& name, const LayoutSource& source)
{
    return LayoutParser(folder, source).parse(name);
}

ReportLayout readLayout(const QString& folder, const QString& name)
{
    return parseLayout(folder, name, readFile);
}

std::optional<ReportLayout> readLayoutIfPresent(const QString& folder, const QString& name)
{
    // Tests just the layout itself, not the files it includes.
    if (!fileExists(layoutPath(folder, name)))
        return std::nullopt;
    return readLayout(folder, name);
}

} // namespace orvela
