/*
 * Gives a picture its own touch listener and passes what the listener hears on to four optional
 * callbacks. The listener is built on the first finished entry; after that it is kept and merely
 * registered or unregistered as the picture enters and leaves the scene. Swallow and enabled
 * settings made earlier wait in fields and are copied into the listener when it is built. The
 * listener calls the virtual touch methods, so a subclass changes the behaviour by overriding
 * them.
 */
#include "decorate/EventSprite.h"

#include "helpers/PlinthHelper.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "input/Touch.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "scene/Director.h"

using namespace qe;

namespace PVN {

namespace {
EventDispatcher* dispatcher()
{
    return Director::getInstance()->eventDispatcher();
}
} // namespace

EventSprite* EventSprite::create(const std::string& path)
{
    auto* sprite = qe::create<EventSprite>();
    return sprite && sprite->initWithFile(path) ? sprite : nullptr;
}

EventSprite* EventSprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* sprite = qe::create<EventSprite>();
    return sprite && frame && sprite->init(frame) ? sprite : nullptr;
}

EventSprite* EventSprite::createWithTex(Texture2D* texture)
{
    auto* sprite = qe::create<EventSprite>();
    return sprite && sprite->initWithTexture(texture) ? sprite : nullptr;
}

EventSprite* EventSprite::createWithNoCache(const std::string& path)
{
    Sprite* loaded = PlinthHelper::spriteCreateWithNoCache(path);
    return loaded ? createWithTex(loaded->texture()) : nullptr;
}

bool EventSprite::initWithFile(const std::string& path)
{
    return initWithTexture(TextureCache::getInstance()->addImage(path));
}

bool EventSprite::initWithTexture(Texture2D* texture)
{
    if (!texture) {
        return false;
    }
    Size size = texture->contentSize();
    return init(texture, Rect(0, 0, size.width, size.height), false);
}

// The listener's lambdas hold a bare this, so it must leave the dispatcher before the picture is
// gone.
EventSprite::~EventSprite()
{
    removeListener();
}

EventListenerTouchOneByOne* EventSprite::createListner()
{
    EventListenerTouchOneByOne* made = EventListenerTouchOneByOne::create();
    made->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    made->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    made->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    made->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancle(t, e); };
    return made;
}

void EventSprite::onEnterTransitionDidFinish()
{
    Sprite::onEnterTransitionDidFinish();
    // A later entry finds the listener already made and reuses it with the swallow and enabled
    // state it has by then.
    if (!listener) {
        listener = createListner();
        listener->setSwallowTouches(swallow);
        listener->setEnabled(enabled);
    }
    reAddListner();
}

void EventSprite::onExitTransitionDidStart()
{
    Sprite::onExitTransitionDidStart();
    removeListener();
}

void EventSprite::onExit()
{
    removeListener();
    Sprite::onExit();
}

void EventSprite::removeListener()
{
    // The registered check turns repeated calls into no-ops: both exit hooks come here, and so
    // does the destructor.
    if (listener && listener->isRegistered()) {
        dispatcher()->removeEventListener(listener.get());
    }
}

void EventSprite::reAddListner()
{
    if (!listener) {
        return;
    }
    // Taken out first so that one listener is not registered twice, for instance after
    // setTouchProtity.
    removeListener();
    dispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), this);
}

void EventSprite::setTouchProtity(int priority)
{
    // The priority is not stored: without a listener the call does nothing, and the next finished
    // entry goes back to scene graph priority.
    if (!listener) {
        return;
    }
    removeListener();
    dispatcher()->addEventListenerWithFixedPriority(listener.get(), priority);
}

void EventSprite::setEnable(bool on)
{
    enabled = on;
    if (listener) {
        listener->setEnabled(on);
    }
}

bool EventSprite::isEnable() const
{
    return listener ? listener->isEnabled() : enabled;
}

void EventSprite::setSwallowTouches(bool on)
{
    swallow = on;
    if (listener) {
        listener->setSwallowTouches(on);
    }
}

bool EventSprite::isContain(Touch* touch)
{
    // Node space undoes the picture's scale and rotation, so the plain content size is the box to
    // test; the edges count as inside.
    Vec2 p = convertToNodeSpace(touch->location());
    Size size = contentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

bool EventSprite::onTouchBegan(Touch* touch, Event*)
{
    if (!isContain(touch) || !isVisible()) {
        return false;
    }
    return began ? began(this, tag(), touch) : true;
}

void EventSprite::onTouchMoved(Touch* touch, Event*)
{
    // A finger that slides off falls silent and is heard again when it comes back, as the touch
    // itself goes on.
    if (isContain(touch) && moved && !lockMove) {
        moved(this, tag(), touch);
    }
}

void EventSprite::onTouchEnded(Touch* touch, Event*)
{
    // Lifted wherever the release lands, so a lock set during one touch does not outlast it.
    lockMove = false;
    if (isContain(touch)) {
        if (ended) {
            ended(this, tag(), touch);
        }
    } else if (cancelled) {
        cancelled(this, tag(), touch);
    }
}

void EventSprite::onTouchCancle(Touch* touch, Event*)
{
    lockMove = false;
    if (cancelled) {
        cancelled(this, tag(), touch);
    }
}

} // namespace PVN
