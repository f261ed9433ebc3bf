#pragma once

#include "platform/tables/structure.h"

#include <optional>
#include <span>

namespace orvela {

class Workspace;

/// A row of the builder's list: the caption that it shows and the field of the source that it stands for.
struct CriteriaField {
    const char* caption;
    const char* field;
};

/// The fields of valuation and yield data sets that criteria are built from.
std::span<const CriteriaField> sql_tab();

/// Those of sortimentation blocks.
std::span<const CriteriaField> sql_tabs();

/// The criteria builder: the criterion that the user built from `offered` over the fields of the source
/// `fileName`, token by token, each after one blank; none after "Zpět - Neakceptovat". A criterion that
/// can't be used is refused with its message, and the builder stays open with it.
std::optional<QString> fild(const Workspace& workspace, const QString& fileName, const Fields& fields,
                            std::span<const CriteriaField> offered);

} // namespace orvela
