/*
 * Reports the multi-touch switch, then applies it to the open view whether or not a listener heard
 * it.
 */
#include "systemfunction/EventMotionCotrol.h"

#include "systemfunction/desktop/DesktopPlatform.h"

#include "scene/Director.h"
#include "scene/GLView.h"

void EventMotionCotrol::setMultTouch(bool on)
{
    DesktopPlatform::report("setMultTouch", {on});
    if (qe::GLView* view = qe::Director::getInstance()->openGLView()) {
        view->setMultipleTouchEnabled(on);
    }
}
