/*
 * Holds two inverted clips, the food above and its darker copies below, each cut by its own bite
 * mask. A touch or autoEatSelf() ends in bite(), which adds a piece to both masks, and visit()
 * bakes the masks before the clips draw. Separately, a scheduled check renders the node, counts
 * its visible pixels and reports the eaten share. Food has to be added before CloneSprite(), which
 * copies only the pictures present at that moment.
 */
#include "eating/EatSprite.h"

#include "action/Actions.h"
#include "audio/AudioEngine.h"
#include "input/EventDispatcher.h"
#include "particles/ParticleSystem.h"
#include "render/ClippingNode.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "scene/Layer.h"

#include <algorithm>

namespace {
constexpr float kClipThreshold = 0.05f;
constexpr int kUpperClipZ = 3;
constexpr int kLowerClipZ = 2;
constexpr int kParticlesZ = 15;
constexpr float kCheckInterval = 2.0f;
constexpr const char* kCheckKey = "eat.check";
// The darker copy's colour, of the picture's.
constexpr float kDarken = 0.8f;
constexpr float kDownBiteScale = 0.85f;
constexpr int kAutoBites = 6;
constexpr float kAutoBiteGap = 0.5f;

// Where the clip's pictures are, in its space.
qe::Rect cover(const qe::Node& clip)
{
    qe::Rect rect;
    bool first = true;
    for (const qe::Ref<qe::Node>& picture : clip.children()) {
        // The first box is taken as it is, since joining it to the default rectangle could stretch
        // the cover beyond the pictures.
        rect = first ? picture->boundingBox() : rect.unionWith(picture->boundingBox());
        first = false;
    }
    return rect;
}

void darken(qe::Sprite* sprite)
{
    const qe::Color3B c = sprite->color();
    // Fractions are cut off: a channel of 128 becomes 102. The current colour is the starting
    // point, so darkening a sprite twice makes it darker still.
    sprite->setColor({static_cast<uint8_t>(c.r * kDarken), static_cast<uint8_t>(c.g * kDarken),
                      static_cast<uint8_t>(c.b * kDarken)});
}
} // namespace

EatSprite::~EatSprite()
{
    // The listener's lambdas hold a plain `this`, so it has to leave the dispatcher before the
    // node is gone.
    if (touchListener_) {
        qe::Director::getInstance()->eventDispatcher()->removeEventListener(touchListener_);
    }
}

bool EatSprite::init()
{
    if (!Node::init()) {
        return false;
    }
    // This size is also the area checkEatStatus() renders, so it sets what gets measured.
    setContentSize(qe::Director::getInstance()->getWinSize());
    setAnchorPoint({0, 0});
    setPosition({0, 0});
    maskLayer_ = BiteMask::create();
    upperClip_ = addClip(maskLayer_, kUpperClipZ);
    downMaskLayer_ = BiteMask::create();
    lowerClip_ = addClip(downMaskLayer_, kLowerClipZ);
    return true;
}

qe::ClippingNode* EatSprite::addClip(BiteMask* mask, int z)
{
    qe::ClippingNode* clip = qe::ClippingNode::create(mask);
    clip->setInverted(true);
    // visit() gives bake() the same threshold, so both steps place the edge of a bite at the same
    // alpha.
    clip->setAlphaThreshold(kClipThreshold);
    addChild(clip, z);
    return clip;
}

void EatSprite::addSprite(qe::Sprite* sprite)
{
    // Listed here besides being in the clip: touches, cloning and autoEatSelf() work from this
    // list. Pictures given to addDownSprite() do not join it, so they cannot be touched.
    sprites_.emplace_back(sprite);
    upperClip_->addChild(sprite);
}

void EatSprite::addDownSprite(qe::Sprite* sprite)
{
    if (!sprite) {
        return;
    }
    darken(sprite);
    lowerClip_->addChild(sprite);
}

// Each copy takes the food's placement, order, flips and colour as they are now; later changes to
// the food do not reach it. A second call adds a second set of copies.
void EatSprite::CloneSprite()
{
    for (const qe::Ref<qe::Sprite>& food : sprites_) {
        qe::Sprite* copy = qe::Sprite::createWithSpriteFrame(food->spriteFrame());
        if (!copy) {
            continue;
        }
        copy->setPosition(food->position());
        copy->setRotation(food->rotation());
        copy->setScaleX(food->scaleX());
        copy->setScaleY(food->scaleY());
        copy->setAnchorPoint(food->anchorPoint());
        copy->setLocalZOrder(food->localZOrder());
        copy->setFlippedX(food->isFlippedX());
        copy->setFlippedY(food->isFlippedY());
        // Has to come before addDownSprite(), which darkens whatever colour the copy has by then.
        copy->setColor(food->color());
        addDownSprite(copy);
    }
}

void EatSprite::visit(qe::Renderer& renderer, const qe::Mat4& parentTransform, bool parentDirty)
{
    // Baking needs the stencil, so it is finished before Node::visit() reaches the clips. A hidden
    // node bakes nothing and catches up on the first visit after it is shown.
    if (isVisible()) {
        maskLayer_->bake(renderer, cover(*upperClip_), kClipThreshold);
        downMaskLayer_->bake(renderer, cover(*lowerClip_), kClipThreshold);
    }
    Node::visit(renderer, parentTransform, parentDirty);
}

void EatSprite::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    qe::EventDispatcher* dispatcher = qe::Director::getInstance()->eventDispatcher();
    if (!touchListener_) {
        touchListener_ = qe::EventListenerTouchOneByOne::create();
        touchListener_->setSwallowTouches(false);
        touchListener_->onTouchBegan = [this](qe::Touch* t, qe::Event* e) { return onTouchBegin(t, e); };
        touchListener_->onTouchEnded = [this](qe::Touch* t, qe::Event* e) { onTouchEnded(t, e); };
    }
    // Removed first, so that entering again does not register the same listener twice.
    dispatcher->removeEventListener(touchListener_);
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
    if (checkEnable) {
        scheduleCheck();
    }
}

void EatSprite::onExitTransitionDidStart()
{
    if (touchListener_) {
        qe::Director::getInstance()->eventDispatcher()->removeEventListener(touchListener_);
    }
    Node::onExitTransitionDidStart();
}

void EatSprite::scheduleCheck()
{
    schedule([this](float dt) { checkEatStatus(dt); }, kCheckInterval, kCheckKey);
}

bool EatSprite::onTouchBegin(qe::Touch* touch, qe::Event*)
{
    if (!enable) {
        return false;
    }
    const qe::Vec2 world = touch->location();
    // Tested in each picture's own space, so its position, rotation and scale are taken into
    // account. The whole rectangle counts, including transparent pixels and parts already bitten
    // away.
    auto claims = [world](const qe::Ref<qe::Sprite>& food) {
        const qe::Size size = food->contentSize();
        return qe::Rect(0, 0, size.width, size.height).contains(food->convertToNodeSpace(world));
    };
    if (std::none_of(sprites_.begin(), sprites_.end(), claims)) {
        return false;
    }
    if (parent()) {
        startParticles(parent()->convertToNodeSpace(world), false);
    }
    if (touchCallback) {
        touchCallback(world);
    }
    return true;
}

void EatSprite::onTouchEnded(qe::Touch* touch, qe::Event*)
{
    qe::AudioEngine::getInstance()->playEffect(biteSound_, false, 1.0f, 0.0f, 1.0f);
    bite(convertToNodeSpace(touch->location()), 1.0f, kDownBiteScale, false);
}

void EatSprite::startParticles(qe::Vec2 inParent, bool anchoredAtCorner)
{
    qe::ParticleSystem* particles = parent() ? qe::ParticleSystem::create(biteParticles_) : nullptr;
    if (!particles) {
        return;
    }
    if (anchoredAtCorner) {
        particles->setAnchorPoint({0, 0});
    }
    particles->setPosition(inParent);
    // Added to the parent and not to this node, so that checkEatStatus(), which renders this node,
    // does not count the particles as food.
    parent()->addChild(particles, kParticlesZ);
}

void EatSprite::bite(qe::Vec2 at, float scale, float downScale, bool anchoredAtCorner)
{
    // Each mask needs a sprite of its own, as a node can have only one parent.
    const std::pair<BiteMask*, float> masks[] = {{maskLayer_, scale}, {downMaskLayer_, downScale}};
    for (auto [mask, s] : masks) {
        qe::Sprite* piece = qe::Sprite::create(bitePicture_);
        if (!piece) {
            return;
        }
        if (anchoredAtCorner) {
            piece->setAnchorPoint({0, 0});
        }
        piece->setPosition(at);
        piece->setScale(s);
        mask->addChild(piece);
    }
}

void EatSprite::checkEatStatus(float)
{
    if (!enable) {
        return;
    }
    // The darker copies are rendered too, so a spot covered by both counts as gone only when both
    // clips are cut there.
    const std::optional<uint64_t> count = counter_.renderAndCount({this}, contentSize());
    if (!count) {
        return;
    }
    if (std::optional<float> eaten = share_.measure(*count); eaten && eatCallback) {
        // A copy: the callback may drop itself.
        const std::function<void(float)> callback = eatCallback;
        callback(*eaten);
    }
}

void EatSprite::reset()
{
    maskLayer_->removeAllChildren();
    downMaskLayer_->removeAllChildren();
    // This stops the eating check as well, hence the scheduling below. With the counts forgotten,
    // the next measurement becomes the baseline.
    unscheduleAllCallbacks();
    share_.reset();
    if (checkEnable) {
        scheduleCheck();
    }
}

void EatSprite::autoEatSelf()
{
    // Compared by unscaled content area; a picture enlarged by its scale gains nothing here.
    auto largest = std::max_element(sprites_.begin(), sprites_.end(), [](const auto& a, const auto& b) {
        return a->contentSize().width * a->contentSize().height < b->contentSize().width * b->contentSize().height;
    });
    if (largest == sprites_.end()) {
        return;
    }
    qe::Sprite* food = *largest;
    const qe::Size size = food->contentSize();
    qe::Ref<qe::Sprite> probe = qe::Sprite::create(bitePicture_);
    // A bite picture that cannot be loaded counts as 1 by 1, so the scale can still be worked out;
    // bite() then adds nothing.
    const qe::Size biteSize = probe ? probe->contentSize() : qe::Size(1, 1);
    // The largest scale at which a bite still fits inside the food: 300 by 200 with a bite of 100
    // by 100 gives min(3, 2) = 2.
    const float s = std::min(size.width / biteSize.width, size.height / biteSize.height);
    for (int i = 0; i < kAutoBites; ++i) {
        // Three bites in the upper row, then three in the lower. For food of 350 by 200 the
        // columns are at x = 0, 100 and 200 and the rows at y = 130 and 50, so i = 4 gives (100,
        // 50).
        const float column = static_cast<float>(i < 3 ? i : i - 3);
        const qe::Vec2 local(column * (size.width / 3.5f), (i < 3 ? 0.65f : 0.25f) * size.height);
        const qe::Vec2 world = food->convertToWorldSpace(local);
        // The six sequences start together, and their delays of 0 to 2.5 s space the bites. Each
        // point is worked out now, so food that moves meanwhile does not take its coming bites
        // along.
        runAction(qe::Sequence::create({qe::DelayTime::create(i * kAutoBiteGap), qe::CallFunc::create([this, world, s] {
                                            startParticles(world, true);
                                            // Unlike a touch, this cuts the copy with the larger
                                            // bite: s = 2 gives 2.2 for the food and 2.3 for the
                                            // copy.
                                            bite(world, s + 0.2f, s + 0.3f, true);
                                        })}));
    }
}
