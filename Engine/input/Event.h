#pragma once
// What the event dispatcher hands to listeners. Every event can stop its own propagation.

#include "input/Acceleration.h"
#include "input/KeyCode.h"

#include <string>
#include <vector>

namespace qe {

class Node;
class Touch;

class Event
{
public:
    enum class Type
    {
        Touch,
        Keyboard,
        Acceleration,
        Custom
    };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type type() const { return type_; }
    // No further listener hears this event (for a touch event: none after the present one).
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener that is hearing the event, or null.
    Node* currentTarget() const { return currentTarget_; }

private:
    friend class EventDispatcher;
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event
{
public:
    enum class Phase
    {
        Began,
        Moved,
        Ended,
        Cancelled
    };

    EventTouch(Phase phase, std::vector<Touch*> touches)
        : Event(Type::Touch), phase_(phase), touches_(std::move(touches))
    {
    }
    Phase phase() const { return phase_; }
    const std::vector<Touch*>& touches() const { return touches_; }

private:
    Phase phase_;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event
{
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode key() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

class EventAcceleration : public Event
{
public:
    explicit EventAcceleration(Acceleration sample) : Event(Type::Acceleration), sample_(sample) {}
    const Acceleration& acceleration() const { return sample_; }

private:
    Acceleration sample_;
};

// An event that code raises by name, with a pointer that the dispatcher passes on untouched.
class EventCustom : public Event
{
public:
    EventCustom(std::string name, void* userData = nullptr)
        : Event(Type::Custom), name_(std::move(name)), userData_(userData)
    {
    }
    const std::string& eventName() const { return name_; }
    void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

private:
    std::string name_;
    void* userData_;
};

} // namespace qe
