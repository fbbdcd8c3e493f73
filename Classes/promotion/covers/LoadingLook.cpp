/*
 * Gives a cover its loading look from a scene file and takes the back key for it. dressUp() adds
 * the scene as a child, collects the dots it finds, starts their endless cycle on the cover and
 * enlarges a background that is too small. holdBackKey() is a separate step, which the covers call
 * after their transition.
 */
#include "covers/LoadingLook.h"

#include "dialog/KeyBackEvent.h"
#include "screens/StudioLayer.h"

#include "action/Actions.h"
#include "scene/Director.h"

#include <fmt/format.h>

namespace {

constexpr int kDots = 3;
constexpr float kPopSeconds = 0.1f;
constexpr float kBetweenDots = 0.2f;
constexpr float kAllShown = 0.5f;
constexpr float kAllGone = 1.2f;

} // namespace

std::vector<qe::Node*> LoadingLook::dressUp(qe::Node* cover)
{
    StudioLayer* look = StudioLayer::create(kFile);
    cover->addChild(look);
    std::vector<qe::Node*> dots;
    for (int i = 0; i < kDots; ++i) {
        // A dot missing from the scene file is skipped, and the cycle is then built from those
        // found.
        if (qe::Node* dot = look->getNodeByName(fmt::format("dian{}", i))) {
            dots.push_back(dot);
        }
    }
    popDots(cover, dots);
    if (qe::Node* background = look->getNodeByName("bg")) {
        fitBackground(background);
    }
    return dots;
}

void LoadingLook::popDots(qe::Node* cover, const std::vector<qe::Node*>& dots)
{
    std::vector<qe::FiniteTimeAction*> cycle;
    for (qe::Node* dot : dots) {
        dot->setVisible(false);
        // The dots belong to the cover's own subtree, so the cycle never outlives them.
        cycle.push_back(qe::CallFunc::create([dot] {
            dot->setVisible(true);
            dot->setScale(0);
            dot->runAction(qe::ScaleTo::create(kPopSeconds, 1.0f));
        }));
        cycle.push_back(qe::DelayTime::create(kBetweenDots));
    }
    // With three dots, they pop at 0, 0.2 and 0.4 s, all shrink away at 1.1 s, and the cycle
    // restarts at 2.3 s. Each dot fewer shortens it by 0.2 s.
    cycle.push_back(qe::DelayTime::create(kAllShown));
    cycle.push_back(qe::CallFunc::create([dots] {
        for (qe::Node* dot : dots) {
            dot->runAction(qe::ScaleTo::create(0, 0));
        }
    }));
    cycle.push_back(qe::DelayTime::create(kAllGone));
    cover->runAction(qe::RepeatForever::create(qe::Sequence::create(cycle)));
}

void LoadingLook::fitBackground(qe::Node* background)
{
    qe::Size visible = qe::Director::getInstance()->visibleSize();
    qe::Size content = background->contentSize();
    // The test above zero also keeps an empty background from causing a division by zero below.
    if (content.height > 0 && content.height < visible.height) {
        background->setScale(visible.height / content.height);
    }
    // The width rule wins where both apply.
    if (content.width > 0 && content.width < visible.width) {
        background->setScale(visible.width / content.width);
    }
}

void LoadingLook::holdBackKey(qe::Node* cover)
{
    KeyBackEvent::getInstance()->addBackEvent([] { return true; }, cover);
}
