/*
 * Builds the promotion icon, runs its animation and handles taps on it. crossIcon() adds a hidden
 * node tree to the parent, and the endless action on that node calls showIcon() twice per cycle to
 * fetch and place pictures. The store address a tap opens is shared through storeUrlIcon, which is
 * written when a picture is placed. Nodes are reached through weak references, so calls that come
 * after the screen has gone find nothing to change.
 */
#include "icon/IconCrossManager.h"

#include "components/TouchNodeComponent.h"
#include "helpers/PlinthHelper.h"
#include "server/HttpConst.h"
#include "systemfunction/QMSystemFunction.h"

#include "action/Actions.h"
#include "core/Log.h"
#include "render/ClippingNode.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

bool isTouchIcon = true;
int iconCrossIndexAdd = 0;
std::string storeUrlIcon;

namespace {

const char* const kFramePicture = "cross/k4.png";
const char* const kMaskPicture = "cross/k31.png";
constexpr int kZOrder = 10000;
constexpr float kAlphaThreshold = 0.05f;
// Half the resting side is 136 * 0.5 * 0.7 = 47.6, so the centre lies at (57.6, 147.6) and the
// icon at rest keeps 10 units to the left and 100 below.
const qe::Vec2 kCorner(IconCrossManager::kIconSide * 0.5f * IconCrossManager::kRestScale + 10,
                       IconCrossManager::kIconSide* IconCrossManager::kRestScale * 0.5f + 100);
const char* const kTapPauseKey = "promotion icon tap pause";

qe::FiniteTimeAction* jumps()
{
    // No net movement: two hops of height 50 in 2 s that end where they began.
    return qe::JumpBy::create(2, qe::Vec2(0, 0), 50, 2);
}

qe::FiniteTimeAction* pulses()
{
    return qe::Repeat::create(qe::Sequence::create({qe::ScaleTo::create(0.25f, 0.8f),
                                                    qe::ScaleTo::create(0.25f, IconCrossManager::kRestScale)}),
                              3);
}

} // namespace

void IconCrossManager::crossIcon(qe::Node* parent)
{
    // Set before the early return, because createIcon() refuses pictures while the state is
    // kStopped.
    state_ = kSetUp;
    if (!parent || iconExists()) {
        return;
    }
    storeUrlIcon.clear();
    buildIcon(parent);
}

bool IconCrossManager::iconExists()
{
    found_ = false;
    qe::Scene* scene = qe::Director::getInstance()->runningScene();
    if (scene) {
        // The whole running scene is searched, not just the new parent. The result is accumulated
        // so that nodes visited after the icon do not clear it.
        PlinthHelper::visitAllNode(scene, [this](qe::Node* node) { found_ = found_ || node->tag() == kIconTag; });
    }
    return found_;
}

void IconCrossManager::buildIcon(qe::Node* parent)
{
    qe::Node* icon = qe::Node::create();
    icon->setTag(kIconTag);
    // Stays hidden until placePicture() has a texture, so an empty frame is not shown while the
    // list or picture loads.
    icon->setVisible(false);
    icon->setScale(scale_);
    icon->setContentSize(qe::Size(kIconSide, kIconSide));
    icon->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    parent->addChild(icon, kZOrder);
    icon->setPosition(kCorner);
    qe::Vec2 centre(kIconSide / 2, kIconSide / 2);

    if (qe::Sprite* frame = qe::Sprite::create(kFramePicture)) {
        frame->setPosition(centre);
        icon->addChild(frame, kZOrder);
    }
    qe::Sprite* mask = qe::Sprite::create(kMaskPicture);
    if (mask) {
        mask->setPosition(centre);
    }
    qe::ClippingNode* clip = qe::ClippingNode::create(mask);
    clip->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    clip->setAlphaThreshold(kAlphaThreshold);
    clip->setContentSize(qe::Size(kIconSide, kIconSide));
    clip->setPosition(centre);
    icon->addChild(clip);
    qe::Sprite* picture = qe::Sprite::create();
    picture->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    picture->setPosition(centre);
    clip->addChild(picture, 1);

    m_pIconNode = icon;
    picture_ = picture;
    // The cast holds because cycle() returns a sequence with a duration; it must keep doing so.
    icon->runAction(qe::RepeatForever::create(static_cast<qe::ActionInterval*>(cycle())));

    TouchNodeComponent* tap = TouchNodeComponent::create();
    picture->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [](ZRComponent*, OperateListner*) { getInstance()->onTap(); });
}

// 18 s: a new app, jumps and spins, pulses; a new app, pulses, jumps and spins again.
qe::FiniteTimeAction* IconCrossManager::cycle()
{
    // Makes a new action on each call, as the sequence needs two separate ones. They run at 0 s
    // and 10 s of the 18 s cycle.
    auto next = [] { return qe::CallFunc::create([] { getInstance()->showIcon(); }); };
    return qe::Sequence::create({
        next(),
        jumps(),
        qe::RotateBy::create(1, 360),
        qe::DelayTime::create(1.5f),
        qe::RotateBy::create(1, -360),
        jumps(),
        pulses(),
        qe::DelayTime::create(1),
        next(),
        pulses(),
        qe::Spawn::create({jumps(), qe::RotateBy::create(1, 360)}),
        qe::DelayTime::create(1.5f),
        qe::Spawn::create({jumps(), qe::RotateBy::create(1, -360)}),
        qe::DelayTime::create(1),
    });
}

// The pause lives on the director's scheduler, not on the screen: leaving the screen must not cut it short of
// setting taps back on.
void IconCrossManager::onTap()
{
    if (!isTouchIcon) {
        return;
    }
    // Lowered before the store page opens, so further taps are dropped: after a tap at 0 s, one at
    // 2 s does nothing and one after 3 s counts again.
    isTouchIcon = false;
    qe::Director::getInstance()->scheduler()->scheduleOnce([](float) { isTouchIcon = true; }, this, kTapPause,
                                                           kTapPauseKey);
    QMSystemFunction().openUrl(storeUrlIcon);
    HttpConst::setIsCanShowAd(false);
}

void IconCrossManager::setHeightMove(qe::Vec2 offset)
{
    if (qe::Node* icon = iconOnScreen()) {
        // Relative to the current position, so repeated calls add up.
        icon->setPosition(icon->position() + offset);
    }
}

void IconCrossManager::stopCrossIncon()
{
    qe::log("m_pIconNode = nullptr");
    if (qe::Node* icon = m_pIconNode.get()) {
        icon->setScale(0);
    }
    if (state_ == kShowing) {
        state_ = kStopped;
    }
}

qe::Node* IconCrossManager::iconOnScreen() const
{
    qe::Node* icon = m_pIconNode.get();
    // A living node is not enough: it must also be running, which rules out one that is kept alive
    // outside the active scene.
    return icon && icon->isRunning() ? icon : nullptr;
}
