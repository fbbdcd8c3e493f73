/*
 * Listens for touches, checks them against the parent and drops sprinkles at the tapped spot.
 * caculatePos must run once the node has a parent, because it fills the column tables that scatter
 * and targetY read; until then a tap drops nothing. An accepted tap runs the callback, then
 * scatter picks columns and landing heights and animates the falls. Finger and heights are in the
 * parent's space while sprinkles become children of this node, so it is expected to sit at the
 * parent's origin.
 */
#include "AddSprinkle.h"

#include "DrawAlone.h"
#include "PicHelp.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "input/Touch.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "scene/Director.h"

#include <cmath>
#include <cstdlib>
#include <map>

using namespace qe;

AddSprinkle* AddSprinkle::create()
{
    return qe::create<AddSprinkle>();
}

bool AddSprinkle::init()
{
    if (!Node::init()) {
        return false;
    }
    minScale = kDefaultMinScale;
    maxScale = kDefaultMaxScale;
    num = kDefaultNum;
    enable = true;
    swallow = false;
    callback = nullptr;
    return true;
}

void AddSprinkle::onEnter()
{
    Node::onEnter();
    // Entering the scene again keeps the first listener instead of adding a second, which would
    // double each fall.
    if (listener) {
        return;
    }
    listener = EventListenerTouchOneByOne::create();
    listener->setEnabled(enable);
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { touchEnded(touch, event); };
    Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void AddSprinkle::setEnable(bool on)
{
    enable = on;
    if (listener) {
        listener->setEnabled(on);
    }
}

void AddSprinkle::setSwallowTouches(bool on)
{
    swallow = on;
    if (listener) {
        listener->setSwallowTouches(on);
    }
}

void AddSprinkle::setSprinklePath(const std::vector<std::string>& newPaths)
{
    if (&newPaths != &paths) {
        paths = newPaths;
    }
}

void AddSprinkle::caculatePos()
{
    if (parent()) {
        caculatePos(parent()->contentSize());
    }
}

void AddSprinkle::caculatePos(Size size)
{
    area = size;
    Node* food = parent();
    if (!food) {
        return;
    }
    Ref<RenderTexture> target = drawAlone(food, area);
    if (!target) {
        return;
    }
    PicHelp::caluteImage(target, top, bottom);
}

bool AddSprinkle::takes(Vec2 p) const
{
    Node* food = parent();
    if (!food || paths.empty()) {
        return false;
    }
    Director* director = Director::getInstance();
    float screenTop = food->convertToNodeSpace(director->visibleOrigin() + Vec2(0, director->visibleSize().height)).y;
    Size size = food->contentSize();
    // Centred on the parent and reaching up towards the top of the screen, so a finger above the
    // food counts too: with a 500 by 400 parent, the same area and a screen top at 900, y runs
    // from 0 to 900.
    Rect rect(Vec2((size.width - area.width) / 2, (size.height - area.height) / 2), Size(area.width, screenTop));
    return rect.contains(p);
}

bool AddSprinkle::touchBegan(Touch* touch, Event*)
{
    return parent() && takes(parent()->convertToNodeSpace(touch->location()));
}

void AddSprinkle::touchEnded(Touch* touch, Event*)
{
    if (!parent()) {
        return;
    }
    Vec2 p = parent()->convertToNodeSpace(touch->location());
    if (!takes(p)) {
        return;
    }
    if (callback) {
        callback(touch);
    }
    scatter(p);
}

// The number of scale steps of 0.1 between the scales; a max below the min gives the min alone.
int AddSprinkle::scaleSteps() const
{
    float range = maxScale - minScale;
    if (range < 0) {
        return 1;
    }
    // Never below 1, so it can serve as a divisor. The defaults give 0.4 * 10 + 1 = 5 steps, that
    // is 0.6, 0.7, 0.8, 0.9 and 1.0.
    return int(std::fmaf(range, 10.0f, 1.0f));
}

Node* AddSprinkle::makeSprinkle() const
{
    const std::string& path = paths[size_t(std::rand()) % paths.size()];
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(path)) {
        return Sprite::createWithSpriteFrame(frame);
    }
    return Sprite::create(path);
}

// With the top at 350 and the finger at 500, d is 350. A bottom of 20 leaves more than kDepth
// rows, so the result lies in 51 to 350; a bottom of 100 gives 100 to 349. A finger below the food
// gets the bottom row itself, which scatter then skips, as the sprinkle would have to rise.
int AddSprinkle::targetY(int x, int ty) const
{
    int d = std::min(ty, top[size_t(x)]);
    int e = bottom[size_t(x)];
    if (e >= d) {
        return e;
    }
    if (e < d - (kDepth - 1)) {
        return d - std::rand() % kDepth;
    }
    return e + std::rand() % (d - e);
}

void AddSprinkle::scatter(Vec2 p)
{
    const int columns = int(top.size());
    if (columns == 0 || int(bottom.size()) != columns) {
        return;
    }
    int firstFood = -1;
    int lastFood = -1;
    for (int x = 0; x < columns; ++x) {
        if (top[size_t(x)] != 0 || bottom[size_t(x)] != 0) {
            firstFood = firstFood < 0 ? x : firstFood;
            lastFood = x;
        }
    }
    // Food in columns 50 to 249 gives first 60, span 249 - 60 - 11 = 178 and landing columns 60 to
    // 237.
    int first = (firstFood < 0 ? 0 : firstFood) + kEdgeColumns;
    int last = lastFood < 0 ? columns - 1 : lastFood;
    int span = last - first - kSpanTrim;
    // Food narrower than the margins leaves no column to drop onto.
    if (span <= 0) {
        return;
    }
    int ty = int(p.y);
    int steps = scaleSteps();
    // Sorted by landing height, lowest first. Of two sprinkles with the same height only the first
    // is kept, so a tap may drop fewer than num.
    std::map<int, Ref<Node>> falls;
    for (int i = 0; i < num; ++i) {
        Ref<Node> sprinkle = makeSprinkle();
        int rotation = std::rand() % 360;
        float scale = minScale + 0.1f * float(std::rand() % steps);
        int x = first + std::rand() % span;
        int target = targetY(x, ty);
        if (!sprinkle) {
            continue;
        }
        sprinkle->setRotation(float(rotation));
        sprinkle->setScale(scale);
        sprinkle->setPosition(float(x), float(ty));
        sprinkle->setVisible(false);
        falls.emplace(target, sprinkle);
    }
    int k = 0;
    for (const auto& [target, sprinkle] : falls) {
        if (sprinkle->positionY() >= float(target)) {
            addChild(sprinkle);
            // Starts are spread over 0, 0.15, 0.3 and 0.45 seconds and then begin again at 0; k
            // also counts skipped sprinkles.
            sprinkle->runAction(Sequence::create({
                DelayTime::create(float(k % kStaggerCycle) * kFallStagger),
                Show::create(),
                EaseIn::create(MoveTo::create(kFallSeconds, Vec2(sprinkle->positionX(), float(target))), kFallRate),
            }));
        }
        ++k;
    }
}
