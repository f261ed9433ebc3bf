#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace orvela {

/// A layout file as it was read. Its formulas and phrases are still texts here, since they get their meaning
/// from the table that is printed. docs/layouts.md describes every member.
struct ReportLayout {
    struct Named {
        QString name;
        QString text;
    };
    struct Definition : Named {
        bool isPhrase = false; ///< or else a formula
    };
    struct Group {
        QString key;
        QString heading;
        QString total;
        QStringList without; ///< the headings of summed columns whose sums its totals leave blank
    };
    struct Column {
        QString heading;
        QString unit;
        QString text;   ///< a phrase; or else
        QString number; ///< a formula
        QString when;
        int decimals = 0;
        bool sum = false;
    };
    struct Fact : Named {
        QString when;
    };
    struct Note {
        QString text;
        QString when;
    };

    QString path; ///< for messages
    bool portrait = false;
    QString title;
    QString subtitle;
    QString running;
    QString footer;
    QString incomplete;
    std::vector<Definition> definitions;
    std::vector<Fact> facts;
    std::vector<Group> groups; ///< the outermost first
    std::vector<Column> columns;
    std::vector<Note> notes;
};

/// Gives the bytes of a file by its path.
using LayoutSource = std::function<QByteArray(const QString& path)>;

/// Reads the layout and the files that it includes from `source`. A fault throws a FileFailure that names
/// the file and the line.
ReportLayout parseLayout(const QString& folder, const QString& name, const LayoutSource& source);

/// The same from the disk. `name` has no extension.
ReportLayout readLayout(const QString& folder, const QString& name);

/// As `readLayout`, but a missing layout is no failure.
std::optional<ReportLayout> readLayoutIfPresent(const QString& folder, const QString& name);

} // namespace orvela
