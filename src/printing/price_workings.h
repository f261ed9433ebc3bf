#pragma once

#include "engine/record.h"
#include "platform/tables/table.h"

namespace orvela {

struct Regulation;

/// The figures from which a reader can work out the stored price of a forest record. The record keeps them
/// rounded or not at all, so they are taken from the regulation again, as long as that still agrees with the
/// record. Prices are in Kč/m2.
class PriceWorkings {
public:
    struct StandFigures {
        double fellingYield = 0; ///< Au
        double cost = 0;         ///< c; of a stand up to 5 years, the cost so far
        double ageFactor = 0;    ///< fa
    };

    PriceWorkings(const Regulation& regulation, const Table& records);

    double sitePrice(Row row) const;

    /// After the deductions and any floor.
    double adjustedSitePrice(Row row);

    const StandFigures& stand(Row row);

private:
    StandFigures workOutStand(Row row) const;

    const Regulation& regulation_;
    const Table& records_;

    // Only these few fields are read, since an annex may have a million lines.
    int p21_p21ch_ = records_.fieldIndex("p21_p21ch");
    int psd_ = records_.fieldIndex("psd");
    int psd1_ = records_.fieldIndex("psd1");
    int psd2_ = records_.fieldIndex("psd2");
    int p25_ = records_.fieldIndex("p25");
    int kppr_ = records_.fieldIndex("kppr");
    int cena_p_ = records_.fieldIndex("cena_p");
    int s55_ = records_.fieldIndex("s55");
    int bos_ = records_.fieldIndex("bos");
    int veku_ = records_.fieldIndex("veku");
    int obm_ = records_.fieldIndex("obm");
    int kcs_ha_v_ = records_.fieldIndex("kcs_ha_v");
    int vek_f_ = records_.fieldIndex("vek_f");

    Record land_; ///< only its site type and deductions count
    int standRow_ = -1;
    StandFigures stand_;
};

} // namespace orvela
