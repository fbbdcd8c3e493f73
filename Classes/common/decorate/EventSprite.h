#pragma once
// A picture with a touch listener of its own and four touch callbacks: began decides whether the picture takes
// the touch, ended hears a release inside it, cancel a release outside it or a cancelled touch. The listener is
// made when the picture first finishes entering and is registered only while the picture is in the scene.

#include "core/Ref.h"
#include "input/EventListenerTouch.h"
#include "render/Sprite.h"

#include <functional>
#include <string>

namespace qe {
class Event;
class Texture2D;
class Touch;
} // namespace qe

namespace PVN {

class EventSprite : public qe::Sprite
{
public:
    using BeganCallback = std::function<bool(EventSprite*, int tag, qe::Touch*)>;
    using TouchCallback = std::function<void(EventSprite*, int tag, qe::Touch*)>;

    static EventSprite* create(const std::string& path);
    static EventSprite* createWithSpriteFrame(qe::SpriteFrame* frame);
    static EventSprite* createWithTex(qe::Texture2D* texture);
    // Reads the file into a texture of its own, past the texture cache.
    static EventSprite* createWithNoCache(const std::string& path);

    // A picture file through the texture cache; false when it cannot be loaded.
    virtual bool initWithFile(const std::string& path);
    bool initWithTexture(qe::Texture2D* texture);

    virtual void setEnable(bool enabled);
    // Whether the scroll list should lift this item out to be dragged; plain items never ask.
    virtual bool isRequsetMove() { return false; }
    virtual void savePosition() {}
    // The touch lies in (0, 0, width, height) of the picture's own space.
    virtual bool isContain(qe::Touch* touch);
    virtual bool onTouchBegan(qe::Touch* touch, qe::Event* event);
    virtual void onTouchMoved(qe::Touch* touch, qe::Event* event);
    virtual void onTouchEnded(qe::Touch* touch, qe::Event* event);
    virtual void onTouchCancle(qe::Touch* touch, qe::Event* event);
    virtual qe::EventListenerTouchOneByOne* createListner();

    void setSwallowTouches(bool swallow);
    // The listener's enabled state (true before it exists).
    bool isEnable() const;
    // While set, moves are not reported.
    void setLockMove(bool lock) { lockMove = lock; }
    // Registers the listener again at a fixed priority.
    void setTouchProtity(int priority);
    void removeListener();
    void reAddListner();

    void setBeganCallback(BeganCallback callback) { began = std::move(callback); }
    void setMovedCallback(TouchCallback callback) { moved = std::move(callback); }
    void setEndedCallback(TouchCallback callback) { ended = std::move(callback); }
    void setCancelCallback(TouchCallback callback) { cancelled = std::move(callback); }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    const char* className() const override { return "EventSprite"; }

protected:
    EventSprite() = default;
    ~EventSprite() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

    BeganCallback began;
    TouchCallback moved;
    TouchCallback ended;
    TouchCallback cancelled;
    qe::Ref<qe::EventListenerTouchOneByOne> listener;
    bool swallow = false;
    bool enabled = true;
    bool lockMove = false;
};

} // namespace PVN
