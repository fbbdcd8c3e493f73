/*
 * Registers a touch listener tied to the layer's place in the scene, so nodes drawn above it are
 * offered a touch first.
 */
#include "picture/ShieldLayer.h"

#include "core/Log.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "scene/Director.h"

ShieldLayer* ShieldLayer::create()
{
    return qe::create<ShieldLayer>();
}

bool ShieldLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    listener_ = qe::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // Returning true claims the touch; without that claim the swallow setting has no effect.
    listener_->onTouchBegan = [](qe::Touch*, qe::Event*) {
        qe::log("ShieldLayer");
        return true;
    };
    qe::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}
