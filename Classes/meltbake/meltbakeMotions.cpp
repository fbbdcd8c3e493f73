/*
 * Builds the movements and the scene setup that the press and scoop screens use. Some functions
 * start actions on the given nodes at once, while dip, mashWaves and pictures return an action for
 * the caller to run or wrap. The zooms last kZoomSeconds, which the callers also use as the delay
 * before their next step.
 */
#include "meltbakeMotions.h"

#include "helpers/SoundPlayer.h"
#include "screens/StudioLayer.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "render/grid/GridAction.h"
#include "scene/Node.h"

#include <fmt/format.h>

using namespace qe;

namespace meltbake {

namespace {
const Vec2 kZoomDrop{0, 200};
constexpr float kZoomJump = 170;
constexpr float kBackgroundZoom = 1.4f;
constexpr float kPropsZoom = 1.3f;
const Vec2 kDipUp{15, 20};
constexpr float kDipUpSeconds = 0.4f;
constexpr float kDipUpTurn = -18;
constexpr float kDipDownSeconds = 0.6f;
constexpr float kDipDownTurn = 4;
constexpr float kScoopedDelay = 0.6f;
constexpr float kScoopedGrow = 0.4f;
const std::string kScrape = "sound/scrape_ice.mp3";
} // namespace

void zoomIn(Node* background, Node* props)
{
    if (background) {
        // The position and scale found here are the values the zoom ends on, so the node has to be
        // at rest when this is called.
        Vec2 p = background->position();
        float s = background->scale();
        background->setPosition(p - kZoomDrop);
        background->setScale(s * kBackgroundZoom);
        background->runAction(
            Spawn::create({JumpTo::create(kZoomSeconds, p, kZoomJump, 1), ScaleTo::create(kZoomSeconds, s)}));
    }
    if (props) {
        Vec2 q = props->position();
        // Unlike the background, the props get fixed scales and end at 1, whatever scale they had
        // before.
        props->setScale(kPropsZoom);
        props->setPosition(q - kZoomDrop);
        props->runAction(
            Spawn::create({JumpTo::create(kZoomSeconds, q, kZoomJump, 1), ScaleTo::create(kZoomSeconds, 1)}));
    }
}

// Moves up by a further 200 points instead of back to zoomIn's low starting point: a background
// resting at y = 300 came from 100 and leaves towards 500.
void zoomOut(Node* background, Node* props)
{
    if (background) {
        background->runAction(Spawn::create({MoveBy::create(kZoomSeconds, kZoomDrop),
                                             ScaleTo::create(kZoomSeconds, background->scale() * kBackgroundZoom)}));
    }
    if (props) {
        props->runAction(
            Spawn::create({MoveBy::create(kZoomSeconds, kZoomDrop), ScaleTo::create(kZoomSeconds, kPropsZoom)}));
    }
}

FiniteTimeAction* dip(Vec2 at, Vec2 low)
{
    // The targets are absolute, so the spoon may start anywhere. With at (100, 100) and low (-15,
    // -45) it goes to (115, 120) in 0.4 s and then to (85, 55) in 0.6 s.
    return Sequence::create(
        {Spawn::create({MoveTo::create(kDipUpSeconds, at + kDipUp), RotateTo::create(kDipUpSeconds, kDipUpTurn)}),
         CallFunc::create([] { SoundPlayer::getInstance()->playEffect(kScrape); }),
         // The ease takes the move and the turn alike.
         EaseExponentialOut::create(Spawn::create(
             {MoveTo::create(kDipDownSeconds, at + low), RotateTo::create(kDipDownSeconds, kDipDownTurn)}))});
}

void showScooped(Node* scooped)
{
    if (!scooped) {
        return;
    }
    // Delay and growth add up to 1 s, the length of dip, so the scoop reaches full size as the
    // spoon stops.
    scooped->runAction(
        Sequence::create({DelayTime::create(kScoopedDelay), Show::create(), ScaleTo::create(kScoopedGrow, 1)}));
    scooped->runAction(Sequence::create({DelayTime::create(kScoopedDelay), FadeIn::create(kScoopedGrow)}));
}

void openScene(Node* screen, Ref<StudioLayer>& scene, const char* file, Ref<Node>& hand,
               std::initializer_list<const char*> hidden)
{
    scene = StudioLayer::create(file);
    screen->addChild(scene.get());
    // The finger is looked up in the new scene, so this has to follow the scene's creation.
    adoptFinger(hand, scene.get());
    for (const char* name : hidden) {
        if (Node* n = scene->getNodeByName(name)) {
            n->setVisible(false);
        }
    }
}

void adoptFinger(Ref<Node>& baseHand, StudioLayer* scene)
{
    Node* finger = scene ? scene->getNodeByName("finger") : nullptr;
    if (!finger) {
        return;
    }
    // If the hand already is this finger it has to stay in the scene, so it is not removed.
    if (baseHand && baseHand.get() != finger) {
        baseHand->removeFromParent();
    }
    baseHand = finger;
}

ActionInterval* mashWaves()
{
    return Waves::create(3, GridSize{1, 200}, 2, 8, false, true);
}

Animate* pictures(const char* format, std::initializer_list<int> numbers, float seconds)
{
    Animation* animation = Animation::create();
    for (int n : numbers) {
        // The pattern is known at run time, so fmt checks it then and throws on a malformed one. A
        // pattern fire{}.png with 0 and 1 at 0.25 s makes a run of 0.5 s.
        animation->addSpriteFrameWithFile(fmt::format(fmt::runtime(format), n));
    }
    animation->setDelayPerUnit(seconds);
    return Animate::create(animation);
}

} // namespace meltbake
