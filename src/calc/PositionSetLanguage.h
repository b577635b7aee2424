#pragma once
// The set language on a position: the operations the calculation calls, with
// the arguments of the position's own operations (surface index or -1 for the
// position level, set kind, field level). They read the position's surfaces,
// fields and working members, the catalog caches and the expanded sets, and
// hand the texts to the language (calc/SetLanguage.h, calc/ExpandSet.h,
// calc/DependentCode.h).

#include <QString>
#include <cstdint>

#include "calc/SetLanguage.h"

namespace kesto {

class PositionCalculation;

// The measures the letters read: the surface's on the level, or the position
// level's when the surface is -1.
class PositionMeasures {
public:
    PositionMeasures(const PositionCalculation& pos, int32_t surface, int32_t level);
    const SetMeasures& Get() const {
        return atSurface_ ? static_cast<const SetMeasures&>(surface_) : position_;
    }

private:
    bool atSurface_ = false;
    SurfaceSetMeasures surface_;
    PositionSetMeasures position_;
};

double EvalLength(const PositionCalculation& pos, int32_t surface, const QString& text,
                  const QString& context, int32_t kind, int32_t level);
bool EvalCondition(const PositionCalculation& pos, int32_t surface, const QString& text,
                   const QString& context, int32_t kind, int32_t level);
// The item code a dependent set-line number names for the field in slot
// `field`, and its colour through `colour`.
QString ResolveDependentCode(const PositionCalculation& pos, int32_t field, const QString& number,
                             QString& colour);

// Appends the material lines of the expanded set `node` for the surface.
void ExpandSet(PositionCalculation& pos, int32_t surface, int32_t kind, int32_t node,
               int32_t multiplier, int32_t level);
void ExpandSetFirstLines(PositionCalculation& pos, int32_t surface, int32_t kind, int32_t node,
                         int32_t multiplier, int32_t n, int32_t level);
// Sets Calc.KickFound and raises Calc.KickLines for the set's
// kick-plate lines; appends nothing.
void PrescanSetLines(PositionCalculation& pos, int32_t surface, int32_t kind, int32_t node,
                     int32_t level);

}  // namespace kesto
