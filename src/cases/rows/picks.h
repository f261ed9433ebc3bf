#pragma once

#include "cases/rows/page.h"
#include "platform/forms/column.h"

// What the boxes of the detail pages offer. Without its code list, a pick does nothing.

namespace orvela {

bool pickSpecies(OpenCase& opened, const Box& box, Record& record);
bool pickSiteType(OpenCase& opened, const Box& box, Record& record);

// Both take the rotation too. The register is a table view, and gives the row on which it is closed.
bool pickManagementSet(OpenCase& opened, const Box& box, Record& record);
bool browseManagementSets(OpenCase& opened, const Box& box, Record& record);

/// Forest land is refused. A kind that takes its price codes from another list clears the price code.
bool pickLandKind(OpenCase& opened, const Box& box, Record& record);
bool pickPriceCode(OpenCase& opened, const Box& box, Record& record);

/// The member that holds the code of a deduction or surcharge. The percentage is never picked.
using Code = std::string Record::*;

Pick pickForestDeduction(Code code, const QString& detailTitle = "Srážky z cen u lesních pozemků (ESC)");
Pick pickStandAdjustment(Code code);

/// Where the list of a land item's deductions and surcharges differs between editors.
struct LandAdjustments {
    bool opensOnCode = true;      ///< otherwise on the row where the list was left
    bool menuOpensDetail = false; ///< the menu key in the list shows the whole table, then picks
};

Pick pickLandAdjustment(Code code, LandAdjustments adjustments = {});

/// Where a land kind other than forest has its price codes. Each has its rate in the field `sazba`.
struct PriceList {
    CodeList list;
    Columns columns; ///< the first is the code
    QString unknownCodeTitle;
};

PriceList priceListOf(int dr_p);

Verdict refuseForestLand();

} // namespace orvela
