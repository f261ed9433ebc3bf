#include "records/layouts.h"

#include "engine/block_record.h"
#include "engine/record.h"
#include "platform/tables/records.h"

namespace orvela {

const Layout& orvela_def()
{
    static const Layout layout{
        fieldsOf<Record>(),
        {
            // The orders of the editor's list
            {"porost", "x40+x41+y39"},
            {"parcela", "parcela+podlomeni+dil"},
            {"majet", "katastr+parcela+podlomeni+dil"},
            {"s55", "s55"},
            {"ico", "ico"},
            {"dr_p", "dr_p"},
            {"tf", "tf"},
            {"vek", "veku"},
            // The orders of the annexes. Parcel numbers repeat from one cadastral area to the next.
            {"prt1", "STR(dr_p,2)+parcela+podlomeni+dil+katastr"},
            {"prt2", "x40+x41+y39+x411+s55"},
            {"tejk", "parcela+podlomeni+dil+katastr"},
            {"nelesni", "katastr+parcela+podlomeni+dil+STR(dr_p,2)"},
        },
    };
    return layout;
}

const Layout& orvela_srt()
{
    static const Layout layout{
        fieldsOf<BlockRecord>(),
        {
            // The printout by species reads the first order, that by the spatial division the fifth.
            {"s55", "s55"},
            {"ico", "ico"},
            {"dr_p", "dr_p"},
            {"vek", "veku"},
            {"porost", "x40+x41+y39+x411"},
        },
    };
    return layout;
}

} // namespace orvela
