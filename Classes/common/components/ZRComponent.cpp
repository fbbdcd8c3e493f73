/*
 * Carries a component through its life on a node. `init` makes the pause node, whose enter and
 * exit callbacks switch the scheduled work on and off; `onAdd` attaches it along with the sound,
 * the touch listener and the children, and `onRemove` takes these off again. `init` must have
 * succeeded before the component is added, because `onAdd` uses the pause node unchecked. Both
 * event methods end in `dispatch`, and the scheduling templates of the header end in
 * `scheduleKeyed`, with the component itself as the scheduler's target.
 */
#include "components/ZRComponent.h"

#include "helpers/PlinthHelper.h"

#include "core/Log.h"
#include "input/EventDispatcher.h"
#include "input/EventListener.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"
#include "stage/AudioComponent.h"

#include <algorithm>

namespace {
const ClassRegistration<ZRComponent> registration{"ZRComponent"};
const std::string kAudioName = "Audio";
} // namespace

ZRComponent::ZRComponent()
    : dispatcher_(qe::Director::getInstance()->eventDispatcher()), scheduler_(qe::Director::getInstance()->scheduler())
{
}

ZRComponent::~ZRComponent()
{
    // Scheduled functions hold a plain pointer to this component, so they must be gone before it
    // is.
    scheduler_->unscheduleAllForTarget(this);
    if (touchListener_ && dispatcher_) {
        dispatcher_->removeEventListener(touchListener_);
    }
    if (pauseNode_) {
        // The callbacks capture `this`; clearing them first keeps `removeFromParent` from calling
        // `onPause` on an object that is being destroyed.
        pauseNode_->setOnEnterCallback(nullptr);
        pauseNode_->setOnExitCallback(nullptr);
        pauseNode_->removeFromParent();
    }
}

bool ZRComponent::init()
{
    pauseNode_ = qe::Node::create();
    if (!pauseNode_) {
        return false;
    }
    pauseNode_->setOnEnterCallback([this] { onResume(); });
    pauseNode_->setOnExitCallback([this] { onPause(); });
    // The registered class name becomes the component's name, which is also its key when it is
    // added to a parent component.
    setName(getClassInfo()->name);
    return true;
}

void ZRComponent::setEnabled(bool enabled)
{
    qe::Component::setEnabled(enabled);
    if (touchListener_) {
        touchListener_->setEnabled(enabled);
    }
    if (children_) {
        // Each child runs this same override, so the state reaches grandchildren too.
        for (auto& [name, child] : *children_) {
            child->setEnabled(enabled);
        }
    }
}

bool ZRComponent::ownerAlive() const
{
    return owner() && owner()->referenceCount() > 0;
}

void ZRComponent::findAudio()
{
    qe::Node* node = PlinthHelper::findNode_if(owner(), [](qe::Node* n) { return n->name() == kAudioName; });
    // With no such node, or another type of component on it, `audio_` becomes null and `playSound`
    // does nothing.
    audio_ = node ? dynamic_cast<qe::AudioComponent*>(node->getComponent(kAudioName)) : nullptr;
}

void ZRComponent::onAdd()
{
    findAudio();
    if (!pauseNode_->parent()) {
        owner()->addChild(pauseNode_);
    }
    // The listener is made once and kept for a later add. It takes over the enabled state here
    // because `setEnabled` may have been called before there was a listener to pass it to.
    if (!touchListener_) {
        if (qe::EventListener* listener = createLis()) {
            listener->setEnabled(isEnabled());
            touchListener_ = listener;
        }
    }
    if (children_) {
        for (auto& [name, child] : *children_) {
            // A child that already has an owner is left where it is.
            if (!child->owner()) {
                owner()->addComponent(child);
            }
        }
    }
}

void ZRComponent::onRemove()
{
    // Safe during a dispatch, which loops over its own copy of the list.
    listeners_.reset();
    // `soundPlaying_` is set only for looping sounds, so a one-shot effect is left to play out.
    if (soundPlaying_) {
        stopSound();
    }
    if (dispatcher_) {
        dispatcher_->pauseEventListenersForTarget(pauseNode_);
    }
    // A node being destroyed has already let go of its children and is removing its components itself.
    if (!ownerAlive()) {
        return;
    }
    if (pauseNode_->parent() == owner()) {
        owner()->removeChild(pauseNode_);
    }
    if (children_) {
        for (auto& [name, child] : *children_) {
            if (child->owner()) {
                child->owner()->removeComponent(child);
            }
        }
    }
}

void ZRComponent::onResume()
{
    running_ = true;
    resumeScheduled();
}

void ZRComponent::onPause()
{
    running_ = false;
    pauseScheduled();
}

void ZRComponent::pauseScheduled()
{
    scheduler_->pauseTarget(this);
}

void ZRComponent::resumeScheduled()
{
    scheduler_->resumeTarget(this);
}

void ZRComponent::setTouchPorit(int priority)
{
    // The listener first exists after `onAdd`, and a priority given before that is not remembered.
    if (!touchListener_ || !dispatcher_) {
        return;
    }
    fixedPriority_ = true;
    qe::Ref<qe::EventListener> keep = touchListener_;
    dispatcher_->removeEventListener(keep);
    dispatcher_->addEventListenerWithFixedPriority(keep, priority);
}

void ZRComponent::addListners(std::string name, std::function<void(ZRComponent*, OperateListner*)> callback)
{
    // Every call makes a new subscription, so adding the same name twice runs both callbacks.
    OperateListner* listener = OperateListner::create();
    listener->setKey(name);
    listener->setCallBack(std::move(callback));
    listener->setEnable(true);
    addListners(listener);
}

void ZRComponent::addListners(OperateListner* listener)
{
    if (!listener) {
        return;
    }
    if (!listeners_) {
        listeners_ = std::make_unique<std::vector<qe::Ref<OperateListner>>>();
    }
    listeners_->emplace_back(listener);
}

// With two subscriptions to one name and `all` false, only the one added earlier goes. An emptied
// list is freed, so a null `listeners_` stands for no subscriptions.
void ZRComponent::removeWhere(const std::function<bool(OperateListner*)>& match, bool all)
{
    if (!listeners_) {
        return;
    }
    auto& list = *listeners_;
    if (all) {
        std::erase_if(list, [&](const qe::Ref<OperateListner>& l) { return match(l); });
    } else if (auto it = std::find_if(list.begin(), list.end(), match); it != list.end()) {
        list.erase(it);
    }
    if (list.empty()) {
        listeners_.reset();
    }
}

void ZRComponent::removeListner(OperateListner* listener, bool all)
{
    removeWhere([listener](OperateListner* l) { return l == listener; }, all);
}

void ZRComponent::removeListner(std::string name, bool all)
{
    removeWhere([&name](OperateListner* l) { return l->getKey() == name; }, all);
}

void ZRComponent::dispatch(const std::string& name, const DynAny* value)
{
    // Events raised while disabled are dropped, not queued. This is checked once, so a callback
    // that disables the component does not stop the rest of the loop.
    if (!isEnabled() || !listeners_) {
        return;
    }
    // A callback may remove this component from its node, or destroy the node: both wait for the dispatch.
    qe::Ref<ZRComponent> self(this);
    // A subscription added by a callback waits for the next event. One removed by a callback is
    // still in this copy and still runs, unless it was itself disabled.
    const std::vector<qe::Ref<OperateListner>> snapshot = *listeners_;
    for (const qe::Ref<OperateListner>& listener : snapshot) {
        if (!listener->getEnable() || listener->getKey() != name || !listener->getCallBack()) {
            continue;
        }
        // An event without a payload leaves in `data` whatever an earlier one put there.
        if (value) {
            listener->data = *value;
        }
        // The copy keeps the function alive if the callback replaces itself through `setCallBack`.
        const ComponentCallback callback = listener->getCallBack();
        callback(this, listener);
    }
}

void ZRComponent::dispatcherEvent(std::string name)
{
    dispatch(name, nullptr);
}

void ZRComponent::dispatcherEventWithData(std::string name, const DynAny& value)
{
    dispatch(name, &value);
}

qe::EventListener* ZRComponent::createLis()
{
    return nullptr;
}

void ZRComponent::scheduleKeyed(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                                float delay)
{
    // Using `this` as the target lets pausing, resuming and the destructor reach all of the
    // component's work at once, whatever the keys.
    scheduler_->schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void ZRComponent::unscheduleKey(const std::string& key)
{
    scheduler_->unschedule(key, this);
}

bool ZRComponent::isScheduledKey(const std::string& key) const
{
    return scheduler_->isScheduled(key, this);
}

void ZRComponent::setDispatche(qe::EventDispatcher* dispatcher)
{
    if (!dispatcher || dispatcher == dispatcher_) {
        return;
    }
    dispatcher_ = dispatcher;
}

ZRComponent* ZRComponent::getComponent(std::string name) const
{
    if (!children_) {
        return nullptr;
    }
    auto it = children_->find(name);
    return it == children_->end() ? nullptr : it->second.get();
}

void ZRComponent::addComponent(qe::Component* child)
{
    auto* component = dynamic_cast<ZRComponent*>(child);
    if (!component) {
        return;
    }
    if (!children_) {
        children_ = std::make_unique<std::unordered_map<std::string, qe::Ref<ZRComponent>>>();
    }
    // The key is the name the child has now; renaming it later does not change what `getComponent`
    // finds it under.
    if (!children_->emplace(component->name(), component).second) {
        return;
    }
    // Without an owner the child just waits in the map until `onAdd` hands it over.
    if (owner()) {
        owner()->addComponent(component);
    }
}

// A looping sound is started once and then resumed: the first call stores an id, say 7,
// `pauseSound` clears the flag but keeps the 7, and the next call resumes instead of starting
// anew. A one-shot sound never sets the flag, so each call plays it again and `pauseSound` leaves
// it alone.
void ZRComponent::playSound()
{
    if (!audio_ || soundPlaying_) {
        return;
    }
    if (audio_->isLoop()) {
        soundPlaying_ = true;
        if (soundId_ != -1) {
            audio_->resumeEffect();
            return;
        }
    }
    soundId_ = audio_->playEffect();
}

void ZRComponent::pauseSound()
{
    if (soundPlaying_ && soundId_ != -1) {
        soundPlaying_ = false;
        audio_->pauseEffect();
    }
}

void ZRComponent::stopSound()
{
    soundPlaying_ = false;
    if (audio_) {
        audio_->stopEffect();
    }
    // Forgetting the id makes the next `playSound` start from the beginning rather than resume.
    soundId_ = -1;
}

void ZRComponent::changeSound(const std::string& file)
{
    if (audio_) {
        audio_->setFile(file);
    }
}
