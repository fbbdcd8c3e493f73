/*
 * Builds the two kinds of touch listener and looks after the list of claimed touches. Claims are
 * matched by object address, not by finger id.
 */
#include "input/EventListenerTouch.h"

#include "input/Touch.h"

#include <algorithm>

namespace qe {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return qe::create<EventListenerTouchOneByOne>();
}

bool EventListenerTouchOneByOne::claims(const Touch* touch) const
{
    return std::any_of(claimed_.begin(), claimed_.end(), [touch](const Ref<Touch>& t) { return t.get() == touch; });
}

void EventListenerTouchOneByOne::dropClaim(const Touch* touch)
{
    // Does nothing when the touch was not claimed.
    std::erase_if(claimed_, [touch](const Ref<Touch>& t) { return t.get() == touch; });
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return qe::create<EventListenerTouchAllAtOnce>();
}

} // namespace qe
