#pragma once

#include "cases/rows/page.h"
#include "stands/stand_boxes.h"

// The block "Identifikační údaje": two lines of boxes, each under its caption.

namespace orvela {

/// From the cadastral area to the parcel register. Forest and other land word two captions differently.
Items parcelBoxes(const Page& page, const QString& katastrCaption, const QString& knCaption);

/// The box of the land kind, with the kind's name and the parcel's area after it.
Items landKindAndArea(const Page& page, Box& kind, const Rule& areaRule = {});

struct ParcelLine {
    Items parcel;
    Items kindAndArea;
};

/// The second line holds `below`, and after it the easement and the legal relation.
QWidget& identificationBlock(const Page& page, const ParcelLine& line, const Items& below);

/// The whole block for forest land.
QWidget& forestIdentification(const Page& page);

} // namespace orvela
