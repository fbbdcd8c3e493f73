/*
 * Steps index_ through hidden pictures lying on the owner, driven by a schedule: each step fades
 * the previous picture, or at first the owner itself, out and the next one in. The end of the last
 * picture's fade, not the timer, finishes the run, handing that picture's frame to the owner and
 * dropping the list. Afterwards start() does nothing until setFrameFile() supplies new pictures
 * and sets index_ back to -1.
 */
#include "components/TimerChangeComponent.h"

#include "action/ActionManager.h"
#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "core/Log.h"
#include "render/Sprite.h"
#include "scene/Director.h"

namespace {
const ClassRegistration<TimerChangeComponent> registration{"TimerChangeComponent"};

qe::ActionManager& actions()
{
    return *qe::Director::getInstance()->actionManager();
}
} // namespace

void TimerChangeComponent::onAdd()
{
    ZRComponent::onAdd();
    for (const qe::Ref<qe::Sprite>& picture : pictures_) {
        placeOnOwner(picture);
    }
}

void TimerChangeComponent::placeOnOwner(qe::Sprite* picture)
{
    const qe::Size size = owner()->contentSize();
    picture->removeFromParent();
    owner()->addChild(picture, kPictureZ);
    picture->setPosition(size.width / 2, size.height / 2);
}

void TimerChangeComponent::setFrameFile(const std::vector<std::string>& paths)
{
    index_ = -1;
    for (const qe::Ref<qe::Sprite>& picture : pictures_) {
        picture->removeFromParent();
    }
    pictures_.clear();
    for (const std::string& path : paths) {
        qe::Sprite* picture = qe::Sprite::create(path);
        if (!picture) {
            qe::log("changing picture left out: {}", path);
            // Indexes count loaded pictures only: if the second of three paths fails, the events
            // carry 0 and 1.
            continue;
        }
        picture->setName(kPictureName);
        picture->setOpacity(0);
        pictures_.emplace_back(picture);
        // Before the component has an owner the pictures just wait in the list, and onAdd() places
        // them.
        if (owner()) {
            placeOnOwner(picture);
        }
    }
}

void TimerChangeComponent::start()
{
    // The cast keeps the sum signed: an empty list gives -1 >= -1 and returns, where an unsigned
    // size minus 1 would wrap to a huge number.
    if (!isEnabled() || index_ >= int(pictures_.size()) - 1) {
        return;
    }
    playSound();
    if (isSchedule(&TimerChangeComponent::changeUpdate)) {
        if (isRunning()) {
            resumeScheduled();
        }
    } else {
        schedule(&TimerChangeComponent::changeUpdate, delayPerUnit_);
    }
    if (owner()) {
        actions().resumeTarget(owner());
    }
}

void TimerChangeComponent::stop()
{
    pauseSound();
    if (isSchedule(&TimerChangeComponent::changeUpdate)) {
        pauseScheduled();
    }
    if (owner()) {
        actions().pauseTarget(owner());
    }
}

void TimerChangeComponent::changeUpdate(float)
{
    // The list may have been replaced or finished since this step was scheduled.
    if (!owner() || index_ + 1 >= int(pictures_.size())) {
        unSchedule(&TimerChangeComponent::changeUpdate);
        return;
    }
    // Otherwise the owner's fade to 0 would take the pictures, its children, down with it.
    owner()->setCascadeOpacityEnabled(false);
    ++index_;
    if (index_ == 0) {
        fadeOutOwner();
    } else {
        pictures_[size_t(index_) - 1]->runAction(qe::FadeTo::create(kFadeSeconds, 0));
    }
    fadeIn(pictures_[size_t(index_)]);
    dispatcherEventWithData(FrameChange, DynAny(index_));
}

// With cascading off, the owner's other children must be faded one by one; the pictures are told
// apart by their name.
void TimerChangeComponent::fadeOutOwner()
{
    std::vector<qe::Ref<qe::Node>> children = owner()->children();
    for (const qe::Ref<qe::Node>& child : children) {
        if (child->name() != kPictureName) {
            child->runAction(qe::FadeTo::create(kFadeSeconds, 0));
        }
    }
    owner()->runAction(qe::FadeTo::create(kFadeSeconds, 0));
}

void TimerChangeComponent::fadeIn(qe::Sprite* picture)
{
    picture->setOpacity(kFadeFrom);
    // The fade may outlive this component.
    qe::Weak<TimerChangeComponent> self(this);
    picture->runAction(qe::Sequence::create({qe::FadeTo::create(kFadeSeconds, 255), qe::CallFunc::create([self] {
                                                 if (TimerChangeComponent* component = self.get()) {
                                                     component->endCheck();
                                                 }
                                             })}));
}

void TimerChangeComponent::endCheck()
{
    // Called after a picture's fade-in, but goes on only for the last: with three pictures, when
    // index_ is 2.
    if (pictures_.empty() || index_ != int(pictures_.size()) - 1 || !owner()) {
        return;
    }
    qe::Node* node = owner();
    // A fade-out still running on the owner would pull down the opacity set below. This also ends
    // unrelated actions on the owner.
    node->stopAllActions();
    unSchedule(&TimerChangeComponent::changeUpdate);
    if (auto* sprite = dynamic_cast<qe::Sprite*>(node)) {
        sprite->setSpriteFrame(pictures_.back()->spriteFrame());
    }
    // The local references keep the picture whose fade is calling this alive until the function
    // returns.
    std::vector<qe::Ref<qe::Sprite>> pictures = std::move(pictures_);
    pictures_.clear();
    for (const qe::Ref<qe::Sprite>& picture : pictures) {
        picture->removeFromParent();
    }
    node->setOpacity(255);
    stopSound();
    // Sent last, so a handler may set a new list without this function clearing it.
    dispatcherEvent(FrameChangeeEnd);
}
