#include "engine/stand_value.h"

#include "engine/storing.h"

namespace orvela {
namespace {

/// The value of a hectare by age, for one group and site class.
class ValueCurve {
public:
    static std::optional<ValueCurve> of(const Stand& stand, const Regulation& regulation)
    {
        if (stand.siteClass < 1 || stand.siteClass > rb(stand.group))
            return std::nullopt;
        const int row = (stand.group - 1) * siteClassCount + stand.siteClass;
        if (!cellOf(regulation.th, row, 4))
            return std::nullopt;
        return ValueCurve(regulation.th[row - 1], regulation.groups[stand.group].f);
    }

    double at(double age) const
    {
        return (th_[0] + age * (th_[1] + age * (th_[2] + age * th_[3]))) * squareMetresPerHectare;
    }

    /// How much of the gain in value up to `rotation` is reached at `age`; all of it if there is none.
    double shareAt(int age, int rotation) const
    {
        const double gain = at(rotation) - cost_;
        return std::abs(gain) < 0.005 ? 1 : (at(age) - cost_) / gain;
    }

private:
    ValueCurve(std::span<const double> th, double cost) : th_(th), cost_(cost) {}

    std::span<const double> th_;
    double cost_;
};

int middleOfDecade(int age)
{
    return (age - 1) / 10 * 10 + 5;
}

/// A stand that has outlived its rotation is ripe now, but no rotation exceeds the group's longest.
int effectiveRotation(const Stand& stand, const SpeciesGroup& group)
{
    return std::min(std::max(stand.rotation, stand.age), group.obmyti);
}

/// The first printed rotation that is not shorter than the stand's; above them all, the stand's own.
int steppedRotation(const Stand& stand)
{
    for (const int step : rulesOf(stand.group).rotationSteps) {
        if (step >= stand.rotation)
            return step;
    }
    return stand.rotation;
}

/// The age and the rotation at which the curve is read.
struct Evaluation {
    int age = 0;
    int rotation = 0;
    bool moved = false; ///< the age lay between the stand's rotation and the least one of its group
};

Evaluation evaluationOf(const Stand& stand, const SpeciesGroup& group)
{
    Evaluation at{.rotation = effectiveRotation(stand, group)};
    at.age = stand.age >= at.rotation ? at.rotation : stand.age <= 10 ? 7 : middleOfDecade(stand.age);

    const int leastRotation = rulesOf(stand.group).rotationSteps.front();
    if (stand.rotation < leastRotation) {
        at.rotation = leastRotation;
        if (at.age == stand.rotation)
            at.age -= 5;
        at.moved = stand.rotation < at.age && at.age < at.rotation;
        if (at.moved)
            at.age = at.rotation - 5;
    }
    return at;
}

/// Pine of site class 6 follows no cubic, so its factors and yields are those of the printed tables.
void bo6(StandValue& result, const Evaluation& at)
{
    static constexpr double b80[] = {0, 0.231, 0.451, 0.659, 0.805, 0.9, 0.956, 0.984, 0.996, 1};
    static constexpr double b100[] = {0,     0.224, 0.437, 0.639, 0.780, 0.872,
                                      0.926, 0.954, 0.965, 0.973, 0.987, 1};
    static constexpr double b120[] = {0,     0.199, 0.388, 0.567, 0.693, 0.774, 0.822,
                                      0.847, 0.857, 0.864, 0.876, 0.905, 0.960, 1};
    if (at.age <= securedAge) {
        result.fa = 0;
        return;
    }
    const auto read = [&](std::span<const double> factors, double yieldPerSquareMetre) {
        const int band = (at.age - 1) / 10 + 1;
        result.fa = band < std::ssize(factors) ? factors[band] : 1;
        result.atRotation = yieldPerSquareMetre * squareMetresPerHectare;
    };
    if (at.rotation <= 80)
        read(b80, 22.63);
    else if (at.rotation <= 100)
        read(b100, 22.63 + 0.0095 * (at.rotation - 80));
    else if (at.rotation <= 120)
        read(b120, 22.82 + 0.037 * (at.rotation - 100));
    else
        result.fa = 1;
}

StandValue youngStandValue(const Stand& stand, const SpeciesGroup& group,
                           const std::optional<ValueCurve>& curve)
{
    StandValue result;
    if (stand.age >= 1)
        result.value = stand.age == securedAge ? group.f : group.youngValues[stand.age - 1];
    if (curve)
        result.atRotation = curve->at(effectiveRotation(stand, group));
    return result;
}

StandValue grownStandValue(const Stand& stand, const SpeciesGroup& group, const ValueCurve& curve,
                           MovedAge movedAge)
{
    const Evaluation at = evaluationOf(stand, group);
    StandValue result{.atRotation = curve.at(at.rotation), .atEvaluatedAge = curve.at(at.age)};
    const bool overRotation = stand.age > stand.rotation;
    result.fa = overRotation && !at.moved ? 1 : std::min(curve.shareAt(at.age, at.rotation), 1.0);

    // Between two printed rotations the factor is that of the longer one, corrected so that it reaches 1
    // in the last decade of the stand's own.
    const int step = steppedRotation(stand);
    if (!overRotation && group.o_d < stand.rotation && stand.rotation < step &&
        stand.rotation <= group.obmyti) {
        if (!at.moved || movedAge == MovedAge::Rescaled)
            result.fa = std::min(curve.shareAt(at.age, step), 1.0);
        const double lastDecade = rounded(curve.shareAt(middleOfDecade(stand.rotation), step), 3);
        if (lastDecade != 0)
            result.fo = rounded(1 / lastDecade, 3);
    }

    if (stand.group == group::BO && stand.siteClass == 6)
        bo6(result, at);
    if (stand.siteClass > rulesOf(stand.group).lastGrowingClass) {
        result.fa = result.fo = 1;
        result.atRotation = result.atEvaluatedAge;
    }
    result.value = (result.atRotation - group.f) * result.fa * result.fo + group.f;
    return result;
}

} // namespace

std::optional<StandValue> standValue(const Stand& stand, const Regulation& regulation, MovedAge movedAge)
{
    if (stand.group < 1 || stand.group > groupCount)
        return std::nullopt;
    const SpeciesGroup& group = regulation.groups[stand.group];
    const auto curve = ValueCurve::of(stand, regulation);
    if (stand.age <= securedAge)
        return youngStandValue(stand, group, curve);
    if (!curve)
        return std::nullopt;
    return grownStandValue(stand, group, *curve, movedAge);
}

} // namespace orvela
