/*
 * Checks each frame whether a watched piece has left the wall's outline and, if so, puts it back.
 * watch() stores weak references and schedules check(), which tests with contains(), finds a place
 * with backInside() and hands it to setBack(). A piece set back waits in resting_ with its body
 * off until the next check.
 */
#include "KeepInside.h"

#include "core/Log.h"
#include "physics/PhysicsBody.h"

#include <cmath>
#include <limits>

using namespace qe;

namespace {

Vec2 middleOf(const std::vector<Vec2>& outline)
{
    Vec2 sum(0, 0);
    for (Vec2 p : outline) {
        sum += p;
    }
    return outline.empty() ? sum : sum / float(outline.size());
}

// The distance along the ray from `from` in direction `d` to the segment a-b, or infinity.
float rayHit(Vec2 from, Vec2 d, Vec2 a, Vec2 b)
{
    Vec2 e = b - a;
    float denominator = d.x * e.y - d.y * e.x;
    // Parallel to the edge, the ray has no single crossing, and the division below would blow up.
    if (std::abs(denominator) < 1e-6f) {
        return std::numeric_limits<float>::infinity();
    }
    Vec2 w = a - from;
    float s = (w.x * e.y - w.y * e.x) / denominator;
    float t = (w.x * d.y - w.y * d.x) / denominator;
    return s >= 0 && t >= 0 && t <= 1 ? s : std::numeric_limits<float>::infinity();
}

} // namespace

bool KeepInside::contains(const std::vector<Vec2>& outline, Vec2 p)
{
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        Vec2 a = outline[i], b = outline[j];
        // An edge counts only if its ends lie on different sides of p.y, so level edges drop out
        // before the division. Each crossing to the right flips the answer; an odd number means
        // inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

Vec2 KeepInside::backInside(const std::vector<Vec2>& outline, Vec2 p, float margin)
{
    Vec2 middle = middleOf(outline);
    Vec2 d = p - middle;
    float length = glm::length(d);
    if (length < 1e-3f) {
        return middle;
    }
    d /= length;
    float reach = std::numeric_limits<float>::infinity();
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        reach = std::min(reach, rayHit(middle, d, outline[j], outline[i]));
    }
    if (!std::isfinite(reach)) {
        return middle;
    }
    // With corners at ±100, p = (150, 0) and margin 10, the reach is 100 and the result (90, 0). A
    // margin beyond the reach gives the middle itself.
    return middle + d * std::max(0.0f, reach - margin);
}

void KeepInside::watch(Node* screen, Node* wall, std::vector<Vec2> outline, const std::vector<Node*>& pieces,
                       float margin)
{
    // Must come first: it needs the old screen and key, which are overwritten below.
    stop();
    screen_ = screen;
    wall_ = wall;
    outline_ = std::move(outline);
    pieces_.assign(pieces.begin(), pieces.end());
    margin_ = margin;
    key_ = "keepInside " + wall->name();
    // The lambda holds a bare `this`, so this object must stay alive while the schedule runs.
    screen->schedule([this](float) { check(); }, key_);
}

void KeepInside::stop()
{
    if (Node* screen = screen_.get(); screen && !key_.empty()) {
        screen->unschedule(key_);
    }
    resting_.clear();
}

void KeepInside::check()
{
    for (const Weak<Node>& piece : resting_) {
        if (PhysicsBody* body = piece ? piece->physicsBody() : nullptr) {
            body->setEnabled(true);
        }
    }
    resting_.clear();
    Node* wall = wall_.get();
    // Fewer than three points enclose nothing, and every piece would count as outside.
    if (!wall || outline_.size() < 3) {
        return;
    }
    for (const Weak<Node>& keep : pieces_) {
        Node* piece = keep.get();
        PhysicsBody* body = piece ? piece->physicsBody() : nullptr;
        if (!body || !body->isEnabled() || !piece->parent()) {
            continue;
        }
        Vec2 world = piece->parent()->convertToWorldSpace(piece->position());
        // The outline is measured from the wall's anchor point, so that is subtracted here and
        // added again in setBack().
        Vec2 local = wall->convertToNodeSpace(world) - wall->anchorPointInPoints();
        if (!contains(outline_, local)) {
            setBack(piece, backInside(outline_, local, margin_));
        }
    }
}

// The body is switched off for one step, so that it is put in its place at once rather than carried there
// through the wall.
void KeepInside::setBack(Node* piece, Vec2 local)
{
    Node* wall = wall_.get();
    PhysicsBody* body = piece->physicsBody();
    body->setVelocity(Vec2(0, 0));
    body->setEnabled(false);
    Vec2 world = wall->convertToWorldSpace(local + wall->anchorPointInPoints());
    piece->setPosition(piece->parent()->convertToNodeSpace(world));
    resting_.emplace_back(piece);
    ++returns_;
    qe::log("{} set back inside {}", piece->name(), wall->name());
}
