#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace orvela {

class Table;

/// Room for a description of a screenful, without scrolling.
void giveRoom(QWidget& text);

/// The small dialogs in which the description texts of the sortimentation tables are read and written.
struct MemoEditor {
    QString caption;
    QString heading;
    QColor colour = Qt::black;
    QString name;          ///< shown above the text, as that of an assortment; empty shows none
    bool everyRow = false; ///< the text goes into every row when the editor closes
};

/// Edits the memo `field` of a row of an open table; what is typed is stored when the box is left.
void editMemo(const MemoEditor& editor, Table& table, int row, const QString& field);

/// Shows the memo of a row of a table, read-only, under a heading, until "Ukončení".
void showMemo(const QString& caption, const QString& heading, const Table& table, int row,
              const QString& field);

} // namespace orvela
