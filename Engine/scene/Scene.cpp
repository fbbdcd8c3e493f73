/*
 * Builds the root node of a scene at the director's visible size and, for a physics scene,
 * attaches a world for stepPhysics() to advance.
 */
#include "scene/Scene.h"

#include "physics/PhysicsWorld.h"
#include "scene/Director.h"

namespace qe {

Scene::Scene() = default;
Scene::~Scene() = default;

Scene* Scene::create()
{
    return qe::create<Scene>();
}

Scene* Scene::createWithPhysics()
{
    Scene* scene = qe::create<Scene>();
    // If the world cannot be made the caller gets null, not a scene without physics.
    return scene && scene->initWithPhysics() ? scene : nullptr;
}

bool Scene::init()
{
    setContentSize(Director::getInstance()->visibleSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    return true;
}

bool Scene::initWithPhysics()
{
    physicsWorld_ = PhysicsWorld::create(this);
    return physicsWorld_ != nullptr;
}

void Scene::stepPhysics(float dt)
{
    if (physicsWorld_) {
        physicsWorld_->step(dt);
    }
}

} // namespace qe
