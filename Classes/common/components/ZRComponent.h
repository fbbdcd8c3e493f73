#pragma once
// The base of every gesture component. It is an engine component, owned by the node it is added to, and a
// registered class named after itself, so `node->getComponent("TouchMoveComponent")` finds it.
//
// Game code subscribes to events by name (`addListners`); the component dispatches them by name, optionally with
// a payload that each subscriber finds in its OperateListner's `data`. Subscriptions run in the order added, over
// a snapshot, so a callback may add or remove subscriptions, disable the component or remove it from its node.
//
// Scheduled work runs only while the owner is in the running scene: a hidden child of the owner (the pause node)
// resumes and pauses it. Child components travel with their parent onto its owner and follow its enabled state.

#include "components/ComponentEvents.h"
#include "components/DynAny.h"
#include "components/OperateListner.h"
#include "registry/DynClass.h"

#include "core/Ref.h"
#include "scene/Node.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qe {
class AudioComponent;
class EventDispatcher;
class EventListener;
class Scheduler;
} // namespace qe

class ZRComponent : public DynClass<ZRComponent, qe::Component>
{
public:
    ZRComponent();
    ~ZRComponent() override;

    virtual bool init();
    void setEnabled(bool enabled) override;
    // Finds the owner's editor sound, puts the pause node on the owner, makes the touch listener and hands the
    // child components to the owner.
    void onAdd() override;
    // Drops every subscription, stops the editor sound, takes the pause node and the children off the owner.
    void onRemove() override;
    virtual void onResume();
    virtual void onPause();
    // Moves the touch listener from the owner's drawing order to a fixed priority.
    virtual void setTouchPorit(int priority);

    virtual void addListners(std::string name, std::function<void(ZRComponent*, OperateListner*)> callback);
    virtual void addListners(OperateListner* listener);
    // Removes the first occurrence, or with `all` every one.
    virtual void removeListner(OperateListner* listener, bool all);
    virtual void removeListner(std::string name, bool all);
    virtual void dispatcherEvent(std::string name);
    virtual void dispatcherEventWithData(std::string name, const DynAny& value);
    // The listener onAdd registers; none in the base.
    virtual qe::EventListener* createLis();

    // Member functions of this component run on its scheduler; created paused while the owner is not running.
    template <class T> void schedule(void (T::*selector)(float), float interval, unsigned repeat, float delay)
    {
        scheduleKeyed(bindSelector(selector), selectorKey(selector), interval, repeat, delay);
    }
    template <class T> void schedule(void (T::*selector)(float), float interval)
    {
        schedule(selector, interval, kRepeatForever, 0);
    }
    template <class T> void scheduleOnce(void (T::*selector)(float), float delay) { schedule(selector, 0, 0, delay); }
    template <class T> void unSchedule(void (T::*selector)(float)) { unscheduleKey(selectorKey(selector)); }
    template <class T> bool isSchedule(void (T::*selector)(float)) const
    {
        return isScheduledKey(selectorKey(selector));
    }

    void setDispatche(qe::EventDispatcher* dispatcher);
    ZRComponent* getComponent(std::string name) const;
    // Only a ZRComponent is taken; a second child of the same name is ignored.
    void addComponent(qe::Component* child);

    // The owner's editor sound ("Audio" below the owner).
    void playSound();
    void pauseSound();
    void stopSound();
    void changeSound(const std::string& file);

    bool isRunning() const { return running_; }
    qe::EventListener* touchListener() const { return touchListener_.get(); }
    qe::EventDispatcher* eventDispatcher() const { return dispatcher_; }
    qe::Node* pauseNode() const { return pauseNode_.get(); }

protected:
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // Holds or lets go of this component's scheduled work without changing whether it is running.
    void pauseScheduled();
    void resumeScheduled();

private:
    template <class T> std::function<void(float)> bindSelector(void (T::*selector)(float))
    {
        T* self = static_cast<T*>(this);
        return [self, selector](float dt) { (self->*selector)(dt); };
    }
    // One key per member function: its bytes, which are the same for every use of the same function.
    template <class T> static std::string selectorKey(void (T::*selector)(float))
    {
        std::string key(sizeof(selector), '\0');
        std::memcpy(key.data(), &selector, sizeof(selector));
        return key;
    }
    void scheduleKeyed(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                       float delay);
    void unscheduleKey(const std::string& key);
    bool isScheduledKey(const std::string& key) const;
    // Calls every enabled subscription of that name over a snapshot; `value` replaces their data first.
    void dispatch(const std::string& name, const DynAny* value);
    void removeWhere(const std::function<bool(OperateListner*)>& match, bool all);
    void findAudio();
    // False while the owner is being destroyed, when its tree must not be touched.
    bool ownerAlive() const;

    qe::Ref<qe::EventListener> touchListener_;
    qe::EventDispatcher* dispatcher_ = nullptr;
    qe::Ref<qe::Scheduler> scheduler_;
    qe::Ref<qe::Node> pauseNode_;
    std::unique_ptr<std::unordered_map<std::string, qe::Ref<ZRComponent>>> children_;
    std::unique_ptr<std::vector<qe::Ref<OperateListner>>> listeners_;
    bool running_ = false;
    bool soundPlaying_ = false;
    qe::Ref<qe::AudioComponent> audio_;
    int soundId_ = -1;
    bool fixedPriority_ = false;
};
