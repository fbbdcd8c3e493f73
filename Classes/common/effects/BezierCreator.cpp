/*
 * Turns a list of points into one sequence: a jump to the first point, then cubic curves joined
 * end to end.
 */
#include "effects/BezierCreator.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Motion.h"

using namespace qe;

ActionInterval* BezierCreator::createAction(const std::vector<Vec2>& points, float duration)
{
    if (points.empty()) {
        return nullptr;
    }
    std::vector<FiniteTimeAction*> steps{Place::create(points[0])};
    // Eight points give curves ending at points[3] and points[6]; points[7] is left over.
    for (size_t k = 0; 3 * k + 3 < points.size(); ++k) {
        steps.push_back(BezierTo::create(duration, {points[3 * k + 1], points[3 * k + 2], points[3 * k + 3]}));
    }
    return Sequence::create(steps);
}
