#pragma once
// A liquid seen through a cup-shaped mask that sinks or rises by a set distance at a set speed while it runs, as
// a drink being drunk. Pausing keeps it where it is; running again goes on at the same speed.

#include "core/Ref.h"
#include "render/ClippingNode.h"
#include "render/Sprite.h"
#include "scene/Node.h"

#include <functional>
#include <string>

namespace PVN {

enum shde_action_type
{
    // Anchored at its top-left corner; travels up.
    SHADE_UP = 0,
    // Anchored at its bottom-left corner; travels down.
    SHADE_DOWN = 1,
};

class ShadeSprite : public qe::Node
{
public:
    static constexpr int kActionTag = 9876;
    static constexpr float kClipThreshold = 0.05f;

    // Null when either picture cannot be loaded. The distance is `factor` times the liquid's height.
    static ShadeSprite* create(const std::string& liquid, const std::string& mask, qe::Vec2 liquidPosition,
                               qe::Vec2 maskPosition, shde_action_type type, float factor);
    // The pictures as they are; the distance is the liquid's height.
    static ShadeSprite* create(qe::Sprite* liquid, qe::Sprite* mask, shde_action_type type);

    virtual void resumAction();
    virtual bool initSprite(const std::string& liquid, const std::string& mask, qe::Vec2 liquidPosition,
                            qe::Vec2 maskPosition, shde_action_type type, float factor);
    virtual bool initSprite(qe::Sprite* liquid, qe::Sprite* mask);
    virtual void endAction();

    void pasuAction();
    void resetScrSprite();
    // The new picture becomes the liquid; the old one stays in the clip.
    void setNewSrc(qe::Sprite* liquid);
    void setSpeed(float pointsPerSecond) { speed = pointsPerSecond; }
    void setDistance(float points) { distance = points; }
    // Nothing: the liquid only moves while it runs.
    void drink(float) {}
    qe::Sprite* getSrcSprite() const { return liquid.get(); }
    qe::Sprite* getMaskSprite() const { return mask.get(); }
    bool isRunning() const { return running; }
    bool isEnded() const { return ended; }
    const char* className() const override { return "ShadeSprite"; }

    std::function<void(qe::Node*)> endCallback;

protected:
    ShadeSprite() = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    void makeClip();

    qe::Ref<qe::Sprite> liquid;
    qe::Ref<qe::Sprite> mask;
    qe::Ref<qe::ClippingNode> clip;
    float speed = 30;
    float distance = 0;
    bool running = false;
    bool ended = false;
    shde_action_type type = SHADE_UP;
    float startY = 0;
};

} // namespace PVN
