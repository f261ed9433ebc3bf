#pragma once

#include "platform/reports/names.h"

#include <QStringList>

class QWidget;

// The printouts of code lists and registers, each in one call. A layout is named without its extension and
// lies in `folder`; docs/layouts.md describes the files. A missing layout shows nothing.

namespace orvela {

/// Shows the layout over these rows and returns when the preview is closed. `names` are the caller's
/// variables and looked-up values.
void previewLayout(const QString& folder, const QString& name, const Table& table, const Rows& rows,
                   const Expression::Names& names = {});

/// Returns at once: the preview shows a copy of the rows, leaves `form` usable and closes with it.
void previewLayoutBeside(QWidget& form, const QString& folder, const QString& name, const Table& table,
                         const Rows& rows, const Expression::Names& names = {});

/// Asks for the printer and prints these fields of the rows under a heading of the fields' names.
void printListing(const Table& table, const Rows& rows, const QStringList& fields);

} // namespace orvela
