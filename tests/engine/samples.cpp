/*
 * Builds the regulations and the record that the engine tests share. The delivered regulation is
 * loaded once and handed out by reference, and the round one is a changed copy of it.
 */
#include "samples.h"

#include "support/folders.h"
#include "workspace/workspace.h"

namespace orvela {

const Regulation& decree()
{
    // Static because the returned reference must outlive the call.
    static Workspace workspace(deliveredFolder());
    return workspace.regulation();
}

Regulation roundRegulation()
{
    Regulation regulation = decree();
    regulation.slt.set("3K", 4);
    regulation.czkp = 0;
    for (std::vector<double>& row : regulation.th)
        row = {10, 0.5, 0, 0};
    for (SpeciesGroup& group : regulation.groups) {
        group.f = 100000;
        group.youngValues = {60000, 70000, 80000, 90000};
    }
    return regulation;
}

Record hectareOf(const std::string& s55, int bos, int veku, int obm)
{
    return {.dr_p = forestLand,
            .s55 = s55,
            .p18 = veku,
            .veku = veku,
            .p22 = 10,
            .bos = bos,
            .p17 = 10000,
            .p25 = 10000,
            .p21_p21ch = "3K",
            .obm = obm};
}

} // namespace orvela
