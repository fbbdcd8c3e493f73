#pragma once
// Turns taps on its parent into little falls of sprinkles: each tap drops `num` random, turned and scaled
// sprinkle pictures from just below the finger onto the opaque part of the parent (the food), where they stay.
// Where a sprinkle may land comes from two column tables of the parent's rendered picture: for every column the
// height of its highest and of its lowest opaque row.
//
//     AddSprinkle* brush = AddSprinkle::create();
//     plate->addChild(brush);
//     brush->caculatePos();
//     brush->setSprinklePath(paths);

#include "core/Ref.h"
#include "scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace qe {
class EventListenerTouchOneByOne;
class Touch;
class Event;
} // namespace qe

class AddSprinkle : public qe::Node
{
public:
    static constexpr float kDefaultMinScale = 0.6f;
    static constexpr float kDefaultMaxScale = 1.0f;
    static constexpr int kDefaultNum = 6;
    // The spread keeps off the left and right edges of the food.
    static constexpr int kEdgeColumns = 10;
    static constexpr int kSpanTrim = 11;
    // Sprinkles land at most this far under the food's top edge (or under the finger).
    static constexpr int kDepth = 300;
    static constexpr float kFallSeconds = 0.6f;
    static constexpr float kFallRate = 1.2f;
    static constexpr float kFallStagger = 0.15f;
    static constexpr int kStaggerCycle = 4;

    static AddSprinkle* create();
    bool init();
    const char* className() const override { return "AddSprinkle"; }

    void onEnter() override;

    float getMinScale() const { return minScale; }
    void setMinScale(float scale) { minScale = scale; }
    float getMaxScale() const { return maxScale; }
    void setMaxScale(float scale) { maxScale = scale; }
    int getNum() const { return num; }
    void setNum(int count) { num = count; }
    void setEnable(bool on);
    void setSwallowTouches(bool on);
    void setSprinklePath(const std::vector<std::string>& paths);

    // Fills the column tables from the parent drawn at `size`; the parent's own size without an argument.
    void caculatePos(qe::Size size);
    void caculatePos();

    bool touchBegan(qe::Touch* touch, qe::Event* event);
    void touchEnded(qe::Touch* touch, qe::Event* event);

    const std::vector<int>& topTable() const { return top; }
    const std::vector<int>& bottomTable() const { return bottom; }

    // Called on every accepted tap before the sprinkles are made.
    std::function<void(qe::Touch*)> callback;

private:
    bool takes(qe::Vec2 inParent) const;
    void scatter(qe::Vec2 inParent);
    int scaleSteps() const;
    qe::Node* makeSprinkle() const;
    int targetY(int x, int ty) const;

    float minScale = kDefaultMinScale;
    float maxScale = kDefaultMaxScale;
    int num = kDefaultNum;
    bool enable = true;
    bool swallow = false;
    qe::Ref<qe::EventListenerTouchOneByOne> listener;
    std::vector<std::string> paths;
    std::vector<int> top;
    std::vector<int> bottom;
    qe::Size area{0, 0};
};
