#pragma once

#include "engine/record.h"
#include "platform/tables/table.h"

#include <cstdint>

namespace orvela {

struct Regulation;

/// The figures from which a reader can work out the stored price of a forest record. The record keeps them
/// rounded or not at all, so they are taken from the regulation again, as long as that still agrees with the
/// record. Prices are in Kč/m2. An annex asks for them on several threads at once, so they change nothing
/// that the threads share.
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
    double adjustedSitePrice(Row row) const;

    /// Three names ask for the figures of one record in turn, so each thread keeps those of its last.
    StandFigures stand(Row row) const;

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

    std::uint64_t serial_; ///< tells this one's figures from those of any other, also one at the same address
};

} // namespace orvela
