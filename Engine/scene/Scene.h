#pragma once
// The root of what shows: the director runs one scene at a time. A scene has the visible size and anchor
// (0.5, 0.5), which its positioning ignores. A physics scene owns a physics world, stepped every frame while the
// scene runs.

#include "scene/Node.h"

namespace qe {

class PhysicsWorld;

class Scene : public Node
{
public:
    static Scene* create();
    static Scene* createWithPhysics();
    bool init();
    bool initWithPhysics();
    const char* className() const override { return "Scene"; }

    bool hasPhysics() const { return physicsWorld_.get() != nullptr; }
    // The physics world, or null in a plain scene.
    PhysicsWorld* physicsWorld() const { return physicsWorld_.get(); }
    // Advances the physics world; nothing in a plain scene.
    void stepPhysics(float dt);

protected:
    Scene();
    ~Scene() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    Ref<PhysicsWorld> physicsWorld_;
};

} // namespace qe
