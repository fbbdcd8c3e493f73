#pragma once
// A decoration the player moves with one finger, turns with a circling finger or with two, and pinch-scales with
// two, always kept inside a limit shape. One finger is first watched: landing near the centre drags; further out
// six moves decide between a drag and a turn by how much the path bends.

#include "decorate/EventSprite.h"
#include "shapes/ZRPolygon.h"

#include "core/Ref.h"

#include <vector>

namespace PVN {

class MultiSprite : public EventSprite
{
public:
    static constexpr int kSamples = 6;
    static constexpr float kTurnDecision = 0.25f;
    static constexpr float kDragZone = 0.2f;

    // Null when the picture cannot be loaded.
    static MultiSprite* create(const std::string& path);
    // From a texture: no focus rect and no outline until they are set.
    static MultiSprite* createWithTex(qe::Texture2D* texture);
    static MultiSprite* createWithTex(qe::Texture2D* texture, const qe::Rect& rect);

    // Also makes the whole picture the focus rect and its outline.
    bool initWithFile(const std::string& path) override;

    virtual ZRPolygon* getLimit() const { return limit.get(); }
    virtual void setLimit(ZRPolygon* shape) { limit = shape; }
    virtual ZRPolygon* getPolygon() const { return polygon.get(); }
    virtual void setPolygon(ZRPolygon* shape) { polygon = shape; }
    virtual float getMaxScale() const { return maxScale; }
    virtual void setMaxScale(float s) { maxScale = s; }
    virtual float getMinScale() const { return minScale; }
    virtual void setMinScale(float s) { minScale = s; }
    void setFocusrect(const qe::Rect& rect) { focusRect = rect; }
    void setMoveRect(const qe::Rect& rect) { moveRect = rect; }
    void setCenterPoint(qe::Vec2 point) { centerPoints = {point}; }

    using qe::Node::scale;
    // The constrained steps: refused where the outline would leave the limit.
    void move(qe::Vec2 delta);
    // Degrees, clockwise.
    void rote(float angle);
    // A change of finger distance, in points.
    void scale(float delta);
    // Back to the place, anchor and scale of the very first touch, upright.
    void resetSprite();

    bool onTouchBegan(qe::Touch* touch, qe::Event* event) override;
    void onTouchMoved(qe::Touch* touch, qe::Event* event) override;
    void onTouchEnded(qe::Touch* touch, qe::Event* event) override;
    void onTouchCancle(qe::Touch* touch, qe::Event* event) override;
    const char* className() const override { return "MultiSprite"; }

    int fingers() const { return int(touches.size()); }

protected:
    MultiSprite();
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    qe::Vec2 worldCentre() const;
    std::vector<qe::Vec2> outlineInWorld() const;
    bool insideLimit(const std::vector<qe::Vec2>& points) const;
    void oneFingerMoved(qe::Touch* touch);
    void twoFingersMoved();
    void decide();
    void released(qe::Touch* touch);

    qe::Ref<ZRPolygon> limit;
    qe::Ref<ZRPolygon> polygon;
    float maxScale = 1.0f;
    float minScale = 0.5f;
    qe::Rect focusRect;
    qe::Rect moveRect;
    std::vector<qe::Touch*> touches;
    std::vector<qe::Vec2> initialState;
    float firstScale = 0;
    qe::Vec2 lastPoint{0, 0};
    qe::Vec2 fingerVector{0, 0};
    float fingerDistance = 0;
    std::vector<qe::Vec2> startList;
    std::vector<qe::Vec2> samples;
    std::vector<qe::Vec2> centerPoints;
    int oneFingerMode = 2;
};

// The signed angle in radians, counter-clockwise positive, that turns `from` onto `to`; 0 when either is too short
// to have a direction.
float signedAngle(qe::Vec2 from, qe::Vec2 to);

} // namespace PVN
