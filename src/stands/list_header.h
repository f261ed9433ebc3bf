#pragma once

#include "datasets/data_set.h"
#include "platform/forms/form.h"

namespace orvela {

/// A count at the right of the list page's head.
struct HeaderCount {
    QString caption;
    QString name;
    std::function<double()> number;
};

/// What the head of a list page shows besides the data set and the owner of the current record.
struct ListHead {
    HeaderCount first;  ///< beside the data set's name
    HeaderCount second; ///< beside the plan
    bool showsPlan = true;
    bool showsReportNumber = true; ///< of the owner, after the IČ
};

/// The head of the list page of an editor of records of type R (`Record`, `BlockRecord`): the data set, its
/// plan, the owner of the current record and the counts.
template <class R>
Item listHeader(Form& form, const DataSetOf<R>& set, const std::optional<R>& record, const ListHead& head);

} // namespace orvela
