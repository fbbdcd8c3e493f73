#pragma once
// Actions that happen at once, in the frame they first advance.

#include "action/Action.h"
#include "core/Geometry.h"

#include <functional>

namespace qe {

class Show : public ActionInstant
{
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant
{
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant
{
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

// Removes the node from its parent, stopping its actions and scheduled calls.
class RemoveSelf : public ActionInstant
{
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
};

class Place : public ActionInstant
{
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;

private:
    Vec2 position_{0, 0};
};

// Calls a function. The function may stop the action, remove the node or end the scene.
class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

private:
    std::function<void()> fn_;
};

} // namespace qe
