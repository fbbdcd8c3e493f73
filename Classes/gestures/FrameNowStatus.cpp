/*
 * Forwards to the inherited actionTowards, passing the excluded action kind along unchanged.
 */
#include "FrameNowStatus.h"

qe::FiniteTimeAction* FrameNowStatus::createAction(float duration, const std::string& animation,
                                                   const std::string& excluded) const
{
    return actionTowards(duration, animation, excluded);
}
