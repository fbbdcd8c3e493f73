/*
 * Builds a plain coloured screen that counts the presses reaching it, and lists it by name among
 * the screens.
 */
#include "promotion_fixture.h"

#include "registry/MainScene.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"

namespace promo_fixture {

bool PromoProbeLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    qe::Size visible = qe::Director::getInstance()->visibleSize();
    addChild(qe::LayerColor::create(qe::Color4B(239, 188, 122, 255), visible.width, visible.height));
    auto* listener = qe::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](qe::Touch*, qe::Event*) {
        ++touches;
        return true;
    };
    qe::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// The same name stands in kTestProbes of the scene list test, which would otherwise count it as a
// game screen.
const RegistHelp probeListed("PromoProbeLayer", [] { return qe::create<PromoProbeLayer>(); });

} // namespace promo_fixture
