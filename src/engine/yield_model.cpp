#include "engine/yield_model.h"

namespace orvela {

double comput(const YieldModel& model, int bos, int group, int age)
{
    int decade = age > 0 ? (age - 1) / 10 + 1 : 0;
    if (group != group::bareLand)
        decade = std::min(decade, rulesOf(group).rotationCap / 10);
    const auto row = model.find({group, decade});
    if (row == model.end())
        return 0;
    return row->second[bos >= 1 && bos <= siteClassCount ? bos - 1 : 0];
}

} // namespace orvela
