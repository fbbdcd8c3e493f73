/*
 * Turns one or two fingers into moves, turns and pinches of a picture, checked against a limit
 * shape. The inherited listener calls the touch overrides, which track the fingers in touches and
 * do not call the began, moved, ended or cancel callbacks. One finger goes through oneFingerMoved,
 * which collects samples until decide picks a mode; two go through twoFingersMoved. The steps end
 * in move, rote and scale, which refuse a step as a whole rather than trim it. Stored finger
 * positions serve as baselines and are renewed when a finger lands or lifts.
 */
#include "decorate/MultiSprite.h"

#include "shapes/ZRRect.h"

#include "input/Touch.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "scene/Director.h"

#include <algorithm>
#include <cmath>

using namespace qe;

namespace PVN {

namespace {
enum Mode
{
    Drag = 0,
    Turn = 1,
    Undecided = 2,
};
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kPi = 3.1415926f;
constexpr float kShortest = 1e-4f;

bool finite(Vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

float signedAngle(Vec2 from, Vec2 to)
{
    if (glm::length(from) < kShortest || glm::length(to) < kShortest) {
        return 0;
    }
    // Cross and dot product together give the sign as well as the size: from (1, 0) to (0, 1) is
    // atan2(1, 0), about +1.57.
    float angle = std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
    return std::isfinite(angle) ? angle : 0;
}

MultiSprite::MultiSprite()
{
    Size window = Director::getInstance()->visibleSize();
    moveRect = Rect(0, 0, window.width, window.height);
}

MultiSprite* MultiSprite::create(const std::string& path)
{
    auto* sprite = qe::create<MultiSprite>();
    return sprite && sprite->initWithFile(path) ? sprite : nullptr;
}

MultiSprite* MultiSprite::createWithTex(Texture2D* texture)
{
    auto* sprite = qe::create<MultiSprite>();
    return sprite && sprite->initWithTexture(texture) ? sprite : nullptr;
}

MultiSprite* MultiSprite::createWithTex(Texture2D* texture, const Rect& rect)
{
    auto* sprite = qe::create<MultiSprite>();
    return sprite && texture && sprite->init(texture, rect, false) ? sprite : nullptr;
}

bool MultiSprite::initWithFile(const std::string& path)
{
    if (!EventSprite::initWithFile(path)) {
        return false;
    }
    Size size = contentSize();
    focusRect = Rect(0, 0, size.width, size.height);
    polygon = ZRRect::create(focusRect);
    return true;
}

Vec2 MultiSprite::worldCentre() const
{
    Size size = contentSize();
    return convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

std::vector<Vec2> MultiSprite::outlineInWorld() const
{
    std::vector<Vec2> points;
    if (polygon) {
        for (Vec2 p : polygon->getPolygonPoits()) {
            points.push_back(convertToWorldSpace(p));
        }
    }
    return points;
}

bool MultiSprite::insideLimit(const std::vector<Vec2>& points) const
{
    // An empty outline passes, since all_of is true for no points. Callers must have checked that
    // limit is set.
    return std::all_of(points.begin(), points.end(), [this](Vec2 p) { return limit->containsPoint(p); });
}

void MultiSprite::move(Vec2 delta)
{
    if (!finite(delta)) {
        return;
    }
    // The shifted outline is tested before the position changes, so a refused move leaves no
    // trace.
    if (limit) {
        std::vector<Vec2> moved = outlineInWorld();
        for (Vec2& p : moved) {
            p += delta;
        }
        if (!insideLimit(moved)) {
            return;
        }
    }
    Vec2 c = worldCentre() + delta;
    // Only movement further out is refused, so a centre already outside can come back: with a top
    // edge of 640 and a centre at 650, a y delta of -5 passes and +5 does not.
    if ((delta.y > 0 && c.y > moveRect.maxY()) || (delta.y < 0 && c.y < moveRect.minY()) ||
        (delta.x > 0 && c.x > moveRect.maxX()) || (delta.x < 0 && c.x < moveRect.minX())) {
        return;
    }
    setPosition(position() + delta);
}

void MultiSprite::scale(float delta)
{
    Size size = contentSize();
    float diagonal = std::sqrt(size.width * size.width + size.height * size.height);
    if (diagonal <= 0 || !std::isfinite(delta)) {
        return;
    }
    float old = Node::scale();
    // The finger change is taken relative to the picture's diagonal: for 300 by 400 that is 500,
    // so 50 points add 0.1. From 0.98 with a maximum of 1.0 that step is refused and the scale
    // stays at 0.98.
    float s = old + delta / diagonal;
    if (s < minScale || s > maxScale) {
        return;
    }
    // Set first and taken back if needed, as outlineInWorld reads the picture's current transform.
    setScale(s);
    if (limit && !insideLimit(outlineInWorld())) {
        setScale(old);
    }
}

void MultiSprite::rote(float angle)
{
    if (!std::isfinite(angle)) {
        return;
    }
    // Tested on a turned copy of the points: 90 degrees gives r of about -1.57 and takes an offset
    // of (1, 0) to (0, -1).
    if (limit) {
        Vec2 c = worldCentre();
        // A clockwise turn of the picture turns its points clockwise on screen.
        float r = -angle / kDegreesPerRadian;
        float cs = std::cos(r);
        float sn = std::sin(r);
        std::vector<Vec2> turned = outlineInWorld();
        for (Vec2& p : turned) {
            Vec2 d = p - c;
            p = c + Vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
        }
        if (!insideLimit(turned)) {
            return;
        }
    }
    setRotation(rotation() + angle);
}

void MultiSprite::resetSprite()
{
    // Nothing is stored until the first touch, so an earlier call does nothing.
    if (initialState.size() < 2) {
        return;
    }
    // The place was stored in world space, so it is brought into the space of the present parent;
    // no limit is checked here.
    setPosition(parent() ? parent()->convertToNodeSpace(initialState[0]) : initialState[0]);
    setAnchorPoint(initialState[1]);
    setScale(firstScale);
    setRotation(0);
}

bool MultiSprite::onTouchBegan(Touch* touch, Event*)
{
    Vec2 p = convertToNodeSpace(touch->location());
    // Only the first finger has to land in the focus rect; the second may land anywhere.
    if (touches.empty() && !focusRect.contains(p)) {
        return false;
    }
    // A further finger is taken but not recorded, so onTouchMoved ignores it.
    if (touches.size() >= 2) {
        return true;
    }
    if (std::find(touches.begin(), touches.end(), touch) == touches.end()) {
        touches.push_back(touch);
    }
    if (touches.size() == 1) {
        // Filled by the first touch and kept from then on, so resetSprite goes back past all later
        // gestures.
        if (initialState.empty()) {
            initialState = {convertToWorldSpaceAR(Vec2(0, 0)), anchorPoint()};
            firstScale = Node::scale();
        }
        lastPoint = touch->location();
        startList = {touch->location()};
        oneFingerMode = Undecided;
        samples.clear();
    } else {
        // The baselines start where both fingers are now, so the first pinch step does not jump.
        Vec2 a = touches[0]->location();
        Vec2 b = touches[1]->location();
        lastPoint = (a + b) * 0.5f;
        fingerDistance = glm::length(a - b);
        fingerVector = a - b;
    }
    return true;
}

void MultiSprite::onTouchMoved(Touch* touch, Event*)
{
    if (std::find(touches.begin(), touches.end(), touch) == touches.end()) {
        return;
    }
    touches.size() == 1 ? oneFingerMoved(touch) : twoFingersMoved();
}

void MultiSprite::decide()
{
    float turning = 0;
    // Six samples make five segments and four bends. The bends are summed with their signs, so a
    // wobble cancels out while an arc adds up: four bends of 0.07 give 0.28 and a turn, but +0.2
    // and -0.2 give 0 and a drag.
    for (int i = 1; i <= kSamples - 2; ++i) {
        Vec2 a = samples[i] - samples[i - 1];
        Vec2 b = samples[i + 1] - samples[i];
        turning += signedAngle(b, a);
    }
    oneFingerMode = std::abs(turning) >= kTurnDecision ? Turn : Drag;
}

void MultiSprite::oneFingerMoved(Touch* touch)
{
    Vec2 loc = touch->location();
    Vec2 prev = lastPoint;
    lastPoint = loc;
    if (oneFingerMode == Undecided) {
        if (samples.empty()) {
            Size size = contentSize();
            float halfDiagonal = std::sqrt(size.width * size.width + size.height * size.height) / 2;
            Vec2 fromCentre = convertToNodeSpace(loc) - Vec2(size.width / 2, size.height / 2);
            // For a picture of 300 by 400 half the diagonal is 250, so a first move within 50
            // points of the centre means a drag.
            if (glm::length(fromCentre) < kDragZone * halfDiagonal) {
                oneFingerMode = Drag;
            }
        }
        // Six positions are held back and the next move decides. A drag chosen at the centre also
        // stores its first move here, and the following one starts from it.
        if (int(samples.size()) < kSamples) {
            samples.push_back(loc);
            return;
        }
        decide();
    }
    if (oneFingerMode == Turn) {
        samples.clear();
        Vec2 c = worldCentre();
        // The finger's angle is positive counter-clockwise while rote takes clockwise degrees,
        // hence the minus. Just the latest step is applied; the path used up in deciding is
        // dropped.
        rote(-signedAngle(touch->previousLocation() - c, loc - c) * kDegreesPerRadian);
    } else if (oneFingerMode == Drag) {
        // The first drag step starts at the oldest sample so the picture catches up: with samples
        // from x 100 to 120 and the finger now at 124 it moves 24 at once. Later steps start from
        // prev.
        Vec2 from = samples.empty() ? prev : samples.front();
        samples.clear();
        move(loc - from);
    }
}

void MultiSprite::twoFingersMoved()
{
    Vec2 a = touches[0]->location();
    Vec2 b = touches[1]->location();
    lastPoint = (a + b) * 0.5f;
    float d = glm::length(a - b);
    float d0 = fingerDistance;
    // Each finger's move comes here by itself, so the baselines are replaced on every call and no
    // change is counted twice.
    fingerDistance = d;
    Vec2 v = a - b;
    // The unsigned angle between the vectors, negative where the turn from v to the old one is clockwise.
    float angle = std::abs(signedAngle(v, fingerVector));
    if (v.x * fingerVector.y - v.y * fingerVector.x < 0) {
        angle = -angle;
    }
    fingerVector = v;
    // Fingers going from (1, 0) to (0, 1) give -90, a counter-clockwise turn that follows them.
    // Turn and pinch are checked separately, so one can be refused while the other goes through.
    rote(angle / kPi * 180);
    scale(d - d0);
}

void MultiSprite::released(Touch* touch)
{
    touches.erase(std::remove(touches.begin(), touches.end(), touch), touches.end());
    // The remaining finger becomes the new baseline; otherwise a following drag would jump from
    // the old midpoint.
    if (touches.size() == 1) {
        lastPoint = touches[0]->location();
    } else if (touches.empty()) {
        startList.clear();
    }
}

void MultiSprite::onTouchEnded(Touch* touch, Event*)
{
    released(touch);
}

void MultiSprite::onTouchCancle(Touch* touch, Event*)
{
    released(touch);
}

} // namespace PVN
