/*
 * Passes the switch to a static Java method and logs when that call fails.
 */
#include "systemfunction/EventMotionCotrol.h"

#include "systemfunction/android/JavaStatic.h"

#include "core/Log.h"

void EventMotionCotrol::setMultTouch(bool on)
{
    if (!callStaticWithBoolean("com/common/zrview/ZR_glView", "setMultTouch", on)) {
        qe::log("not fount======");
    }
}
